// SPDX-License-Identifier: MIT
// Helpers for the wizard tests: readable sets in QCOMPARE output, and the
// four navigation buttons' visibility as a short pattern.
//
// Pattern: one character per button in the order Cancelar, Voltar, Avançar,
// Finalizar; the button's initial when it is visible, '.' when hidden.
// "C.A." means Cancelar and Avançar visible, Voltar and Finalizar hidden.
#pragma once

#include "TestSupport.h"

#include <WizardFramework/wizard/ufrmWizard.h>

#include <QMetaType>
#include <QTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

Q_DECLARE_METATYPE(TPageReturnSet)
Q_DECLARE_METATYPE(TPageStateSet)
Q_DECLARE_METATYPE(TBotoes)
Q_DECLARE_METATYPE(TBotao)
Q_DECLARE_METATYPE(TPageAction)

namespace wizardtest {

inline QString setText(std::uint8_t bits, std::initializer_list<const char *> names)
{
    QStringList out;
    int ordinal = 0;
    for (const char *n : names) {
        if (bits & (1u << ordinal))
            out << QLatin1String(n);
        ++ordinal;
    }
    return QLatin1Char('[') + out.join(QLatin1String(", ")) + QLatin1Char(']');
}

inline QList<TcxButton *> navigationButtons(TfrmWizard *w)
{
    return {w->btnCancelar, w->btnRetroceder, w->btnAvancar, w->btnFinaizar};
}

inline QString buttonPattern(TfrmWizard *w)
{
    static const char initials[] = "CVAF";
    QString out;
    const QList<TcxButton *> buttons = navigationButtons(w);
    for (int i = 0; i < 4; ++i)
        out += buttons[i]->isHidden() ? QLatin1Char('.') : QLatin1Char(initials[i]);
    return out;
}

inline void setButtonPattern(TfrmWizard *w, const QString &pattern)
{
    const QList<TcxButton *> buttons = navigationButtons(w);
    for (int i = 0; i < 4; ++i)
        buttons[i]->setVisible(pattern.at(i) != QLatin1Char('.'));
}

// A page form as the program's are: a plain form with one control.
inline TForm *pageForm(const QString &name)
{
    auto *f = new TForm;
    f->setObjectName(name);
    f->Caption(name);
    f->ClientSize(556, 412);
    auto *lbl = new TLabel(f);
    WizardFramework::ui::SetBounds(lbl, 16, 8, 65, 13);
    lbl->Caption(name);
    return f;
}

// Adds a page to w's navigator, as iMostrar does when the alias is new.
inline void addPage(TfrmWizard *w, int level, const QString &alias, TForm *form,
                    TPageReturnSet flags, const QString &description = QString())
{
    w->iPaginas()->Add(level, alias, description, form, w->pgcWizard, w->pnlWizard, w->lblInfo,
                       flags);
}

} // namespace wizardtest

inline char *toString(const TPageReturnSet &s)
{
    return qstrdup(qPrintable(wizardtest::setText(
        s.byte(), {"prRetornable", "prNonRetornable", "prFinal", "prInicial", "prMeio", "prCancelable"})));
}

inline char *toString(const TPageStateSet &s)
{
    return qstrdup(qPrintable(
        wizardtest::setText(s.byte(), {"psDiscard", "psUse", "psShowing", "psHidded"})));
}

inline char *toString(const TBotoes &s)
{
    return qstrdup(qPrintable(
        wizardtest::setText(s.byte(), {"btCancelar", "btVoltar", "btAvancar", "btFinalizar"})));
}
