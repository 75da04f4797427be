// SPDX-License-Identifier: MIT
// What the Qt-native wizard's tests share: a wizard of three pages of line
// edits, and its buttons as a short pattern.
#pragma once

#include "EditPage.h"

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QPointer>
#include <QString>
#include <QTest>

#include <utility>

namespace testsupport {

using WizardFramework::Wizard;

// "C.N." as in the dialog's tests: Cancel, Back, Next, Finish shown; and
// the enabled ones in capitals, the disabled ones in lower case.
inline QString shown(const Wizard &w)
{
    QString out;
    const std::pair<Wizard::Button, char> order[] = {
        {Wizard::CancelButton, 'C'}, {Wizard::BackButton, 'B'}, {Wizard::NextButton, 'N'}, {Wizard::FinishButton, 'F'}};
    for (auto [b, c] : order) {
        if (!w.isButtonShown(b))
            out += QLatin1Char('.');
        else
            out += w.button(b)->isEnabled() ? QChar(QLatin1Char(c)) : QChar(QLatin1Char(c)).toLower();
    }
    return out;
}

// The style of one desktop, as far as the order of dialog buttons goes.
class ButtonOrderStyle final : public QProxyStyle {
public:
    explicit ButtonOrderStyle(QDialogButtonBox::ButtonLayout layout)
        : m_layout(layout)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_DialogButtonLayout)
            return m_layout;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    QDialogButtonBox::ButtonLayout m_layout;
};

// A wizard with pages a, b and c, shown and active.
struct Fixture {
    QPointer<Wizard> w = new Wizard;
    Fixture()
    {
        for (const char *alias : {"a", "b", "c"})
            w->addPage(editPage(QLatin1String(alias)), QLatin1String(alias));
    }
    ~Fixture() { delete w.data(); }
    bool show()
    {
        w->show();
        return QTest::qWaitForWindowActive(w);
    }
};

} // namespace testsupport

// Fails the test function when a wizard outlived it: each test deletes
// what it made, and a wizard left behind would take the next one's focus.
#define TESTSUPPORT_CHECK_NO_WIZARD_LEFT()                                                                    \
    do {                                                                                                      \
        for (QWidget *left_ : QApplication::topLevelWidgets())                                               \
            if (qobject_cast<WizardFramework::Wizard *>(left_))                                               \
                QFAIL("a wizard was left behind");                                                            \
    } while (false)
