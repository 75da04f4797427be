// SPDX-License-Identifier: MIT
// Not installed: the alignment layout that places a host's controls by their
// facts.
#pragma once

#include "ControlFacts_p.h"
#include "ItemListLayout_p.h"

#include <QRect>
#include <QSize>

namespace ui {

// A control in its host's alignment layout, with the facts the layout places
// it by.
class ControlItem final : public PlacedItem {
public:
    ControlItem(QWidget *w, const ControlFactsPrivate *facts)
        : PlacedItem(w)
        , FFacts(facts)
    {
    }
    const ControlFactsPrivate &facts() const { return *FFacts; }

private:
    const ControlFactsPrivate *FFacts; // the control's own; it leaves the layout before they go
};

// The layout every host of the layer's controls carries, in the manner of
// Qt's Border Layout example: each control is an item, kept in creation
// order. setGeometry() places the aligned items edge by edge in the
// platform's order (top, bottom, left, right, then the client filler) and
// the others by their anchors; hidden items are skipped.
class AlignLayout final : public ItemListLayout {
public:
    using ItemListLayout::ItemListLayout;

    // Adds w in creation order; a control already held stays where it is.
    void adopt(QWidget *w, const ControlFactsPrivate *facts);
    QList<QWidget *> controls() const;

    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    QSize extent(bool minimum) const;
};

// host's alignment layout, or nullptr when it carries none (or another kind).
AlignLayout *AlignLayoutOf(const QWidget *host);

// host's alignment layout, made on first need; nullptr for no host or a
// host that already lays out its children with a layout of another kind.
AlignLayout *EnsureAlignLayout(QWidget *host);

} // namespace ui
