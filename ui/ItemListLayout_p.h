// SPDX-License-Identifier: MIT
// Not installed: what the layer's own layouts share: placing a widget and
// running its layout at once, and the item the alignment layout holds a
// control by.
#pragma once

#include <QLayout>
#include <QWidget>

namespace WizardFramework::ui {

// Runs host's layout now. Qt holds a hidden widget's resize event back until
// it is shown, and its layout waits with it; the layer's hosts follow a new
// size, or new facts of their controls, at once.
inline void LayOutNow(QWidget *host)
{
    if (QLayout *l = host ? host->layout() : nullptr) {
        l->invalidate();
        l->activate();
    }
}

// Puts w at r and, when that resized a widget not on screen, runs its own
// layout now.
inline void SetGeometryAndLayOut(QWidget *w, const QRect &r)
{
    const QSize before = w->size();
    w->setGeometry(r);
    if (w->size() != before && !w->testAttribute(Qt::WA_WState_Visible))
        LayOutNow(w);
}

// An item placed exactly at the rectangle its layout works out: the
// designer's sizes win over size policies, size hints and the style's
// layout-item margins, which QWidgetItem would apply.
class PlacedItem : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;

    void setGeometry(const QRect &r) override
    {
        if (!isEmpty() && widget()->geometry() != r)
            SetGeometryAndLayOut(widget(), r);
    }
    // A host wants what its layout wants; any other control its own size.
    QSize sizeHint() const override
    {
        const QLayout *l = widget()->layout();
        return l ? l->totalSizeHint() : widget()->size();
    }
    QSize minimumSize() const override
    {
        const QLayout *l = widget()->layout();
        return l ? l->totalMinimumSize() : QSize(0, 0);
    }
    QSize maximumSize() const override { return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return false; }
};

} // namespace WizardFramework::ui
