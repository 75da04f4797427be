// The wizard: pages (TPagina), the navigator (TPaginasX) and the window that
// hosts them (TfrmWizard).
//
// Sections: TPagina - TPaginasX - TfrmWizard - frmWizard
#pragma once

#include "Util.h"

#include "ui/Forms.h"
#include "ui/JvControls.h"
#include "ui/PageControl.h"
#include "ui/StdCtrls.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace WizardFramework {

class TPaginasX;

// One hosted form shown in a sheet of its own. The page refers to, and does
// not own, the page control, the buttons panel, the label and the form.
class TPagina {
public:
    TPagina(); // Create
    ~TPagina();
    TPagina(const TPagina &) = delete;
    TPagina &operator=(const TPagina &) = delete;

    void Add(int aNivel, const QString &aAlias, const QString &aDescription, ui::TWinControl *aForm,
             ui::TPageControl *aPages, ui::TPanel *aControles, ui::TLabel *aLabel,
             TPageReturnSet aRetornavel);
    void Usar();
    void Descartar();
    void SetRetornable(TPageReturnSet aRetornable);
    // Tear-down: releases the page's sheet; the form docked there is
    // undocked first and left alive, hidden, for its owner.
    void Release();

    int iNivel() const { return FNivel; }
    void iNivel(int aNivel) { FNivel = aNivel; }
    QString iAlias() const { return FAlias; }
    void iAlias(const QString &aAlias) { FAlias = aAlias; }
    QString iDescription() const { return FDescription; }
    void iDescription(const QString &aDescription) { FDescription = aDescription; }

    // Read-only views of the page's state.
    TPageStateSet State() const { return FState; }
    TPageReturnSet PageReturn() const { return FPageReturn; }
    TBotoes Botoes() const { return FBotoes; }
    ui::TTabSheet *Sheet() const { return FPagina; }
    ui::TWinControl *Form() const { return FForm; }

private:
    friend class TPaginasX;
    void SetVisivel(bool aVisivel);
    void IncluirEstado(TPageState aEstado);
    void ExcluirEstado(TPageState aEstado);
    void ExibirBotao(TBotao aBotao);
    void OcultarBotao(TBotao aBotao);

    // Everything below can be freed by its owner while the page lives on.
    QPointer<ui::TPageControl> FParent;
    QPointer<ui::TTabSheet> FPagina;
    QPointer<ui::TWinControl> FForm;
    QPointer<ui::TPanel> FControles;
    QPointer<ui::TLabel> FInfo;
    int FNivel = 0;
    QString FAlias;
    QString FDescription;
    TPageStateSet FState{psHidded};
    TPageReturnSet FPageReturn{prRetornable};
    TBotoes FBotoes;
};

// The pages in the order they were added and which one is current. Pages
// are only ever appended, so an index stays valid for the navigator's life.
class TPaginasX {
public:
    TPaginasX(); // create
    ~TPaginasX();
    TPaginasX(const TPaginasX &) = delete;
    TPaginasX &operator=(const TPaginasX &) = delete;

    void Add(int aNivel, const QString &aAlias, const QString &aDescription, ui::TWinControl *aForm,
             ui::TPageControl *aPages, ui::TPanel *aControles, ui::TLabel *aLabel,
             TPageReturnSet aRetornavel);
    // 1 when a page with aAlias exists (and is now shown), 0 otherwise.
    int Mostrar(int aNivel, const QString &aAlias, TPageAction aAcao);
    void MostrarNivel(int aNivel);
    QString GetAliasNivel(int aNivel) const;
    void SetRetornable(TPageReturnSet aRetornable);
    void SetButtons(TBotoes aBotoes);
    // Tear-down: releases every page and its sheet; hosted forms are left alone.
    void Release();

    int iNivel() const { return FNivel; }
    void iNivel(int aNivel) { FNivel = aNivel; }
    int iIndex() const { return FIndex; }
    void iIndex(int aIndex) { FIndex = aIndex; }
    QString iAlias() const { return FAlias; }
    void iAlias(const QString &aAlias) { FAlias = aAlias; }

    int Count() const { return FCount; }
    TPagina *Pagina(int index) const; // nullptr when out of range

private:
    int FirstUsedOfLevel(int aNivel) const;

    std::vector<std::unique_ptr<TPagina>> FPaginas;
    int FNivel = 0;
    int FIndex = 0;
    int FCount = 0;
    QString FAlias;
};

class TfrmWizard : public ui::TForm {
    Q_OBJECT
public:
    TfrmWizard();
    ~TfrmWizard() override;

    // Components, in declaration order; they belong to the form.
    ui::TPageControl *pgcWizard;
    ui::TPanel *pnlWizard;
    TcxButton *btnCancelar;
    TcxButton *btnRetroceder;
    TcxButton *btnAvancar;
    TcxButton *btnFinaizar;
    ui::TLabel *lblInfo;
    ui::TLabel *lblSite;
    ui::TJvSpecialProgress *pbarWizard;
    ui::TJvImage *jvImg1;

    void FormCreate(ui::TObject *Sender);
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);

    void iMostrar(int aNivel, const QString &aAlias, const QString &aDescription, TPageAction aAcao,
                  ui::TWinControl *aWinControl, TPageReturnSet aRetornavel);
    void iMostrarNivel(int aNivel);

    // Reads return the stored value; writes store it, then pass it on.
    TPaginasX *iPaginas() const { return FPaginas.get(); }
    void iPaginas(std::shared_ptr<TPaginasX> aPaginas) { FPaginas = std::move(aPaginas); }
    QString iInfo() const { return FInfo; }
    void iInfo(const QString &aInfo);
    const TEvento &iCancelar() const { return FCancelar; }
    void iCancelar(TEvento aEvento);
    const TEvento &iVoltar() const { return FVoltar; }
    void iVoltar(TEvento aEvento);
    const TEvento &iAvancar() const { return FAvancar; }
    void iAvancar(TEvento aEvento);
    const TEvento &iFinalizar() const { return FFinalizar; }
    void iFinalizar(TEvento aEvento);
    int iPBarMin() const { return FPBarMin; }
    void iPBarMin(int aValue);
    int iPBarMax() const { return FPBarMax; }
    void iPBarMax(int aValue);
    int iPBarPos() const { return FPBarPos; }
    void iPBarPos(int aValue);
    bool iPBarVisible() const { return FPBarVisible; }
    void iPBarVisible(bool aValue);

private:
    TPaginasX &Navigator() const;

    std::shared_ptr<TPaginasX> FPaginas;
    QString FInfo;
    TEvento FCancelar;
    TEvento FVoltar;
    TEvento FAvancar;
    TEvento FFinalizar;
    bool FPBarVisible = false;
    int FPBarMin = 0;
    int FPBarPos = 0;
    int FPBarMax = 0;
};

// The wizard the program opened last; the framework itself never reads it.
extern QPointer<TfrmWizard> frmWizard;

} // namespace WizardFramework
