// SPDX-License-Identifier: MIT
// The one table of where the program's controls are designed to be: each
// form's client area and each component's rectangle in its parent, in
// logical pixels, before any docking moves it. The layout tests check the
// forms against it at every scale; the benchmark builds its QWizard peer
// from it, so both sides draw the same rectangles.
#pragma once

#include <QRect>

#include <array>
#include <string_view>

namespace testsupport {

struct DesignedControl {
    const char *form;   // the form's class
    const char *field;  // the component's field; "form" for the form itself
    const char *parent; // the parent's field; nullptr for the form (a window)
    QRect rect;         // for the form, its client area at (0, 0)
    const char *text;   // what it shows; nullptr where the table does not say
};

inline constexpr std::array kDesignedLayout = {
    DesignedControl{"TfrmPrincipal", "form", nullptr, {0, 0, 515, 438}, nullptr},
    DesignedControl{"TfrmPrincipal", "btnCriaWizard", "form", {96, 72, 75, 25}, "Abrir Wizard"},

    DesignedControl{"TfrmWizard", "form", nullptr, {0, 0, 743, 548}, nullptr},
    DesignedControl{"TfrmWizard", "jvImg1", "form", {0, 0, 743, 89}, nullptr},
    DesignedControl{"TfrmWizard", "lblInfo", "form", {246, 48, 489, 41}, nullptr},
    DesignedControl{"TfrmWizard", "pgcWizard", "form", {0, 89, 743, 418}, nullptr},
    DesignedControl{"TfrmWizard", "pnlWizard", "form", {0, 507, 743, 41}, nullptr},
    DesignedControl{"TfrmWizard", "lblSite", "pnlWizard", {112, 5, 72, 16}, nullptr},
    DesignedControl{"TfrmWizard", "pbarWizard", "pnlWizard", {8, 24, 273, 15}, nullptr},
    DesignedControl{"TfrmWizard", "btnCancelar", "pnlWizard", {290, 8, 75, 25}, "Cancelar"},
    DesignedControl{"TfrmWizard", "btnRetroceder", "pnlWizard", {415, 8, 75, 25}, "Voltar"},
    DesignedControl{"TfrmWizard", "btnAvancar", "pnlWizard", {500, 8, 75, 25}, "Avançar"},
    DesignedControl{"TfrmWizard", "btnFinaizar", "pnlWizard", {591, 8, 141, 25}, "Finalizar"},

    DesignedControl{"TfrmHome", "form", nullptr, {0, 0, 556, 412}, nullptr},
    DesignedControl{"TfrmHome", "lbl1", "form", {16, 8, 65, 13}, "apresentação"},
    DesignedControl{"TfrmHome", "rg1", "form", {203, 153, 185, 105}, "Escolha o tipo de pessoa"},

    DesignedControl{"TfrmPF", "form", nullptr, {0, 0, 680, 412}, nullptr},
    DesignedControl{"TfrmPF", "pnlPF", "form", {80, 72, 513, 257}, ""},
    DesignedControl{"TfrmPF", "lblNomePF", "pnlPF", {40, 24, 28, 13}, "Nome"},
    DesignedControl{"TfrmPF", "edtNomePF", "pnlPF", {112, 16, 121, 21}, "Pessoa Física"},
    DesignedControl{"TfrmPF", "btnSavePF", "pnlPF", {416, 216, 75, 25}, "btnSavePF"},

    DesignedControl{"TfrmPJ", "form", nullptr, {0, 0, 635, 401}, nullptr},
    DesignedControl{"TfrmPJ", "pnlPF", "form", {80, 72, 513, 257}, ""},
    DesignedControl{"TfrmPJ", "lblNomePF", "pnlPF", {40, 24, 28, 13}, "Nome"},
    DesignedControl{"TfrmPJ", "edtNomePF", "pnlPF", {112, 16, 121, 21}, "Pessoa Jurídica"},
    DesignedControl{"TfrmPJ", "btnSavePJ", "pnlPF", {416, 216, 75, 25}, "btnSavePJ"},

    DesignedControl{"TfrmEnder", "form", nullptr, {0, 0, 874, 495}, nullptr},
    DesignedControl{"TfrmEnder", "pnlEnderPessoa", "form", {168, 56, 521, 361}, ""},
    DesignedControl{"TfrmEnder", "rgTipoPessoa", "pnlEnderPessoa", {112, 0, 305, 49}, "Tipo Pessoa"},
    DesignedControl{"TfrmEnder", "btnTestaPBar", "pnlEnderPessoa", {48, 104, 75, 25}, "btnTestaPBar"},
};

// The designed rectangle of form's field; an empty rectangle when the table
// has no such row.
constexpr QRect designed(std::string_view form, std::string_view field)
{
    for (const DesignedControl &c : kDesignedLayout)
        if (form == c.form && field == c.field)
            return c.rect;
    return {};
}

} // namespace testsupport
