// SPDX-License-Identifier: MIT
#include "PersonForm.h"

using WizardFramework::ui::bvNone;
using WizardFramework::ui::NoAnchors;

namespace demo {

PersonControls BuildPersonForm(TForm *form, const QString &name, const QString &saveCaption)
{
    // The struct has no default initialisers, so all four pointers are indeterminate until
    // assigned; a control added to it must be created here too.
    PersonControls c;
    c.panel = new TPanel(form);
    c.label = new TLabel(c.panel);
    c.edit = new TEdit(c.panel);
    c.save = new TButton(c.panel);

    WizardFramework::ui::SetBounds(c.panel, 80, 72, 513, 257);
    WizardFramework::ui::SetAnchors(c.panel, NoAnchors);
    c.panel->BevelOuter(bvNone);
    // Tab positions count per parent, so the panel and the edit box can both be 0.
    WizardFramework::ui::SetTabOrder(c.panel, 0);

    WizardFramework::ui::SetBounds(c.label, 40, 24, 28, 13);
    c.label->Caption(QStringLiteral("Nome"));
    c.label->setBuddy(c.edit); // screen readers name the edit box by its label

    WizardFramework::ui::SetBounds(c.edit, 112, 16, 121, 21);
    c.edit->Text(name);
    WizardFramework::ui::SetTabOrder(c.edit, 0);

    // Bounds are left, top, width, height within the panel: the button ends at 416+75=491 and
    // 216+25=241, inside 513 by 257.
    WizardFramework::ui::SetBounds(c.save, 416, 216, 75, 25);
    c.save->Caption(saveCaption);
    WizardFramework::ui::SetTabOrder(c.save, 1);
    return c;
}

} // namespace demo
