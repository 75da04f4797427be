// SPDX-License-Identifier: MIT
#include "JvControls.h"

#include <QAccessible>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace ui {

// ---------------------------------------------------------------- TJvImage

struct TJvImage::Private {
    QIcon picture;
    bool stretch = true;
};

TJvImage::TJvImage(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    ui::Register(this);
}

void TJvImage::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    VisibilityChanged(this);
}

TJvImage::~TJvImage() = default;

void TJvImage::Picture(const QString &fileName)
{
    Picture(QIcon(fileName));
}

void TJvImage::Picture(const QIcon &picture)
{
    d->picture = picture;
    update();
}

namespace {
// The picture's own size: the largest entry at one device pixel per pixel.
QSize naturalSize(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize() : *std::max_element(sizes.cbegin(), sizes.cend(), [](QSize a, QSize b) {
        return a.width() * a.height() < b.width() * b.height();
    });
}
} // namespace

QImage TJvImage::Picture() const
{
    const QSize natural = naturalSize(d->picture);
    return natural.isEmpty() ? QImage() : d->picture.pixmap(natural, 1.0).toImage();
}

void TJvImage::Stretch(bool stretch)
{
    if (stretch == d->stretch)
        return;
    d->stretch = stretch;
    update();
}

void TJvImage::paintEvent(QPaintEvent *)
{
    const QSize natural = naturalSize(d->picture);
    if (natural.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    // The detailed picture on screens finer than one device pixel per pixel.
    const QPixmap source = d->picture.pixmap(natural, dpr);
    QPainter p(this);
    if (!d->stretch) {
        p.drawPixmap(QPoint(0, 0), source);
        return;
    }
    // Smooth scaling costs more than painting the rest of the window, so the
    // scaled picture is kept in Qt's pixmap cache, shared by every banner of
    // the same picture, size and ratio.
    const QString key = QStringLiteral("ui::TJvImage %1 %2x%3 %4")
                            .arg(source.cacheKey())
                            .arg(width())
                            .arg(height())
                            .arg(dpr);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        QImage img(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter ip(&img);
        ip.setRenderHint(QPainter::SmoothPixmapTransform);
        ip.drawPixmap(rect(), source);
        ip.end();
        scaled = QPixmap::fromImage(std::move(img));
        QPixmapCache::insert(key, scaled);
    }
    p.drawPixmap(0, 0, scaled);
}

// ---------------------------------------------------------------- TJvSpecialProgress

struct TJvSpecialProgress::Private {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int filled = 0; // device pixels, as last drawn or to be drawn
    bool solid = false;
    bool textCentered = false;
    QString caption;

    // The device pixel ratio times 64 (0: look it up on next use). Looking it
    // up walks to the screen, which would dominate a run of position changes.
    int ratio64 = 0;
    // Positions known to give the current filled length (none when lo > hi):
    // most position changes then need no division at all (without it the
    // progress test ran about 70 more instructions per position, 1.85x).
    int sameLo = 1;
    int sameHi = 0;

    QPointer<QWindow> watched; // whose screen changes reset the ratio
    QMetaObject::Connection screenChanged;

    void forget()
    {
        ratio64 = 0;
        sameLo = 1;
        sameHi = 0;
    }
};

TJvSpecialProgress::TJvSpecialProgress(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    ui::Register(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TJvSpecialProgress::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    VisibilityChanged(this);
}

TJvSpecialProgress::~TJvSpecialProgress()
{
    QObject::disconnect(d->screenChanged);
}

int TJvSpecialProgress::Minimum() const
{
    return d->minimum;
}

int TJvSpecialProgress::Maximum() const
{
    return d->maximum;
}

int TJvSpecialProgress::Position() const
{
    return d->position;
}

bool TJvSpecialProgress::Solid() const
{
    return d->solid;
}

QString TJvSpecialProgress::Caption() const
{
    return d->caption;
}

int TJvSpecialProgress::FilledPixels() const
{
    return d->filled;
}

void TJvSpecialProgress::Minimum(int value)
{
    if (value != d->minimum)
        SetRange(value, std::max(d->maximum, value));
}

void TJvSpecialProgress::Maximum(int value)
{
    if (value != d->maximum)
        SetRange(std::min(d->minimum, value), value);
}

void TJvSpecialProgress::SetRange(int minimum, int maximum)
{
    d->minimum = minimum;
    d->maximum = maximum;
    d->position = std::clamp(d->position, minimum, maximum);
    Refill(); // which finds the run of same-length positions afresh
}

void TJvSpecialProgress::Position(int value)
{
    value = std::clamp(value, d->minimum, d->maximum);
    if (value == d->position)
        return;
    d->position = value;
    if (value >= d->sameLo && value <= d->sameHi)
        return; // the filled length cannot have changed
    Refill();
}

void TJvSpecialProgress::Solid(bool solid)
{
    if (solid == d->solid)
        return;
    d->solid = solid;
    update();
}

void TJvSpecialProgress::TextCentered(bool centred)
{
    d->textCentered = centred; // no text is drawn; kept for the setting's sake
}

void TJvSpecialProgress::Caption(const QString &caption)
{
    d->caption = caption;
}

namespace {
// The filled length in device pixels, and the run of positions giving it.
int computeFilled(int minimum, int maximum, int position, int barWidth, int ratio64, int *sameLo,
                  int *sameHi)
{
    const qint64 range = qint64(maximum) - minimum;
    const qint64 span = qint64(std::max(0, barWidth)) * ratio64 / 64;
    if (range <= 0 || span <= 0) {
        // An empty range or an empty bar has nothing to fill.
        *sameLo = minimum;
        *sameHi = maximum;
        return 0;
    }
    const qint64 offset = qint64(position) - minimum;
    const qint64 filled = span * offset / range;
    // Offsets from ceil(filled * range / span) to ceil((filled + 1) * range / span) - 1.
    *sameLo = int(minimum + (filled * range + span - 1) / span);
    *sameHi = int(std::min<qint64>(maximum, minimum + ((filled + 1) * range + span - 1) / span - 1));
    return int(filled);
}
} // namespace

bool TJvSpecialProgress::Recompute()
{
    if (d->ratio64 == 0)
        d->ratio64 = qRound(devicePixelRatioF() * 64);
    const int filled = computeFilled(d->minimum, d->maximum, d->position, width() - 2, d->ratio64,
                                     &d->sameLo, &d->sameHi);
    if (filled == d->filled)
        return false;
    d->filled = filled;
    return true;
}

void TJvSpecialProgress::Refill()
{
    if (!Recompute() || !isVisible())
        return; // a hidden bar is painted with the current state when it shows
    repaint(); // at once, without waiting for the event loop
    QAccessibleValueChangeEvent event(this, d->position); // screen readers announce progress
    QAccessible::updateAccessibility(&event);
}

bool TJvSpecialProgress::event(QEvent *event)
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
                    Refill();
                });
        }
        d->forget();
        Recompute(); // the show paints it
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void TJvSpecialProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Recompute(); // a resize repaints anyway
}

void TJvSpecialProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    FillFrame(p, rect(), palette().color(QPalette::Mid));
    const QRect bar = rect().adjusted(1, 1, -1, -1);
    const qreal dpr = devicePixelRatioF();
    const qreal filledWidth = d->filled / (dpr > 0 ? dpr : 1.0);
    if (filledWidth > 0) {
        const QRectF fill(bar.left(), bar.top(), filledWidth, bar.height());
        // White at the left end shading to black at the leading edge.
        QLinearGradient g(fill.topLeft(), fill.topRight());
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(1.0, Qt::black);
        p.fillRect(fill, g);
    }
}

} // namespace ui
