// SPDX-License-Identifier: MIT
#include "AlignLayout_p.h"

#include <algorithm>
#include <typeinfo>

namespace ui {
namespace {

int anchoredOffset(int designPos, int designSize, int designParent, int parent, bool nearEdge,
                   bool farEdge, int *size)
{
    *size = designSize;
    if (nearEdge && farEdge) {
        *size = std::max(0, designSize + (parent - designParent));
        return designPos;
    }
    if (farEdge)
        return designPos + (parent - designParent);
    if (nearEdge || designParent <= 0)
        return designPos;
    // Neither edge: keep the centre at the same fraction of the parent.
    const double centre = (designPos + designSize / 2.0) / designParent;
    return static_cast<int>(centre * parent - designSize / 2.0 + 0.5);
}

} // namespace

AlignLayout *AlignLayoutOf(const QWidget *host)
{
    QLayout *l = host ? host->layout() : nullptr;
    // AlignLayout is final: comparing the exact type is the whole test.
    return l && typeid(*l) == typeid(AlignLayout) ? static_cast<AlignLayout *>(l) : nullptr;
}

AlignLayout *EnsureAlignLayout(QWidget *host)
{
    if (!host)
        return nullptr;
    if (AlignLayout *l = AlignLayoutOf(host))
        return l;
    return host->layout() ? nullptr : new AlignLayout(host);
}

void AlignLayout::adopt(QWidget *w, const ControlFactsPrivate *facts)
{
    if (indexOf(w) >= 0)
        return;
    // Usually the newest control; a docked form may be older than its host.
    int at = count();
    while (at > 0 && static_cast<const ControlItem *>(items().at(at - 1))->facts().serial > facts->serial)
        --at;
    insertItem(at, new ControlItem(w, facts));
    invalidate();
}

QList<QWidget *> AlignLayout::controls() const
{
    QList<QWidget *> out;
    out.reserve(items().size());
    for (const QLayoutItem *item : items())
        out << item->widget();
    return out;
}

void AlignLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QWidget *host = parentWidget();
    if (!host)
        return;
    QRect area = rect;
    // Edges first, in the platform's order, then the client filler.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight}) {
        for (QLayoutItem *item : items()) {
            const auto *c = static_cast<ControlItem *>(item);
            if (c->facts().align != pass || c->isEmpty())
                continue;
            const QSize s = c->widget()->size();
            switch (pass) {
            case alTop:
                item->setGeometry(QRect(area.left(), area.top(), area.width(), s.height()));
                area.setTop(area.top() + s.height());
                break;
            case alBottom:
                item->setGeometry(QRect(area.left(), area.bottom() + 1 - s.height(), area.width(), s.height()));
                area.setBottom(area.bottom() - s.height());
                break;
            case alLeft:
                item->setGeometry(QRect(area.left(), area.top(), s.width(), area.height()));
                area.setLeft(area.left() + s.width());
                break;
            case alRight:
                item->setGeometry(QRect(area.right() + 1 - s.width(), area.top(), s.width(), area.height()));
                area.setRight(area.right() - s.width());
                break;
            default:
                break;
            }
        }
    }
    const QRect client = area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0));
    for (QLayoutItem *item : items()) {
        const ControlFactsPrivate &f = static_cast<ControlItem *>(item)->facts();
        if (item->isEmpty())
            continue;
        if (f.align == alClient) {
            item->setGeometry(client);
            continue;
        }
        if (f.align != alNone || !f.hasDesignRect || !f.designParent.isValid())
            continue;
        // Anchors refer to the host's whole size, as the design client area was taken.
        const QRect &d = f.designRect;
        const QSize &ps = f.designParent;
        int w = 0, h = 0;
        const int x = anchoredOffset(d.left(), d.width(), ps.width(), host->width(), f.anchors & akLeft,
                                     f.anchors & akRight, &w);
        const int y = anchoredOffset(d.top(), d.height(), ps.height(), host->height(), f.anchors & akTop,
                                     f.anchors & akBottom, &h);
        item->setGeometry(QRect(x, y, w, h));
    }
}

// What the shown items need: the edges' thickness around the client
// filler's size, and room for each anchored control's design rectangle. The
// minimum lets the edges keep their thickness and the filler shrink to
// nothing; anchored controls may go out of view.
QSize AlignLayout::extent(bool minimum) const
{
    int edgeW = 0, edgeH = 0; // taken by the edges
    int alongW = 0, alongH = 0; // the widest top or bottom edge, the tallest left or right one
    QSize client(0, 0), anchored(0, 0);
    for (const QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        const ControlFactsPrivate &f = static_cast<const ControlItem *>(item)->facts();
        const QSize s = minimum ? item->minimumSize() : item->sizeHint();
        const QSize own = item->widget()->size();
        switch (f.align) {
        case alTop:
        case alBottom:
            edgeH += own.height();
            alongW = std::max(alongW, s.width());
            break;
        case alLeft:
        case alRight:
            edgeW += own.width();
            alongH = std::max(alongH, s.height());
            break;
        case alClient:
            client = client.expandedTo(s);
            break;
        case alNone:
            if (!minimum && f.hasDesignRect)
                anchored = anchored.expandedTo(QSize(f.designRect.right() + 1, f.designRect.bottom() + 1));
            break;
        }
    }
    const QSize aligned(std::max(alongW, edgeW + client.width()), std::max(alongH, edgeH + client.height()));
    return aligned.expandedTo(anchored);
}

QSize AlignLayout::sizeHint() const
{
    return extent(false);
}

QSize AlignLayout::minimumSize() const
{
    return extent(true);
}

} // namespace ui
