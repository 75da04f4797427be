// SPDX-License-Identifier: MIT
// The way through a WizardFramework::Wizard, apart from its widgets (not
// installed; Qt Core only, so it is tested without a GUI): the pages in the
// order they were added, which of them are appropriate, the start page, the
// history, how far back Back and jumps reach once a commit page is passed,
// and which pages keep what initializePage() gave them.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace WizardFramework {

class WizardNavigation {
public:
    // ------------------------------------------------------------ pages

    /// Adds @p alias after the pages added before; false when it is empty
    /// or taken.
    bool addPage(const QString &alias);
    /// Forgets @p alias everywhere: the order, the history (Back's reach
    /// shrinks with it when it lay behind a commit page), the start page.
    /// False when there is no such page.
    bool removePage(const QString &alias);
    bool contains(const QString &alias) const { return m_order.contains(alias); }
    const QStringList &pages() const { return m_pages; }

    /// A page that is not appropriate is passed over where neither the
    /// route nor the page names the next one. Pages are appropriate by
    /// default.
    void setAppropriate(const QString &alias, bool appropriate);
    bool isAppropriate(const QString &alias) const;

    /// The page shown first: @p alias instead of the first page added.
    bool setStartPage(const QString &alias);
    /// The start page: the one set while it is a page, else the first added.
    QString startPage() const;

    /// Independent pages (QWizard's IndependentPages): Back cleans up no
    /// page, and a page is initialised only the first time it is entered.
    void setIndependentPages(bool independent) { m_independent = independent; }
    bool independentPages() const { return m_independent; }

    // ------------------------------------------------------------ history

    /// The pages visited, first page first, current page last.
    const QStringList &history() const { return m_history; }
    QString current() const { return m_history.isEmpty() ? QString() : m_history.constLast(); }
    /// The pages of the history before this index lie behind a commit page
    /// that was passed: neither Back nor a jump returns to them.
    qsizetype committed() const { return m_committed; }
    /// Whether Back has a page to return to.
    bool canGoBack() const { return m_history.size() > 1 && m_history.size() - 2 >= m_committed; }
    /// Whether a jump may return to @p alias: it is in the history, before
    /// the current page and not behind a passed commit page.
    bool canReturnTo(const QString &alias) const;

    /// Starts (or starts again) at @p alias: the history is that page alone,
    /// and no page is initialised.
    void begin(const QString &alias);
    /// Nothing shows: no history, no page initialised.
    void clear();
    /// Goes on to @p to; leaving a commit page puts every page visited so far
    /// out of reach.
    void forward(const QString &to, bool leavingCommitPage);
    /// Leaves the current page backwards; it is no longer initialised unless
    /// the pages are independent. Returns the page now current.
    QString back();

    // ------------------------------------------------------------ the way on

    /// Where Next leads from @p from when neither the route nor the page
    /// names a page: the first appropriate page added after it; empty when
    /// there is none.
    QString following(const QString &from) const;

    enum class Verdict {
        Go, // `to` is the next page
        Last, // the page is the last: Finish, not Next
        NotAPage, // the answer names no page of the wizard
        Visited, // the answer names a page of the history
    };
    struct Way {
        Verdict verdict = Verdict::Last;
        QString to; // the page named, or the one that follows
    };
    /// Where Next leads from @p from by the route's @p answer (empty: no
    /// answer; @p lastPage: the page is the last), falling back on
    /// following().
    Way resolve(const QString &from, const QString &answer, const QString &lastPage) const;

    // ------------------------------------------------------------ hooks

    /// Whether entering @p alias going forward runs its initializePage():
    /// always, unless the pages are independent and it ran already.
    bool needsInitialize(const QString &alias) const;
    void setInitialized(const QString &alias, bool initialized = true)
    {
        if (initialized)
            m_initialized.insert(alias);
        else
            m_initialized.remove(alias);
    }
    /// Whether leaving @p alias by Back runs its cleanupPage().
    bool cleansUpOnBack() const { return !m_independent; }

private:
    QStringList m_pages; // in the order added
    // Each page's place in m_pages: Next looks its page up there, and a
    // wizard may have thousands. Rebuilt when a page goes, which is rare.
    QHash<QString, qsizetype> m_order;
    QSet<QString> m_inappropriate;
    QString m_start; // empty: the first page added
    QStringList m_history;
    qsizetype m_committed = 0;
    QSet<QString> m_initialized;
    bool m_independent = false;
};

} // namespace WizardFramework
