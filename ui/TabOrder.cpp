// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/TabOrder.h>

#include "ControlFacts_p.h"

#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

namespace WizardFramework::ui {

void SetTabOrder(QWidget *w, int order)
{
    RequireFacts(w, "SetTabOrder").tabOrder = order;
}

int TabOrder(const QWidget *w)
{
    const ControlFactsPrivate *f = FactsAccess::of(w);
    return f ? f->tabOrder : -1;
}

namespace {
// Visits the widgets below host that Tab reaches, in the tab order, until
// visit returns true (then true). Subtrees for which descend returns false
// are passed over.
template <typename Visit, typename Descend>
bool walkFocusChain(QWidget *host, Visit &visit, Descend &descend)
{
    // Keys are read once per child, not at every comparison: every dock
    // rebuilds the chain of the whole window, thousands of sheets included.
    struct Entry {
        qint64 order;
        quint64 serial;
        QWidget *w;
    };
    std::vector<Entry> kids;
    for (QObject *o : host->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && descend(w)) {
            // One look-up of the facts for both keys.
            const ControlFactsPrivate *f = FactsAccess::of(w);
            const int t = f ? f->tabOrder : -1;
            kids.push_back({t < 0 ? std::numeric_limits<int>::max() : t, OrderKey(f), w});
        }
    }
    // Designed tab order first, then creation order, then Qt's own order.
    std::stable_sort(kids.begin(), kids.end(), [](const Entry &a, const Entry &b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.serial < b.serial;
    });
    for (const Entry &kid : kids) {
        QWidget *w = kid.w;
        if ((w->focusPolicy() & Qt::TabFocus) && visit(w))
            return true;
        if (walkFocusChain(w, visit, descend))
            return true;
    }
    return false;
}

} // namespace

QWidget *FirstInTabOrder(QWidget *host)
{
    if (!host)
        return nullptr;
    const QWidget *window = host->window();
    QWidget *first = nullptr;
    auto visit = [&](QWidget *w) {
        if (w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy())
            first = w;
        return first != nullptr;
    };
    // Nothing below a hidden control shows.
    auto descend = [](const QWidget *w) { return !w->isHidden(); };
    walkFocusChain(host, visit, descend);
    return first;
}

void ApplyTabOrder(QWidget *w)
{
    if (!w)
        return;
    QList<QWidget *> chain;
    auto visit = [&chain](QWidget *c) {
        chain << c;
        return false;
    };
    auto everything = [](const QWidget *) { return true; };
    walkFocusChain(w->window(), visit, everything);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

} // namespace WizardFramework::ui
