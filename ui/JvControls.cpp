#include "JvControls.h"

#include <QAccessible>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>

TJvImage::TJvImage(QWidget *parent)
    : QWidget(parent)
{
    ui::Register(this);
}

void TJvImage::Picture(const QImage &image)
{
    FPicture = image;
    FPictureFile.clear();
    update();
}

namespace {
// Each file is decoded once per process; QImage shares its pixels.
struct Decoded {
    QImage normal;
    QImage detailed;
    bool detailedTried = false;
};
QHash<QString, Decoded> &decodedPictures()
{
    static QHash<QString, Decoded> decoded;
    return decoded;
}
} // namespace

void TJvImage::Picture(const QString &fileName)
{
    auto &decoded = decodedPictures();
    auto it = decoded.find(fileName);
    if (it == decoded.end())
        it = decoded.insert(fileName, Decoded{QImage(fileName), {}, false});
    FPicture = it->normal;
    FPictureFile = fileName;
    update();
}

const QImage &TJvImage::Detailed() const
{
    static const QImage none;
    if (FPictureFile.isEmpty())
        return none;
    Decoded &d = decodedPictures()[FPictureFile];
    if (!d.detailedTried) {
        // Only screens finer than one device pixel per logical pixel pay for it.
        d.detailedTried = true;
        const qsizetype dot = FPictureFile.lastIndexOf(QLatin1Char('.'));
        const bool hasSuffix = dot > FPictureFile.lastIndexOf(QLatin1Char('/'));
        d.detailed = QImage(hasSuffix ? FPictureFile.left(dot) + QLatin1String("@2x") + FPictureFile.mid(dot)
                                      : FPictureFile + QLatin1String("@2x"));
        d.detailed.setDevicePixelRatio(2); // drawn unstretched, it keeps the 1x size
    }
    return d.detailed;
}

const QImage &TJvImage::Best() const
{
    if (devicePixelRatioF() > 1.0) {
        const QImage &detailed = Detailed();
        if (!detailed.isNull())
            return detailed;
    }
    return FPicture;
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
    if (FStretch) {
        p.drawPixmap(0, 0, Stretched());
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPoint(0, 0), Best());
}

QPixmap TJvImage::Stretched() const
{
    const qreal dpr = devicePixelRatioF();
    // High-density screens get the detailed picture, not an enlarged bitmap.
    const QImage &picture = Best();
    // Repaints of the same picture at the same size reuse the pixmap at hand.
    if (picture.cacheKey() == FStretchedPicture && size() == FStretchedSize && dpr == FStretchedRatio)
        return FStretched;
    // Other controls showing the same picture at the same size share it.
    const QString key = QStringLiteral("TJvImage %1 %2x%3 %4")
                            .arg(picture.cacheKey())
                            .arg(width())
                            .arg(height())
                            .arg(dpr);
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        // Drawn exactly as it would be onto the window, then kept.
        QImage img(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture);
        p.end();
        pm = QPixmap::fromImage(std::move(img));
        QPixmapCache::insert(key, pm);
    }
    FStretched = pm;
    FStretchedPicture = picture.cacheKey();
    FStretchedSize = size();
    FStretchedRatio = dpr;
    return FStretched;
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
    ForgetSameRun();
    Update();
}

void TJvSpecialProgress::Maximum(int value)
{
    if (value == FMaximum)
        return;
    FMaximum = value;
    if (FMinimum > FMaximum)
        FMinimum = FMaximum;
    FPosition = std::clamp(FPosition, FMinimum, FMaximum);
    ForgetSameRun();
    Update();
}

void TJvSpecialProgress::Position(int value)
{
    value = std::clamp(value, FMinimum, FMaximum);
    if (value == FPosition)
        return;
    FPosition = value;
    if (value >= FSameLo && value <= FSameHi && width() == FSameWidth)
        return; // the filled length cannot have changed
    Update();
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
    FSameWidth = width();
    const qint64 range = qint64(FMaximum) - FMinimum;
    if (range <= 0) {
        FSameLo = FMinimum;
        FSameHi = FMaximum;
        return 0; // an empty range has nothing to fill
    }
    if (FRatio64 == 0)
        FRatio64 = qRound(devicePixelRatioF() * 64);
    const qint64 span = qint64(std::max(0, BarRect().width())) * FRatio64 / 64;
    const qint64 offset = qint64(FPosition) - FMinimum;
    const qint64 filled = span * offset / range;
    // The positions that give this same length: offsets from
    // ceil(filled * range / span) to ceil((filled + 1) * range / span) - 1.
    if (span <= 0) {
        FSameLo = FMinimum;
        FSameHi = FMaximum;
    } else {
        FSameLo = int(FMinimum + (filled * range + span - 1) / span);
        FSameHi = int(std::min<qint64>(FMaximum, FMinimum + ((filled + 1) * range + span - 1) / span - 1));
    }
    return int(filled);
}

void TJvSpecialProgress::ForgetSameRun() const
{
    FSameLo = 1;
    FSameHi = 0;
}

bool TJvSpecialProgress::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: // a change of ratio repaints the window
    case QEvent::ParentChange:
    case QEvent::ScreenChangeInternal:
        FRatio64 = 0;
        ForgetSameRun();
        break;
    case QEvent::Show:
        FRatio64 = 0;
        ForgetSameRun();
        FFilled = ComputeFilled(); // the ratio of the window it shows in
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TJvSpecialProgress::Update()
{
    const int filled = ComputeFilled();
    if (filled == FFilled)
        return;
    FFilled = filled;
    if (!isVisible())
        return; // painted with the current state when it shows
    repaint(); // at once, without waiting for the event loop
    QAccessibleValueChangeEvent event(this, FPosition); // screen readers announce progress
    QAccessible::updateAccessibility(&event);
}

void TJvSpecialProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FFilled = ComputeFilled();
}

void TJvSpecialProgress::paintEvent(QPaintEvent *)
{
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
