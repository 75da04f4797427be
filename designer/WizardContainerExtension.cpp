// SPDX-License-Identifier: MIT
#include "WizardContainerExtension.h"

#include <WizardFramework/Wizard>

#include <QWidget>

#include <vector>

namespace WizardFramework::Designer {

namespace {

// A name no page of @p wizard has: Designer names the pages it makes, but a
// page must have one to be added at all.
QString freeName(const Wizard &wizard)
{
    for (int i = wizard.pageAliases().size() + 1;; ++i) {
        const QString name = QStringLiteral("wizardPage%1").arg(i);
        if (!wizard.page(name))
            return name;
    }
}

// Adds @p page by its object name, as uic and QUiLoader add it. A page the
// wizard refuses (a name in use) is renamed first.
void add(Wizard &wizard, QWidget *page)
{
    if (page->objectName().isEmpty() || wizard.page(page->objectName()))
        page->setObjectName(freeName(wizard));
    wizard.addPage(page);
}

} // namespace

WizardContainerExtension::WizardContainerExtension(Wizard *wizard, QObject *parent)
    : QObject(parent)
    , m_wizard(wizard)
{
}

int WizardContainerExtension::count() const
{
    return m_wizard ? int(m_wizard->pageAliases().size()) : 0;
}

QWidget *WizardContainerExtension::widget(int index) const
{
    return m_wizard ? m_wizard->page(m_wizard->pageAliases().value(index)) : nullptr;
}

int WizardContainerExtension::currentIndex() const
{
    if (!m_wizard || !m_wizard->currentPage())
        return count() > 0 ? 0 : -1; // not started yet: the first page shows first
    return int(m_wizard->pageAliases().indexOf(m_wizard->currentAlias()));
}

void WizardContainerExtension::setCurrentIndex(int index)
{
    if (!m_wizard || index < 0 || index >= count())
        return;
    // Designer shows the pages in any order: from the start page, as the
    // wizard starts, rather than along a history that would hold them all.
    const QPointer<Wizard> wizard = m_wizard;
    const QString alias = wizard->pageAliases().at(index);
    if (wizard->currentAlias() == alias)
        return;
    if (wizard->currentPage())
        wizard->restart();
    if (wizard && wizard->page(alias))
        wizard->setCurrentPage(alias);
}

bool WizardContainerExtension::canAddWidget() const
{
    return true;
}

void WizardContainerExtension::addWidget(QWidget *widget)
{
    if (m_wizard && widget)
        add(*m_wizard, widget);
}

// The wizard adds pages at the end only: the pages from @p index on are
// taken out (kept by the wizard, as children outside its pages) and added
// back after @p widget, in their order.
void WizardContainerExtension::insertWidget(int index, QWidget *widget)
{
    if (!m_wizard || !widget)
        return;
    const QPointer<Wizard> wizard = m_wizard;
    std::vector<QPointer<QWidget>> later;
    const QStringList aliases = wizard->pageAliases();
    for (qsizetype i = qMax(0, index); i < aliases.size(); ++i)
        later.emplace_back(wizard->page(aliases.at(i)));
    for (const auto &page : later)
        if (page)
            page->setParent(wizard); // leaves the pages, stays the wizard's
    // A page's removal runs the application's slots: the wizard may be gone.
    if (!wizard)
        return;
    add(*wizard, widget);
    for (const auto &page : later)
        if (page && wizard)
            add(*wizard, page);
}

bool WizardContainerExtension::canRemove(int index) const
{
    return index >= 0 && index < count();
}

// Designer keeps the removed page for its undo stack, as QStackedWidget's
// removeWidget() keeps it: it stays the wizard's child, outside its pages.
void WizardContainerExtension::remove(int index)
{
    if (QWidget *page = widget(index))
        page->setParent(m_wizard);
}

WizardContainerExtensionFactory::WizardContainerExtensionFactory(QExtensionManager *parent)
    : QExtensionFactory(parent)
{
}

QObject *WizardContainerExtensionFactory::createExtension(QObject *object, const QString &iid,
                                                           QObject *parent) const
{
    if (iid != QLatin1String(Q_TYPEID(QDesignerContainerExtension)))
        return nullptr;
    if (auto *wizard = qobject_cast<Wizard *>(object))
        return new WizardContainerExtension(wizard, parent);
    return nullptr;
}

} // namespace WizardFramework::Designer
