// SPDX-License-Identifier: MIT
// A plugin that uses the framework as an application's plugin would: loaded
// by a host that knows nothing of it (plugin_host.cpp), it links
// WizardFramework::Forms, so both libraries come and go with it.
#include <WizardFramework/Wizard.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include <memory>

namespace {

// Asks Qt for the interfaces of @p object and everything below it, so that
// every factory is consulted and Qt caches what they made.
int visit(QAccessibleInterface *iface, int depth = 0)
{
    if (!iface || depth > 16)
        return 0;
    (void)iface->text(QAccessible::Name);
    (void)iface->role();
    int seen = 1;
    for (int i = 0; i < iface->childCount(); ++i)
        seen += visit(iface->child(i), depth + 1);
    return seen;
}

} // namespace

// Shows a wizard and a panel of the forms layer, lets accessibility walk
// them, and deletes them. @p captions receives the texts of Back, Next,
// Finish and Cancel as shown, and Next's accessible name. Returns how many
// interfaces were seen (0: something was missing).
extern "C" Q_DECL_EXPORT int wizardPluginRun(QStringList *captions)
{
    using WizardFramework::Wizard;
    auto wizard = std::make_unique<Wizard>();
    wizard->addPage(new QLabel(QStringLiteral("first")), QStringLiteral("first"));
    wizard->addPage(new QLabel(QStringLiteral("second")), QStringLiteral("second"));
    auto panel = std::make_unique<WizardFramework::ui::TPanel>(nullptr);
    wizard->show();
    panel->show();
    QApplication::processEvents();

    int seen = visit(QAccessible::queryAccessibleInterface(wizard.get()));
    QAccessibleInterface *panelIface = QAccessible::queryAccessibleInterface(panel.get());
    if (!panelIface || panelIface->role() != QAccessible::Pane)
        return 0;
    seen += visit(panelIface);
    wizard->next();
    for (Wizard::Button b : {Wizard::BackButton, Wizard::NextButton, Wizard::FinishButton, Wizard::CancelButton})
        *captions << wizard->buttonText(b);
    QAccessibleInterface *next = QAccessible::queryAccessibleInterface(wizard->button(Wizard::NextButton));
    *captions << (next ? next->text(QAccessible::Name) : QString());
    // What the crash once followed: a button's text set while the
    // library's factories are installed.
    wizard->button(Wizard::CancelButton)->setText(QStringLiteral("Stop"));
    QApplication::processEvents();
    return seen;
}
