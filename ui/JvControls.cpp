#include "JvControls.h"

#include <QLinearGradient>
#include <QPainter>

TJvImage::TJvImage(QWidget *parent)
    : QWidget(parent)
{
    ui::Register(this);
}

void TJvImage::Picture(const QImage &image)
{
    FPicture = image;
    update();
}

void TJvImage::Stretch(bool stretch)
{
    if (stretch == FStretch)
        return;
    FStretch = stretch;
    update();
}

void TJvImage::paintEvent(QPaintEvent *)
{
    if (FPicture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FStretch)
        p.drawImage(rect(), FPicture);
    else
        p.drawImage(QPoint(0, 0), FPicture);
}

TJvSpecialProgress::TJvSpecialProgress(QWidget *parent)
    : QWidget(parent)
{
    ui::Register(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TJvSpecialProgress::Minimum(int value)
{
    if (value == FMinimum)
        return;
    FMinimum = value;
    if (FMaximum < FMinimum)
        FMaximum = FMinimum;
    FPosition = std::clamp(FPosition, FMinimum, FMaximum);
    Update(true);
}

void TJvSpecialProgress::Maximum(int value)
{
    if (value == FMaximum)
        return;
    FMaximum = value;
    if (FMinimum > FMaximum)
        FMinimum = FMaximum;
    FPosition = std::clamp(FPosition, FMinimum, FMaximum);
    Update(true);
}

void TJvSpecialProgress::Position(int value)
{
    value = std::clamp(value, FMinimum, FMaximum);
    if (value == FPosition)
        return;
    FPosition = value;
    Update(true);
}

void TJvSpecialProgress::Solid(bool solid)
{
    FSolid = solid;
    update();
}

void TJvSpecialProgress::TextCentered(bool centred)
{
    FTextCentered = centred;
    update();
}

void TJvSpecialProgress::TextOption(bool drawText)
{
    FDrawText = drawText;
    update();
}

void TJvSpecialProgress::Caption(const QString &caption)
{
    FCaption = caption;
    if (FDrawText)
        update();
}

QRect TJvSpecialProgress::BarRect() const
{
    return rect().adjusted(1, 1, -1, -1);
}

int TJvSpecialProgress::ComputeFilled() const
{
    const qint64 range = qint64(FMaximum) - FMinimum;
    if (range <= 0)
        return 0; // an empty range has nothing to fill
    const qint64 span = qint64(std::max(0, BarRect().width())) * qRound(devicePixelRatioF() * 64) / 64;
    return int(span * (qint64(FPosition) - FMinimum) / range);
}

void TJvSpecialProgress::Update(bool immediate)
{
    const int filled = ComputeFilled();
    if (filled == FFilled)
        return;
    FFilled = filled;
    if (!isVisible())
        return; // painted with the current state when it shows
    if (immediate)
        repaint();
    else
        update();
}

void TJvSpecialProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FFilled = ComputeFilled();
}

void TJvSpecialProgress::paintEvent(QPaintEvent *)
{
    ++FPaints;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect bar = BarRect();
    const qreal dpr = devicePixelRatioF();
    const qreal filledWidth = FFilled / (dpr > 0 ? dpr : 1.0);
    if (filledWidth > 0) {
        const QRectF fill(bar.left(), bar.top(), filledWidth, bar.height());
        // White at the left end shading to black at the leading edge.
        QLinearGradient g(fill.topLeft(), fill.topRight());
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(1.0, Qt::black);
        p.fillRect(fill, g);
    }
    if (FDrawText && !FCaption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(bar, (FTextCentered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter), FCaption);
    }
}
