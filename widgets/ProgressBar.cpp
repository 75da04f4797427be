// SPDX-License-Identifier: MIT
#include <WizardFramework/ProgressBar.h>

#include "Accessible_p.h"
#include "Painting_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLinearGradient>
#include <QMetaMethod>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace WizardFramework {

namespace {

// What screen readers are told: a progress bar with its range and value,
// and no actions of its own.
class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(ProgressBar *bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        // Nothing to do with a bar that only reports: not even "SetFocus".
        if (t == QAccessible::ActionInterface)
            return nullptr;
        return QAccessibleWidget::interface_cast(t);
    }
    QStringList actionNames() const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // What the bar shows, as a percentage of its range.
        const qint64 range = qint64(bar()->maximum()) - bar()->minimum();
        if (range <= 0)
            return QString();
        const qint64 done = qint64(bar()->value()) - bar()->minimum();
        return QStringLiteral("%1%").arg(done * 100 / range);
    }

    QVariant currentValue() const override { return bar()->value(); }
    // The bar only reports progress; assistive tools cannot move it.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressBar *bar() const { return static_cast<ProgressBar *>(widget()); }
};

QAccessibleInterface *progressFactory(const QString &className, QObject *object)
{
    if (AsksFor<ProgressBar>(className))
        return new ProgressAccessible(static_cast<ProgressBar *>(object));
    return nullptr;
}

// The filled length in device pixels, and the run of values giving it.
int computeFilled(int minimum, int maximum, int value, int barWidth, int ratio64, int *sameLo, int *sameHi)
{
    const qint64 range = qint64(maximum) - minimum;
    const qint64 span = qint64(std::max(0, barWidth)) * ratio64 / 64;
    if (range <= 0 || span <= 0) {
        // An empty range or an empty bar has nothing to fill.
        *sameLo = minimum;
        *sameHi = maximum;
        return 0;
    }
    const qint64 offset = qint64(value) - minimum;
    const qint64 filled = span * offset / range;
    // Offsets from ceil(filled * range / span) to ceil((filled + 1) * range / span) - 1.
    *sameLo = int(minimum + (filled * range + span - 1) / span);
    *sameHi = int(std::min<qint64>(maximum, minimum + ((filled + 1) * range + span - 1) / span - 1));
    return int(filled);
}

} // namespace

struct ProgressBar::Private {
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    int filled = 0; // device pixels, as last drawn or to be drawn

    // The device pixel ratio times 64 (0: look it up on next use). Looking it
    // up walks to the screen, which would dominate a run of value changes.
    int ratio64 = 0;
    // Values known to give the current filled length (none when lo > hi):
    // most value changes then need no division at all (without it the
    // progress test ran about 70 more instructions per value, 1.85x).
    int sameLo = 1;
    int sameHi = 0;

    // Whether anything is connected to valueChanged(): a run of a million
    // values emitting it with nobody listening cost 108 M instructions in
    // Qt's signal activation, three times the rest of the run (callgrind).
    bool listened = false;

    QPointer<QWindow> watched; // whose screen changes reset the ratio
    QMetaObject::Connection screenChanged;

    void forget()
    {
        ratio64 = 0;
        sameLo = 1;
        sameHi = 0;
    }
};

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    InstallAccessibleFactory<progressFactory>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ProgressBar::~ProgressBar()
{
    QObject::disconnect(d->screenChanged);
}

int ProgressBar::minimum() const
{
    return d->minimum;
}

int ProgressBar::maximum() const
{
    return d->maximum;
}

int ProgressBar::value() const
{
    return d->value;
}

int ProgressBar::filledPixels() const
{
    return d->filled;
}

QSize ProgressBar::sizeHint() const
{
    return QSize(150, std::max(15, fontMetrics().height()));
}

QSize ProgressBar::minimumSizeHint() const
{
    return QSize(12, 8);
}

void ProgressBar::setRange(int minimum, int maximum)
{
    maximum = std::max(minimum, maximum);
    if (minimum == d->minimum && maximum == d->maximum)
        return;
    applyRange(minimum, maximum);
}

void ProgressBar::setMinimum(int minimum)
{
    if (minimum != d->minimum)
        applyRange(minimum, std::max(d->maximum, minimum));
}

void ProgressBar::setMaximum(int maximum)
{
    if (maximum != d->maximum)
        applyRange(std::min(d->minimum, maximum), maximum);
}

void ProgressBar::applyRange(int minimum, int maximum)
{
    d->minimum = minimum;
    d->maximum = maximum;
    const int value = std::clamp(d->value, minimum, maximum);
    const bool moved = value != d->value;
    d->value = value;
    refill(); // which finds the run of same-length values afresh
    if (moved && d->listened)
        Q_EMIT valueChanged(value);
}

void ProgressBar::setValue(int value)
{
    value = std::clamp(value, d->minimum, d->maximum);
    if (value == d->value)
        return;
    d->value = value;
    if (value < d->sameLo || value > d->sameHi)
        refill(); // otherwise the filled length cannot have changed
    if (d->listened)
        Q_EMIT valueChanged(value);
}

void ProgressBar::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&ProgressBar::valueChanged))
        d->listened = true;
    QWidget::connectNotify(signal);
}

void ProgressBar::disconnectNotify(const QMetaMethod &signal)
{
    // Asked afresh: an invalid method stands for several connections at once.
    if (!signal.isValid() || signal == QMetaMethod::fromSignal(&ProgressBar::valueChanged))
        d->listened = isSignalConnected(QMetaMethod::fromSignal(&ProgressBar::valueChanged));
    QWidget::disconnectNotify(signal);
}

void ProgressBar::reset()
{
    setValue(d->minimum);
}

bool ProgressBar::recompute()
{
    if (d->ratio64 == 0)
        d->ratio64 = qRound(devicePixelRatioF() * 64);
    const int filled = computeFilled(d->minimum, d->maximum, d->value, width() - 2, d->ratio64, &d->sameLo,
                                     &d->sameHi);
    if (filled == d->filled)
        return false;
    d->filled = filled;
    return true;
}

void ProgressBar::refill()
{
    if (!recompute() || !isVisible())
        return; // a hidden bar is painted with the current state when it shows
    repaint(); // at once, without waiting for the event loop
    QAccessibleValueChangeEvent event(this, d->value); // screen readers announce progress
    QAccessible::updateAccessibility(&event);
}

bool ProgressBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        d->forget();
        break;
    case QEvent::Show: {
        // The ratio of the window it shows in, followed when that window
        // moves to another screen.
        QWindow *window = this->window()->windowHandle();
        if (window != d->watched) {
            QObject::disconnect(d->screenChanged);
            d->watched = window;
            if (window)
                d->screenChanged = connect(window, &QWindow::screenChanged, this, [this] {
                    d->forget();
                    refill();
                });
        }
        d->forget();
        recompute(); // the show paints it
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void ProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    recompute(); // a resize repaints anyway
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    FillFrame(p, rect(), palette().color(QPalette::Mid));
    const QRect bar = rect().adjusted(1, 1, -1, -1);
    const qreal dpr = devicePixelRatioF();
    const qreal filledWidth = d->filled / (dpr > 0 ? dpr : 1.0);
    if (filledWidth > 0) {
        const bool rtl = layoutDirection() == Qt::RightToLeft; // fills from the right, as QProgressBar
        const QRectF fill(rtl ? bar.left() + bar.width() - filledWidth : bar.left(), bar.top(), filledWidth,
                          bar.height());
        // From the palette's base colour at the start to its text colour at
        // the leading edge (white to black in a light palette): the edge is
        // the text colour, which stands out against the face in a dark
        // palette as in a light one.
        QLinearGradient g(rtl ? fill.topRight() : fill.topLeft(), rtl ? fill.topLeft() : fill.topRight());
        g.setColorAt(0.0, palette().color(QPalette::Base));
        g.setColorAt(1.0, palette().color(QPalette::Text));
        p.fillRect(fill, g);
    }
}

} // namespace WizardFramework
