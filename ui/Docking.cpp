// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Docking.h>

#include <WizardFramework/ui/TabOrder.h>

#include "AlignLayout_p.h"

#include <QWidget>

namespace WizardFramework::ui {

void ManualDock(QWidget *control, QWidget *host)
{
    if (!control || !host)
        throw Error("ManualDock: the control or its host no longer exists");
    if (control->parentWidget() == host)
        return;
    const bool wasShown = !control->isHidden();
    control->setParent(host); // drops any window frame: a docked form is a plain child
    if (AlignLayout *l = EnsureAlignLayout(host))
        l->adopt(control, &RequireFacts(control, "ManualDock"));
    control->move(0, 0);
    if (wasShown)
        control->setVisible(true);
    ApplyTabOrder(host);
}

} // namespace WizardFramework::ui
