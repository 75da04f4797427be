// SPDX-License-Identifier: MIT
// The Qt dialog's navigation buttons as a short pattern: "C.N." for Cancel,
// Back, Next, Finish, each one's initial when it shows ('.' when hidden),
// in capitals when enabled and in lower case when disabled.
#pragma once

#include <WizardFramework/Wizard.h>

#include <QAbstractButton>
#include <QString>

#include <utility>

namespace testsupport {

inline QString shownButtons(const WizardFramework::Wizard &w)
{
    using WizardFramework::Wizard;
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

} // namespace testsupport
