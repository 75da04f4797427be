// SPDX-License-Identifier: MIT
#include "WizardNavigation_p.h"

#include <algorithm>

namespace WizardFramework {

bool WizardNavigation::addPage(const QString &alias)
{
    if (alias.isEmpty() || contains(alias))
        return false;
    // The size is read before the append, so it is the new page's own index.
    m_order.insert(alias, m_pages.size());
    m_pages << alias;
    return true;
}

bool WizardNavigation::removePage(const QString &alias)
{
    if (!m_pages.removeOne(alias))
        return false;
    // A removal moves each later page down one place, so the stored indexes are renewed.
    m_order.clear();
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_order.insert(m_pages.at(i), i);
    m_inappropriate.remove(alias);
    m_initialized.remove(alias);
    if (m_start == alias)
        m_start.clear();
    const qsizetype i = m_history.indexOf(alias);
    if (i >= 0) {
        m_history.removeAt(i);
        // With history A B C D and two committed, removing A leaves B C D and one, so B stays out
        // of reach.
        if (i < m_committed)
            --m_committed;
    }
    return true;
}

void WizardNavigation::setAppropriate(const QString &alias, bool appropriate)
{
    // Unknown names are dropped, so a page added later under that name starts out appropriate.
    if (!contains(alias))
        return;
    if (appropriate)
        m_inappropriate.remove(alias);
    else
        m_inappropriate.insert(alias);
}

bool WizardNavigation::isAppropriate(const QString &alias) const
{
    return contains(alias) && !m_inappropriate.contains(alias);
}

bool WizardNavigation::setStartPage(const QString &alias)
{
    if (!contains(alias))
        return false;
    m_start = alias;
    return true;
}

QString WizardNavigation::startPage() const
{
    if (!m_start.isEmpty())
        return m_start;
    return m_pages.isEmpty() ? QString() : m_pages.constFirst();
}

bool WizardNavigation::canReturnTo(const QString &alias) const
{
    const qsizetype i = m_history.indexOf(alias);
    // An alias missing from the history gives -1 and fails the first test, as m_committed is never
    // negative. With A B C D and two committed, only C passes.
    return i >= m_committed && i + 1 < m_history.size();
}

void WizardNavigation::begin(const QString &alias)
{
    clear();
    m_history << alias;
}

void WizardNavigation::clear()
{
    m_history.clear();
    m_committed = 0;
    m_initialized.clear();
}

void WizardNavigation::forward(const QString &to, bool leavingCommitPage)
{
    // Counted before the append, so the page being left is included: leaving B in A B commits 2,
    // and the new page at index 2 is the first within reach.
    if (leavingCommitPage)
        m_committed = m_history.size();
    m_history << to;
}

QString WizardNavigation::back()
{
    if (m_history.isEmpty())
        return QString();
    const QString left = m_history.takeLast();
    if (!m_independent)
        m_initialized.remove(left);
    // Keeps the page now current outside the committed part: A B C with 2 committed becomes A B
    // with 1. The inner maximum covers a history just emptied.
    m_committed = std::min(m_committed, std::max<qsizetype>(m_history.size() - 1, 0));
    return current();
}

QString WizardNavigation::following(const QString &from) const
{
    const qsizetype i = m_order.value(from, -1);
    if (i < 0)
        return QString();
    for (qsizetype j = i + 1; j < m_pages.size(); ++j)
        if (!m_inappropriate.contains(m_pages.at(j)))
            return m_pages.at(j);
    return QString();
}

WizardNavigation::Way WizardNavigation::resolve(const QString &from, const QString &answer,
                                                const QString &lastPage) const
{
    if (answer == lastPage)
        return {Verdict::Last, QString()};
    // Only the fallback skips inappropriate pages; an answer that names one is followed.
    const QString to = answer.isEmpty() ? following(from) : answer;
    if (to.isEmpty())
        return {Verdict::Last, QString()};
    if (!contains(to))
        return {Verdict::NotAPage, to};
    // The fallback can land here too: with pages A B C visited as A, C, B, the page after B is C.
    if (m_history.contains(to))
        return {Verdict::Visited, to};
    return {Verdict::Go, to};
}

bool WizardNavigation::needsInitialize(const QString &alias) const
{
    return !m_independent || !m_initialized.contains(alias);
}

} // namespace WizardFramework
