// SPDX-License-Identifier: MIT
// Not installed: the alignment layout that places a host's controls by their
// facts.
#pragma once

#include "ControlFacts_p.h"
#include "ItemListLayout_p.h"

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

namespace WizardFramework::ui {

// The layout every host of the layer's controls carries, in the manner of
// Qt's Border Layout example: each control is an item, kept in creation
// order. setGeometry() places the aligned items edge by edge in the
// platform's order (top, bottom, left, right, then the client filler) and
// the others by their anchors; hidden items are skipped. The frame of
// reference is the layout's rectangle (the host's contents less the
// layout's margins): anchors keep distances to its edges. Designed
// coordinates are left-to-right ones; when the host lays out right to left,
// everything is mirrored in the frame, so the edges and anchors swap sides.
//
// Any other item (a widget added with addWidget(), a spacer, a nested
// layout) is never taken for a control: it is unaligned, at the geometry it
// came with, else at its size hint in the frame's leading corner.
class AlignLayout final : public QLayout {
public:
    explicit AlignLayout(QWidget *host);
    ~AlignLayout() override;

    // Adds w in creation order; a control already held stays where it is.
    void adopt(QWidget *w, const ControlFactsPrivate *facts);
    QList<QWidget *> controls() const;

    // The frame of reference as the host is now, and a left-to-right
    // rectangle in it as it shows in the host's direction.
    QRect frame() const;
    QRect visualRect(const QRect &r) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(FEntries.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }

    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    struct Entry {
        QLayoutItem *item;
        const ControlFactsPrivate *facts; // nullptr for an item that is not a control of the layer
        QRect own; // such an item's own rectangle, left to right; invalid: its size hint
    };
    QSize extent(bool minimum) const;

    QList<Entry> FEntries;
};

// host's alignment layout, or nullptr when it carries none (or another kind).
AlignLayout *AlignLayoutOf(const QWidget *host);

// host's alignment layout, made on first need; nullptr for no host or a
// host that already lays out its children with a layout of another kind.
AlignLayout *EnsureAlignLayout(QWidget *host);

} // namespace WizardFramework::ui
