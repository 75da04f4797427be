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
void collectFocusChain(QWidget *host, QList<QWidget *> &out)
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
        if (w && !w->isWindow()) {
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
        if (w->focusPolicy() & Qt::TabFocus)
            out << w;
        collectFocusChain(w, out);
    }
}
} // namespace

QWidget *FirstInTabOrder(QWidget *host)
{
    if (!host)
        return nullptr;
    QList<QWidget *> chain;
    collectFocusChain(host, chain);
    const QWidget *window = host->window();
    for (QWidget *w : std::as_const(chain))
        if (w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy())
            return w;
    return nullptr;
}

void ApplyTabOrder(QWidget *w)
{
    if (!w)
        return;
    QList<QWidget *> chain;
    collectFocusChain(w->window(), chain);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

} // namespace WizardFramework::ui
