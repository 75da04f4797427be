// SPDX-License-Identifier: MIT
// Observes the paints of one widget from outside, as an event filter, so the
// widget's class needs no counter of its own: how many paint events it got
// and, at each, a value read from it (say, the filled length of a bar).
#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace testsupport {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget, std::function<int()> reader = {})
        : FWidget(widget)
        , FReader(std::move(reader))
    {
        widget->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        if (FWidget)
            FWidget->removeEventFilter(this);
    }
    PaintCounter(const PaintCounter &) = delete;
    PaintCounter &operator=(const PaintCounter &) = delete;

    quint64 count() const { return FCount; }
    // What the reader returned at each paint since the last clear().
    const QList<int> &values() const { return FValues; }
    void clear()
    {
        FCount = 0;
        FValues.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FWidget && event->type() == QEvent::Paint) {
            ++FCount;
            if (FReader)
                FValues << FReader();
        }
        return false;
    }

private:
    QPointer<QWidget> FWidget;
    std::function<int()> FReader;
    quint64 FCount = 0;
    QList<int> FValues;
};

} // namespace testsupport
