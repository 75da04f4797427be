// SPDX-License-Identifier: MIT
#include "NavigationModel.h"

namespace navmodel {

// ---------------------------------------------------------------- lookups

Page *Model::find(const QString &alias)
{
    for (Page &p : pages)
        if (p.alias == alias)
            return &p;
    return nullptr;
}

const Page *Model::find(const QString &alias) const
{
    return const_cast<Model *>(this)->find(alias);
}

// The one set while it is a page, else the first added.
QString Model::startAlias() const
{
    if (find(startSet))
        return startSet;
    return pages.isEmpty() ? QString() : pages.constFirst().alias;
}

int Model::historyIndex(const QString &alias) const
{
    for (int i = 0; i < history.size(); ++i)
        if (history.at(i).alias == alias)
            return i;
    return -1;
}

// Back returns to the page before, unless a commit page passed since put it
// out of reach.
bool Model::canGoBack() const
{
    return history.size() > 1 && !history.at(history.size() - 2).outOfReach;
}

// Next and Finish are off: the page is not complete, or the route failed on it.
bool Model::blocked() const
{
    const Page *p = find(current());
    if (!p)
        return false;
    return !p->complete || !mandatoryFilled(*p) || (decision.failed && decision.from == p->alias);
}

void Model::computeButtons(bool shown[kButtons]) const
{
    for (int b = 0; b < kButtons; ++b)
        shown[b] = false;
    shown[Help] = options & HaveHelpButton;
    const Page *p = find(current());
    if (!p) {
        shown[Cancel] = true; // nothing started: only leaving makes sense
    } else if (p->hasFlags) {
        shown[Back] = (p->flags & Returnable) && !(p->flags & Initial) && canGoBack();
        shown[Next] = !(p->flags & Final);
        shown[Finish] = p->flags & Final;
        shown[Cancel] = p->flags & Cancelable;
    } else if (decision.failed && decision.from == p->alias) {
        // Where the page leads is not known: Next shows, disabled.
        shown[Back] = canGoBack();
        shown[Next] = true;
        shown[Cancel] = true;
    } else {
        // Entered by Back (not asked): it led somewhere before.
        const bool leads = decision.from != p->alias || !decision.to.isEmpty();
        shown[Back] = canGoBack();
        shown[Next] = leads;
        shown[Finish] = !leads;
        shown[Cancel] = true;
    }
    const bool last = p && !shown[Next];
    if ((options & NoCancelButton) || (last && (options & NoCancelButtonOnLastPage)))
        shown[Cancel] = false;
    if (last && (options & NoBackButtonOnLastPage))
        shown[Back] = false;
    if (p && (options & NoBackButtonOnStartPage) && p->alias == startAlias())
        shown[Back] = false;
}

View Model::view() const
{
    View v;
    v.gone = FGone;
    if (FGone)
        return v;
    v.visible = FVisible;
    v.current = current();
    for (const Entry &e : history)
        v.history << e.alias;
    for (const Page &p : pages)
        v.pages << p.alias;
    v.start = startAlias();
    computeButtons(v.shown);
    const bool on = !blocked();
    v.enabled[Back] = canGoBack();
    v.enabled[Next] = on;
    v.enabled[Finish] = on;
    v.enabled[Cancel] = true;
    v.enabled[Help] = true;
    const bool hasDefault = !(options & NoDefaultButton);
    v.isDefault[Next] = hasDefault && v.shown[Next];
    v.isDefault[Finish] = hasDefault && !v.shown[Next];
    const Page *p = find(current());
    v.commitText = p && p->commit;
    return v;
}

QStringList Model::takeLog()
{
    QStringList out;
    out.swap(log);
    return out;
}

// ---------------------------------------------------------------- moves

// Starts (or starts again) at @p alias: no page initialised, none out of reach.
void Model::begin(const QString &alias)
{
    history.clear();
    for (Page &p : pages)
        p.initialized = false;
    history.append({alias, false});
}

// Entered going forward: initializePage() each time, or only the first
// time with independent pages; then the route says whether Next or Finish
// shows.
void Model::initialize(const QString &alias)
{
    Page *p = find(alias);
    if (!p)
        return;
    if (!(options & IndependentPages) || !p->initialized) {
        p->initialized = true;
        log << QStringLiteral("init:") + alias;
        const Behaviour &b = behaviours[alias];
        if (b.hook == Hook::InitRemoves)
            removeFromHook(b.hookAlias);
        if (current() != alias || !find(alias))
            return;
    }
    enter(alias, true);
}

// Shows @p alias, the end of the history. A page whose flags decide its
// buttons needs no route.
void Model::enter(const QString &alias, bool askRoute)
{
    const Page *p = find(alias);
    if (!p)
        return;
    decision = Decision();
    if (askRoute && !p->hasFlags)
        decide();
}

// Asks the route where the current page leads: its answer, else the next
// appropriate page added after it. A page that is none, or one visited,
// fails closed.
void Model::decide()
{
    decision = Decision();
    const QString from = current();
    if (from.isEmpty())
        return;
    log << QStringLiteral("route:") + from;
    const Behaviour b = behaviours[from];
    QString to;
    decision.from = from;
    switch (b.answer) {
    case Answer::Throw:
        decision.failed = true;
        return;
    case Answer::Last:
        return;
    case Answer::Name:
        to = b.answerAlias;
        break;
    case Answer::RemoveThenFollow:
        removeFromHook(b.answerAlias);
        [[fallthrough]];
    case Answer::Follow: {
        bool after = false;
        for (const Page &p : pages) {
            if (after && p.appropriate) {
                to = p.alias;
                break;
            }
            after = after || p.alias == from;
        }
        if (to.isEmpty())
            return; // the last page: Finish
        break;
    }
    }
    if (!find(to) || historyIndex(to) >= 0) {
        decision.failed = true;
        return;
    }
    decision.to = to;
}

// Something the route may read changed: asked again, unless flags decide.
void Model::redecide()
{
    const Page *p = find(current());
    if (p && !p->hasFlags)
        decide();
}

// validateCurrentPage(): the page's validator. False when it refuses or
// takes the wizard away (closes or deletes it).
bool Model::validate()
{
    const QString from = current();
    Page *p = find(from);
    if (!p)
        return false;
    log << QStringLiteral("validate:") + from;
    switch (p->check) {
    case Check::None:
        return true;
    case Check::Accept:
        log << QStringLiteral("check:") + from;
        return true;
    case Check::Refuse:
        log << QStringLiteral("check:") + from;
        return false;
    case Check::Close: {
        log << QStringLiteral("check:") + from;
        if (!FVisible)
            return true; // closing a hidden dialog does nothing
        finished(0);
        return false;
    }
    case Check::Delete:
        log << QStringLiteral("check:") + from;
        FGone = true;
        return false;
    }
    return false;
}

// cleanupPage(): a plain page's field goes back to its registered value.
void Model::cleanup(const QString &alias)
{
    Page *p = find(alias);
    if (!p)
        return;
    log << QStringLiteral("cleanup:") + alias;
    p->text.clear();
    const Behaviour &b = behaviours[alias];
    if (b.hook == Hook::CleanupRemoves)
        removeFromHook(b.hookAlias);
}

// Leaves the current page backwards: cleaned up (not with independent
// pages), then off the history, when there is still a page to return to.
bool Model::leave()
{
    const QString alias = current();
    if (!(options & IndependentPages))
        cleanup(alias);
    if (!canGoBack())
        return false;
    history.removeLast();
    if (!(options & IndependentPages))
        if (Page *p = find(alias))
            p->initialized = false;
    return true;
}

// Goes on to @p to; leaving a commit page puts it and every page before it
// out of reach.
void Model::forward(const QString &to)
{
    const Page *from = find(current());
    if (from && from->commit && !forgetCommitStop)
        for (Entry &e : history)
            e.outOfReach = true;
    history.append({to, false});
    initialize(to);
}

// A page other than the current one leaves (removed, or replaced's old
// widget): out of the order and the history, no hook runs.
void Model::forget(const QString &alias)
{
    for (int i = 0; i < pages.size(); ++i)
        if (pages.at(i).alias == alias) {
            pages.removeAt(i);
            break;
        }
    const int h = historyIndex(alias);
    if (h >= 0)
        history.removeAt(h);
    if (startSet == alias)
        startSet.clear(); // what was set for the page leaves with it
}

// The test's hooks and route remove only a page that is not on show.
void Model::removeFromHook(const QString &alias)
{
    if (find(alias) && alias != current())
        removePage(alias);
}

void Model::finished(int result)
{
    log << QStringLiteral("done:%1").arg(result);
    FVisible = false;
}

// ---------------------------------------------------------------- the program's calls

void Model::create(const QStringList &aliases, const QList<bool> &mandatory)
{
    const bool broken = forgetCommitStop;
    *this = Model();
    forgetCommitStop = broken;
    FGone = false;
    for (int i = 0; i < aliases.size(); ++i)
        addPage(aliases.at(i), mandatory.value(i));
    show();
}

void Model::addPage(const QString &alias, bool mandatory)
{
    if (FGone || alias.isEmpty() || find(alias))
        return;
    Page p;
    p.alias = alias;
    p.mandatory = mandatory;
    pages.append(p);
}

// The current page is left first: as Back leaves it, or, alone in the
// history, for the start page (or the first other page).
void Model::removePage(const QString &alias)
{
    if (FGone || !find(alias))
        return;
    if (current() == alias) {
        if (!(options & IndependentPages))
            cleanup(alias);
        if (history.size() > 1) {
            history.removeLast();
            // The page on show again is in reach: a commit page passed
            // before it holds it only once it is left forward again.
            history.last().outOfReach = false;
            enter(current(), false);
        } else {
            QString next = startAlias();
            if (next == alias) {
                next.clear();
                for (const Page &p : pages)
                    if (p.alias != alias) {
                        next = p.alias;
                        break;
                    }
            }
            history.clear();
            for (Page &p : pages)
                p.initialized = false;
            decision = Decision();
            if (!next.isEmpty()) {
                begin(next);
                initialize(next);
            }
        }
        if (FGone)
            return;
    }
    if (find(alias))
        forget(alias);
}

// The new page takes the old one's place, alias, history and
// appropriateness; nothing else set for the old one stays.
void Model::setPage(const QString &alias, bool mandatory)
{
    if (FGone)
        return;
    Page *p = find(alias);
    if (!p) {
        addPage(alias, mandatory);
        return;
    }
    Page fresh;
    fresh.alias = alias;
    fresh.appropriate = p->appropriate;
    fresh.mandatory = mandatory;
    *p = fresh;
    if (current() == alias)
        initialize(alias);
}

void Model::setAppropriate(const QString &alias, bool on)
{
    Page *p = find(alias);
    if (FGone || !p || p->appropriate == on)
        return;
    p->appropriate = on;
    redecide();
}

void Model::setCommitPage(const QString &alias, bool on)
{
    if (Page *p = find(alias); !FGone && p)
        p->commit = on;
}

void Model::setPageFlags(const QString &alias, int flags)
{
    if (Page *p = find(alias); !FGone && p) {
        p->hasFlags = true;
        p->flags = flags;
    }
}

void Model::clearPageFlags(const QString &alias)
{
    Page *p = find(alias);
    if (FGone || !p || !p->hasFlags)
        return;
    p->hasFlags = false;
    p->flags = 0;
    if (alias == current())
        redecide(); // its place decides now
}

void Model::setPageComplete(const QString &alias, bool on)
{
    Page *p = find(alias);
    if (FGone || !p || p->complete == on)
        return;
    p->complete = on;
    if (alias == current())
        redecide();
}

void Model::setStartPage(const QString &alias)
{
    if (!FGone && find(alias))
        startSet = alias;
}

void Model::setValidator(const QString &alias, Check check)
{
    if (Page *p = find(alias); !FGone && p)
        p->check = check;
}

// A registered field changed: the route may read it, so it is asked again.
void Model::setFieldText(const QString &alias, const QString &text)
{
    Page *p = find(alias);
    if (FGone || !p || p->text == text)
        return;
    p->text = text;
    redecide();
}

void Model::setOption(int option, bool on)
{
    if (!FGone)
        options = on ? options | option : options & ~option;
}

// One in the history is returned to, cleaning up each page left on the
// way; any other is gone to forward once the current page validates.
void Model::setCurrentPage(const QString &alias)
{
    if (FGone || !find(alias))
        return;
    const QString from = current();
    if (from.isEmpty()) {
        begin(alias);
        initialize(alias);
        return;
    }
    if (alias == from)
        return;
    if (historyIndex(alias) >= 0) {
        auto reachable = [&] {
            const int i = historyIndex(alias);
            return i >= 0 && i + 1 < history.size() && !history.at(i).outOfReach;
        };
        if (!reachable())
            return; // behind a commit page that was passed
        // Each cleanup may change the history: the page that ends up last
        // is the one shown.
        while (reachable())
            if (!leave())
                break;
        if (current() != from)
            enter(current(), false);
        return;
    }
    if (!validate() || FGone || current() != from || !find(alias) || historyIndex(alias) >= 0)
        return;
    forward(alias);
}

void Model::restart()
{
    if (FGone || pages.isEmpty())
        return;
    QStringList visited;
    for (const Entry &e : history)
        visited << e.alias;
    for (auto it = visited.crbegin(); it != visited.crend(); ++it)
        if (historyIndex(*it) >= 0)
            cleanup(*it);
    history.clear();
    decision = Decision();
    const QString start = startAlias();
    if (start.isEmpty())
        return;
    begin(start);
    initialize(start);
}

// Validates, asks the route once, goes where it says; nothing on the last
// page (where Next does not show) or while the page is not complete.
void Model::next()
{
    const Page *p = find(current());
    if (FGone || !p || blocked())
        return;
    bool shown[kButtons];
    computeButtons(shown);
    if (!shown[Next])
        return;
    if (!validate())
        return;
    decide();
    if (decision.failed || decision.to.isEmpty())
        return;
    forward(decision.to);
}

void Model::back()
{
    if (FGone || !canGoBack() || !leave())
        return;
    enter(current(), false);
}

// Starts at the start page when nothing shows yet, shown already or not.
void Model::show()
{
    if (FGone)
        return;
    if (current().isEmpty())
        restart();
    if (!FGone)
        FVisible = true;
}

// ---------------------------------------------------------------- the person

void Model::clickNext()
{
    next(); // clicked only where it shows
}

void Model::clickBack()
{
    back();
}

void Model::clickFinish()
{
    if (FGone || blocked())
        return;
    if (find(current()) && !validate())
        return;
    finished(1);
}

void Model::clickCancel()
{
    if (!FGone)
        finished(0);
}

// Escape rejects only while Cancel shows.
void Model::escape()
{
    if (FGone)
        return;
    bool shown[kButtons];
    computeButtons(shown);
    if (shown[Cancel])
        finished(0);
}

} // namespace navmodel
