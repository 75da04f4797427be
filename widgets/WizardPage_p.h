// SPDX-License-Identifier: MIT
// What a WizardFramework::WizardPage keeps (not installed); Wizard reads it
// and sets the wizard's side when the page joins or leaves.
#pragma once

#include <WizardFramework/WizardPage.h>

#include "WizardFields_p.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace WizardFramework {

struct WizardPage::Private {
    QString title;
    QString subTitle;
    bool commit = false;
    bool final = false;
    int step = -1; // the step asked for before joining a wizard
    std::array<QString, 5> buttonTexts; // by Wizard::Button; empty: the wizard's
    QPointer<Wizard> wizard;
    QPointer<WizardFields> fields; // the wizard's, once the page is in one
    std::vector<PendingField> pending; // registered before joining a wizard
    // Set by the wizard while the page is in it: the page's texts or flags
    // changed and the wizard shows them anew.
    std::function<void()> changed;
    // Set by the wizard too: setStep() moves the page to another step.
    std::function<void(int)> moved;

    static Private *get(WizardPage *page) { return page->d.get(); }
    static const Private *get(const WizardPage *page) { return page->d.get(); }
    void notify() const
    {
        if (changed) {
            const auto call = changed; // a copy: the wizard may drop the page
            call();
        }
    }
};

} // namespace WizardFramework
