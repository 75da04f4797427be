// SPDX-License-Identifier: MIT
// Not installed: the base the layer's own layouts share.
#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

namespace ui {

// A plain list of items with no margins and no spacing that never sizes its
// host (sizes are the designer's). Subclasses place the items in
// setGeometry(). Items are added with addItem(), not addWidget(), which would
// schedule a show of the widget.
class ItemListLayout : public QLayout {
public:
    explicit ItemListLayout(QWidget *host)
        : QLayout(host)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }
    ~ItemListLayout() override { qDeleteAll(FItems); }

    void addItem(QLayoutItem *item) override { FItems.append(item); }
    int count() const override { return int(FItems.size()); }
    QLayoutItem *itemAt(int index) const override { return FItems.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override { return QSize(0, 0); }
    QSize sizeHint() const override
    {
        const QWidget *host = parentWidget();
        return host ? host->size() : QSize(0, 0);
    }

protected:
    const QList<QLayoutItem *> &items() const { return FItems; }

private:
    QList<QLayoutItem *> FItems;
};

} // namespace ui
