// SPDX-License-Identifier: MIT
// Reference model of the wizard and the registration flow, written from the
// documented behaviour as plain data. It never calls the program's code; the
// tests run the same steps on both and compare.
//
// Sections: flags - data - framework operations - flow operations
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ref {

// ---------------------------------------------------------------- flags
// Ordinals as documented; a set is one byte, bit n for ordinal n.
using Bits = std::uint8_t;
constexpr Bits bit(int n) { return Bits(1u << n); }

enum State : int { psDiscard, psUse, psShowing, psHidded };
enum Return : int { prRetornable, prNonRetornable, prFinal, prInicial, prMeio, prCancelable };
enum Action : int { aAvancar, aRetroceder, aCancelar, aFinalizar };
enum Button : int { btCancelar, btVoltar, btAvancar, btFinalizar };

inline constexpr const char *kButtonCaption[4] = {"Cancelar", "Voltar", "Avançar", "Finalizar"};
inline constexpr const char *kDesignInfo = "Este ajudante irá lhe conduzir na tarefa.";

// What the program raises (a freed or missing form shown or docked).
struct Raised {
    std::string what;
};

// ---------------------------------------------------------------- data
struct Form {
    bool freed = false;
    int wizard = -1; // wizard whose page control hosts it, -1 when undocked
    int sheet = -1;  // sheet index in that wizard
    bool visible = false;
    int choice = -1; // radio group: home page's rg1 or address page's rgTipoPessoa
};

struct Sheet {
    std::string caption;
    bool visible = false;
    bool tabVisible = true;
};

struct Page {
    int level = 0;
    std::string alias;
    std::string description;
    int form = -1;
    Bits state = bit(psHidded);
    Bits ret = bit(prRetornable);
    Bits botoes = 0;
    int sheet = -1;
};

struct Wizard {
    std::vector<Page> pages;
    std::vector<Sheet> sheets;
    int active = -1; // active sheet
    int navLevel = 0;
    int navIndex = 0;
    std::string navAlias;
    bool button[4] = {true, true, true, true};
    std::string info = kDesignInfo;
    bool shown = false;
    bool barVisible = false;
    int barMin = 0, barMax = 100, barPos = 50; // the bar as designed
    // Values last written through the wizard's properties (the flow writes none).
    std::string iInfo;
    int iPBarMin = 0, iPBarMax = 0, iPBarPos = 0;
    bool iPBarVisible = false;
    // The flow's forms of this wizard (-1 when the wizard was made directly).
    int home = -1, pf = -1, pj = -1, ender = -1;

    // Index of the page whose sheet is in front, -1 when none.
    int frontPage() const;
};

class World {
public:
    std::vector<Form> forms;
    std::vector<Wizard> wizards;
    int newest = -1; // launcher's references designate this wizard's forms

    // ------------------------------------------------ framework operations
    int newWizard();
    int newForm();
    void freeForm(int f);
    void showWizard(int w) { wizards[size_t(w)].shown = true; }
    void closeWizard(int w) { wizards[size_t(w)].shown = false; } // close action: hide

    int mostrar(int w, int level, const std::string &alias, Action action);
    void mostrarNivel(int w, int level);
    std::string aliasNivel(int w, int level) const;
    void addPage(int w, int level, const std::string &alias, const std::string &description,
                 int form, Bits ret);
    void setRetornableCurrent(int w, Bits ret);
    void iMostrar(int w, int level, const std::string &alias, const std::string &description,
                  Action action, int form, Bits ret);

    void selecionar(int w, const std::string &alias); // SelecionarPagina

    // ------------------------------------------------ flow operations
    void abrirWizard();
    void avancar();
    void voltar();
    void finalizar(); // Cancelar does the same
    void choose(int w, int item);
    void testaPBar(int w);

    // Whether the flow's handlers still have the newest wizard's forms.
    bool flowFormsAlive() const;

private:
    void activate(int w, int sheet);
    void showForm(int f);
    void usar(int w, int page);
    void setRetornable(int w, int page, Bits ret);
    void exibir(int w, int page, Button b);
    void ocultar(int w, int page, Button b);
    int firstUsedOfLevel(int w, int level) const;
};

} // namespace ref
