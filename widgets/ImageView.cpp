// SPDX-License-Identifier: MIT
#include <WizardFramework/ImageView.h>

#include "Accessible_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace WizardFramework {

namespace {

QAccessibleInterface *pictureFactory(const QString &className, QObject *object)
{
    if (AsksFor<ImageView>(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

// The picture's own size in logical pixels: its smallest entry. The larger
// ones are the same picture in more detail for finer screens (Qt adds the
// "@2x" file only where a screen has a pixel ratio above 1), so taking the
// largest made the banner twice as tall on those screens.
QSize naturalSize(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize() : *std::min_element(sizes.cbegin(), sizes.cend(), [](QSize a, QSize b) {
        return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
    });
}

} // namespace

struct ImageView::Private {
    QIcon picture;
    bool stretch = true;
    Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio;
};

ImageView::ImageView(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    InstallAccessibleFactory<pictureFactory>();
}

ImageView::~ImageView() = default;

void ImageView::setPicture(const QString &fileName)
{
    setPicture(QIcon(fileName));
}

void ImageView::setPicture(const QIcon &picture)
{
    d->picture = picture;
    updateGeometry();
    update();
}

QImage ImageView::picture() const
{
    const QSize natural = naturalSize(d->picture);
    return natural.isEmpty() ? QImage() : d->picture.pixmap(natural, 1.0).toImage();
}

void ImageView::setStretched(bool stretch)
{
    if (stretch == d->stretch)
        return;
    d->stretch = stretch;
    update();
}

bool ImageView::isStretched() const
{
    return d->stretch;
}

void ImageView::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (mode == d->aspect)
        return;
    d->aspect = mode;
    update();
}

Qt::AspectRatioMode ImageView::aspectRatioMode() const
{
    return d->aspect;
}

QSize ImageView::sizeHint() const
{
    const QSize natural = naturalSize(d->picture);
    return natural.isEmpty() ? QWidget::sizeHint() : natural;
}

void ImageView::paintEvent(QPaintEvent *)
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
    const QString key = QStringLiteral("WizardFramework::ImageView %1 %2x%3 %4 %5")
                            .arg(source.cacheKey())
                            .arg(width())
                            .arg(height())
                            .arg(dpr)
                            .arg(int(d->aspect));
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        QImage img(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter ip(&img);
        ip.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture's shape kept: fitted inside, or covering the widget
        // with the overflow cut off evenly on both sides.
        QRectF target = rect();
        if (d->aspect != Qt::IgnoreAspectRatio) {
            const QSizeF fitted = QSizeF(natural).scaled(QSizeF(size()), d->aspect);
            target = QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        }
        ip.drawPixmap(target, source, QRectF(source.rect()));
        ip.end();
        scaled = QPixmap::fromImage(std::move(img));
        QPixmapCache::insert(key, scaled);
    }
    p.drawPixmap(0, 0, scaled);
}

} // namespace WizardFramework
