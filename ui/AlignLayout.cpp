// SPDX-License-Identifier: MIT
#include "AlignLayout_p.h"

#include <QStyle>

#include <algorithm>
#include <typeinfo>

namespace WizardFramework::ui {
namespace {

// One axis: where a designed span goes when the frame it was designed in,
// from designFrom and designLen long, is now from from and len long. An
// anchored edge keeps its distance to that edge of the frame; both stretch
// the span; none keeps the centre at the same fraction of the frame.
int anchoredOffset(int pos, int size, int designFrom, int designLen, int from, int len, bool nearEdge,
                   bool farEdge, int *outSize)
{
    *outSize = size;
    const int nearPos = pos + (from - designFrom);
    if (nearEdge && farEdge) {
        *outSize = std::max(0, size + (len - designLen));
        return nearPos;
    }
    if (farEdge)
        return nearPos + (len - designLen);
    if (nearEdge || designLen <= 0)
        return nearPos;
    const double centre = (pos - designFrom + size / 2.0) / designLen;
    return from + static_cast<int>(centre * len - size / 2.0 + 0.5);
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

// No margins and no spacing of its own, and it never sizes its host: sizes
// are the designer's.
AlignLayout::AlignLayout(QWidget *host)
    : QLayout(host)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout()
{
    for (const Entry &e : std::as_const(FEntries))
        delete e.item;
}

void AlignLayout::adopt(QWidget *w, const ControlFactsPrivate *facts)
{
    if (indexOf(w) >= 0)
        return;
    // Usually the newest control; a docked form may be older than its host.
    // Other items keep their places among the controls.
    int at = count();
    while (at > 0 && (!FEntries.at(at - 1).facts || FEntries.at(at - 1).facts->serial > facts->serial))
        --at;
    while (at < count() && !FEntries.at(at).facts)
        ++at;
    // Not addWidget(), which would schedule a show of the widget.
    FEntries.insert(at, {new PlacedItem(w), facts, QRect()});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem *item)
{
    if (!item)
        return;
    QWidget *w = item->widget();
    // A control of the layer handed over as a plain widget keeps its facts.
    if (const ControlFactsPrivate *f = w ? FactsAccess::of(w) : nullptr;
        f && f->serial && w->parentWidget() == parentWidget()) {
        delete item;
        adopt(w, f);
        return;
    }
    QRect own;
    if (w) {
        if (w->testAttribute(Qt::WA_Resized) || w->testAttribute(Qt::WA_Moved))
            own = QRect(w->pos(), w->testAttribute(Qt::WA_Resized) ? w->size() : item->sizeHint());
    } else if (QLayout *nested = item->layout()) {
        // As a box layout's addLayout(): its widgets become the host's.
        if (!nested->parent())
            addChildLayout(nested);
        own = nested->geometry();
    } else {
        own = item->geometry();
    }
    FEntries.append({item, nullptr, own});
    invalidate();
}

QLayoutItem *AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < FEntries.size() ? FEntries.at(index).item : nullptr;
}

QLayoutItem *AlignLayout::takeAt(int index)
{
    return index >= 0 && index < FEntries.size() ? FEntries.takeAt(index).item : nullptr;
}

QList<QWidget *> AlignLayout::controls() const
{
    QList<QWidget *> out;
    out.reserve(FEntries.size());
    for (const Entry &e : FEntries)
        if (e.facts)
            out << e.item->widget();
    return out;
}

QRect AlignLayout::frame() const
{
    const QWidget *host = parentWidget();
    return host ? host->contentsRect().marginsRemoved(contentsMargins()) : QRect();
}

QRect AlignLayout::visualRect(const QRect &r) const
{
    const QWidget *host = parentWidget();
    return host && host->layoutDirection() == Qt::RightToLeft ? QStyle::visualRect(Qt::RightToLeft, frame(), r)
                                                              : r;
}

void AlignLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QWidget *host = parentWidget();
    if (!host)
        return;
    const QRect box = contentsRect(); // the frame of reference
    // Everything is worked out left to right, then mirrored when the host
    // lays out right to left: the edges and the anchors swap sides.
    const Qt::LayoutDirection dir = host->layoutDirection();
    const auto place = [&](QLayoutItem *item, const QRect &r) {
        item->setGeometry(dir == Qt::RightToLeft ? QStyle::visualRect(dir, box, r) : r);
    };
    QRect area = box;
    // Edges first, in the platform's order, then the client filler.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight}) {
        for (const Entry &e : std::as_const(FEntries)) {
            if (!e.facts || e.facts->align != pass || e.item->isEmpty())
                continue;
            const QSize s = e.item->widget()->size();
            switch (pass) {
            case alTop:
                place(e.item, QRect(area.left(), area.top(), area.width(), s.height()));
                area.setTop(area.top() + s.height());
                break;
            case alBottom:
                place(e.item, QRect(area.left(), area.bottom() + 1 - s.height(), area.width(), s.height()));
                area.setBottom(area.bottom() - s.height());
                break;
            case alLeft:
                place(e.item, QRect(area.left(), area.top(), s.width(), area.height()));
                area.setLeft(area.left() + s.width());
                break;
            case alRight:
                place(e.item, QRect(area.right() + 1 - s.width(), area.top(), s.width(), area.height()));
                area.setRight(area.right() - s.width());
                break;
            default:
                break;
            }
        }
    }
    const QRect client = area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0));
    for (const Entry &e : std::as_const(FEntries)) {
        if (!e.facts) {
            // Not a control of the layer: unaligned, at its own rectangle.
            place(e.item, e.own.isValid() ? e.own : QRect(box.topLeft(), e.item->sizeHint()));
            continue;
        }
        const ControlFactsPrivate &f = *e.facts;
        if (e.item->isEmpty())
            continue;
        if (f.align == alClient) {
            place(e.item, client);
            continue;
        }
        if (f.align != alNone || !f.hasDesignRect)
            continue;
        const QRect &d = f.designRect;
        const QRect &df = f.designFrame;
        int w = 0, h = 0;
        const int x = anchoredOffset(d.left(), d.width(), df.left(), df.width(), box.left(), box.width(),
                                     f.anchors & akLeft, f.anchors & akRight, &w);
        const int y = anchoredOffset(d.top(), d.height(), df.top(), df.height(), box.top(), box.height(),
                                     f.anchors & akTop, f.anchors & akBottom, &h);
        place(e.item, QRect(x, y, w, h));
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
    for (const Entry &e : FEntries) {
        if (!e.facts) {
            if (!minimum && !e.item->isEmpty()) {
                const QRect r = e.own.isValid() ? e.own : QRect(frame().topLeft(), e.item->sizeHint());
                anchored = anchored.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
            }
            continue;
        }
        if (e.item->isEmpty())
            continue;
        const ControlFactsPrivate &f = *e.facts;
        const QSize s = minimum ? e.item->minimumSize() : e.item->sizeHint();
        const QSize own = e.item->widget()->size();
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
    const QMargins m = contentsMargins();
    return aligned.expandedTo(anchored).grownBy(m);
}

QSize AlignLayout::sizeHint() const
{
    return extent(false);
}

QSize AlignLayout::minimumSize() const
{
    return extent(true);
}

} // namespace WizardFramework::ui
