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
#include <QStyleOptionProgressBar>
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

// The filled length of a bar span pixels long, and the run of values giving it.
int computeFilled(int minimum, int maximum, int value, qint64 span, int *sameLo, int *sameHi)
{
    const qint64 range = qint64(maximum) - minimum;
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
    explicit Private(ProgressBar *bar)
        : q(bar)
    {
    }

    ProgressBar *const q;
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    // What is drawn, or to be drawn: the filled length (device pixels for
    // the gradient, the style's logical pixels for the style's bar) and, for
    // the style's bar, which end the value is at (-1 the minimum, 1 the
    // maximum, 0 neither): styles draw those apart from the length (Fusion
    // shows a sliver from the first value past the minimum, and rounds the
    // full bar's end).
    int filled = 0;
    int end = -1;
    BarStyle barStyle = SystemStyle;

    // The device pixel ratio times 64 (0: look it up on next use). Looking it
    // up walks to the screen, which would dominate a run of value changes.
    int ratio64 = 0;
    // The width of the style's SE_ProgressBarContents (-1: ask on next use).
    int contents = -1;
    // Values known to give the current drawing (none when lo > hi): most
    // value changes then need no division at all (without it the progress
    // test ran about 70 more instructions per value, 1.85x).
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
        contents = -1;
        sameLo = 1;
        sameHi = 0;
    }

    // What QProgressBar gives the style, without text. An empty range is an
    // empty bar: (0, 0) would be the busy indicator, which animates, and
    // this bar draws nothing but progress.
    void initStyleOption(QStyleOptionProgressBar *option) const
    {
        option->initFrom(q);
        option->state |= QStyle::State_Horizontal;
        const bool empty = maximum <= minimum;
        option->minimum = empty ? 0 : minimum;
        option->maximum = empty ? 1 : maximum;
        option->progress = empty ? 0 : value;
        option->textVisible = false;
        option->textAlignment = Qt::AlignLeft;
        option->invertedAppearance = false;
        option->bottomToTop = false;
    }

    bool recompute(); // true when the drawing changed
    // Recomputes, and repaints at once when the drawing changed; false when
    // the bar is gone (an event filter of the paint deleted it).
    bool refill();
    void applyRange(int minimum, int maximum);
};

bool ProgressBar::Private::recompute()
{
    int length = 0;
    int atEnd = 0;
    if (barStyle == GradientStyle) {
        if (ratio64 == 0)
            ratio64 = qRound(q->devicePixelRatioF() * 64);
        const qint64 span = qint64(std::max(0, q->width() - 2)) * ratio64 / 64;
        length = computeFilled(minimum, maximum, value, span, &sameLo, &sameHi);
    } else {
        // The length as the style's CE_ProgressBarContents works it out: a
        // share of the contents rectangle's width, in whole logical pixels.
        if (contents < 0) {
            QStyleOptionProgressBar option;
            initStyleOption(&option);
            contents = q->style()->subElementRect(QStyle::SE_ProgressBarContents, &option, q).width();
        }
        length = computeFilled(minimum, maximum, value, contents, &sameLo, &sameHi);
        // Each end is a run of its own.
        if (value == minimum) {
            atEnd = -1;
            sameLo = sameHi = minimum;
        } else if (value == maximum) {
            atEnd = 1;
            sameLo = sameHi = maximum;
        } else {
            sameLo = std::max(sameLo, minimum + 1);
            sameHi = std::min(sameHi, maximum - 1);
        }
    }
    if (length == filled && atEnd == end)
        return false;
    filled = length;
    end = atEnd;
    return true;
}

bool ProgressBar::Private::refill()
{
    if (!recompute() || !q->isVisible())
        return true; // a hidden bar is painted with the current state when it shows
    const QPointer<ProgressBar> alive(q);
    q->repaint(); // at once, without waiting for the event loop
    if (!alive)
        return false;
    QAccessibleValueChangeEvent event(q, value); // screen readers announce progress
    QAccessible::updateAccessibility(&event);
    return true;
}

void ProgressBar::Private::applyRange(int newMinimum, int newMaximum)
{
    minimum = newMinimum;
    maximum = newMaximum;
    const int clamped = std::clamp(value, newMinimum, newMaximum);
    const bool moved = clamped != value;
    value = clamped;
    const QPointer<ProgressBar> alive(q);
    if (!refill()) // which finds the run of same-drawing values afresh
        return;
    const bool tellValue = moved && listened;
    Q_EMIT q->rangeChanged(newMinimum, newMaximum);
    // A listener may have changed the bar again, or deleted it.
    if (alive && tellValue)
        Q_EMIT alive->valueChanged(clamped);
}

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(this))
{
    InstallAccessibleFactory<progressFactory>();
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
    if (d->barStyle == GradientStyle)
        return d->filled;
    // The style draws in logical pixels.
    return qRound(d->filled * devicePixelRatioF());
}

ProgressBar::BarStyle ProgressBar::barStyle() const
{
    return d->barStyle;
}

void ProgressBar::setBarStyle(BarStyle style)
{
    if (style == d->barStyle)
        return;
    d->barStyle = style;
    // The gradient covers every pixel; a style may leave corners to the
    // parent's background, as it does for QProgressBar.
    setAttribute(Qt::WA_OpaquePaintEvent, style == GradientStyle);
    d->forget();
    d->recompute();
    updateGeometry();
    update();
}

QSize ProgressBar::sizeHint() const
{
    if (d->barStyle == GradientStyle)
        return QSize(150, std::max(15, fontMetrics().height()));
    // QProgressBar's: room for seven chunks and four digits, as the style sizes it.
    ensurePolished();
    QStyleOptionProgressBar option;
    d->initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const int chunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &option, this);
    const QSize size(std::max(9, chunk) * 7 + metrics.horizontalAdvance(QLatin1Char('0')) * 4, metrics.height() + 8);
    return style()->sizeFromContents(QStyle::CT_ProgressBar, &option, size, this);
}

QSize ProgressBar::minimumSizeHint() const
{
    if (d->barStyle == GradientStyle)
        return QSize(12, 8);
    return QSize(sizeHint().width(), fontMetrics().height() + 2);
}

void ProgressBar::setRange(int minimum, int maximum)
{
    maximum = std::max(minimum, maximum);
    if (minimum == d->minimum && maximum == d->maximum)
        return;
    d->applyRange(minimum, maximum);
}

void ProgressBar::setMinimum(int minimum)
{
    if (minimum != d->minimum)
        d->applyRange(minimum, std::max(d->maximum, minimum));
}

void ProgressBar::setMaximum(int maximum)
{
    if (maximum != d->maximum)
        d->applyRange(std::min(d->minimum, maximum), maximum);
}

void ProgressBar::setValue(int value)
{
    value = std::clamp(value, d->minimum, d->maximum);
    if (value == d->value)
        return;
    d->value = value;
    // Otherwise the drawing cannot have changed.
    if ((value < d->sameLo || value > d->sameHi) && !d->refill())
        return;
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

bool ProgressBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        d->forget();
        break;
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        // The style's contents rectangle may have moved.
        d->forget();
        d->recompute();
        update();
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
                    d->refill();
                });
        }
        d->forget();
        d->recompute(); // the show paints it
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
    d->contents = -1;
    d->recompute(); // a resize repaints anyway
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (d->barStyle == SystemStyle) {
        QStyleOptionProgressBar option;
        d->initStyleOption(&option);
        style()->drawControl(QStyle::CE_ProgressBar, &option, &p, this);
        return;
    }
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
