// SPDX-License-Identifier: MIT
// The banner of WizardFramework::Wizard: its texts show whole at every font
// and width, the picture keeps its shape and its logical size at every
// pixel ratio (CTest runs this at scales 1 and 2), and the texts read at a
// contrast of 4.5:1 or more in light and dark palettes, left to right and
// right to left.
#include "Contrast.h"
#include "ImageDiff.h"

#include "widgets/Banner_p.h"
#include "widgets/WizardBanner_p.h"

#include <WizardFramework/ImageView.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using WizardFramework::WizardBanner;

namespace {

const QString kShort = QStringLiteral("Enter your name.");
// Three lines and more at the usual width, a word longer than most.
const QString kLong = QStringLiteral(
    "Enter the name and address the account will be registered to, exactly as they appear on the "
    "documents you will send us afterwards; abbreviations make the registration take longer.");

// A window holding the banner on top of a page, as the wizard does.
struct Host {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    WizardBanner *banner = new WizardBanner;
    explicit Host(int width, const QString &title = QString(), const QString &description = kShort)
    {
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(banner);
        auto *page = new QWidget;
        page->setMinimumSize(200, 100);
        layout->addWidget(page, 1);
        banner->setPicture(WizardFramework::BannerPicture());
        banner->setTitle(title);
        banner->setDescription(description);
        window->resize(width, 300);
    }
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
};

QImage grabOf(QWidget *w)
{
    QImage img = w->grab().toImage();
    img.setDevicePixelRatio(1); // device pixels from here on
    return img;
}

QRect deviceRect(QWidget *w, QWidget *in)
{
    const QRect r(w->mapTo(in, QPoint(0, 0)), w->size());
    const qreal dpr = in->devicePixelRatioF();
    return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
}

// `picture` drawn over `face` (its edges are translucent) in `size`.
QImage over(const QImage &picture, const QColor &face, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(face);
    QPainter p(&out);
    p.drawImage(QPoint((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2), picture);
    p.end();
    return out;
}

// The picture scaled to cover `size` and cut evenly: how a person expects a
// banner to look when the window grows.
QImage coverOf(const QImage &picture, const QColor &face, QSize size)
{
    return over(picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation), face, size);
}

using testsupport::meanDiff;

// A style whose layout margins differ on every side and between the banner
// and its panel.
class BannerMarginStyle : public QProxyStyle {
public:
    static constexpr QMargins kBanner{11, 5, 17, 13};
    static constexpr QMargins kPanel{3, 7, 4, 2};
    const QWidget *banner = nullptr;
    const QWidget *panel = nullptr;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const QMargins *m = widget == banner ? &kBanner : widget == panel ? &kPanel : nullptr;
        if (m) {
            switch (metric) {
            case PM_LayoutLeftMargin:
                return m->left();
            case PM_LayoutTopMargin:
                return m->top();
            case PM_LayoutRightMargin:
                return m->right();
            case PM_LayoutBottomMargin:
                return m->bottom();
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QMargins styleMargins(const QWidget *widget)
{
    const QStyle *s = widget->style();
    return QMargins(s->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, widget),
                    s->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, widget),
                    s->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, widget),
                    s->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, widget));
}

} // namespace

class tst_WizardBanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QApplication::setFont(QFont());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void textsShowWholeAtEveryFontAndWidth_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        for (int points : {0, 16, 20})
            for (int width : {420, 640, 1000}) {
                const QByteArray row = (points ? QByteArray::number(points) + " pt" : QByteArray("default font"))
                                       + ", " + QByteArray::number(width) + " wide";
                QTest::newRow(row + ", short") << points << width << QString() << kShort;
                QTest::newRow(row + ", title and long") << points << width << QStringLiteral("Owner") << kLong;
            }
    }
    void textsShowWholeAtEveryFontAndWidth()
    {
        QFETCH(int, points);
        QFETCH(int, width);
        QFETCH(QString, title);
        QFETCH(QString, description);
        if (points) {
            QFont f = QApplication::font();
            f.setPointSize(points);
            QApplication::setFont(f);
        }
        Host host(width, title, description);
        QVERIFY(host.show());
        WizardBanner *banner = host.banner;
        QTRY_COMPARE(banner->height(), banner->heightForWidth(banner->width()));
        QCOMPARE(banner->width(), width);
        for (QLabel *label : {banner->titleLabel(), banner->descriptionLabel()}) {
            QCOMPARE(label->isVisibleTo(banner), !label->text().isEmpty());
            if (label->text().isEmpty())
                continue;
            // Every line: as tall as the text needs at the label's width,
            // and inside the banner.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1 of %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
            const QRect inBanner(label->mapTo(banner, QPoint(0, 0)), label->size());
            QVERIFY(banner->rect().contains(inBanner));
        }
        // The title stands above the description.
        if (!title.isEmpty())
            QVERIFY(banner->titleLabel()->geometry().bottom() < banner->descriptionLabel()->geometry().top());
    }

    // The panel stands inside the style's layout margins for the banner,
    // the texts inside its margins for the panel; a style set on a banner
    // on show moves them.
    void marginsAreTheStyles_data()
    {
        QTest::addColumn<bool>("ownStyle");
        QTest::addColumn<int>("width");
        QTest::newRow("the application's style") << false << 420;
        QTest::newRow("a style of its own") << true << 420;
        QTest::newRow("a style of its own, wider") << true << 640;
    }
    void marginsAreTheStyles()
    {
        QFETCH(bool, ownStyle);
        QFETCH(int, width);
        BannerMarginStyle style;
        Host host(width, QStringLiteral("Owner"), kLong);
        WizardBanner *banner = host.banner;
        style.banner = banner;
        style.panel = banner->panel();
        QVERIFY(host.show());
        if (ownStyle)
            banner->setStyle(&style);
        const QMargins outer = ownStyle ? BannerMarginStyle::kBanner : styleMargins(banner);
        const QMargins inner = ownStyle ? BannerMarginStyle::kPanel : styleMargins(banner->panel());
        QLabel *title = banner->titleLabel();
        QLabel *description = banner->descriptionLabel();
        // The texts' height at the width they have, 2 between them.
        const auto needed = [&] {
            const int texts = title->heightForWidth(title->width()) + 2
                              + description->heightForWidth(description->width());
            return std::max(outer.top() + inner.top() + texts + inner.bottom() + outer.bottom(),
                            banner->pictureView()->sizeHint().height());
        };
        QTRY_COMPARE(title->width(), banner->panel()->width() - inner.left() - inner.right());
        QTRY_COMPARE(banner->height(), needed());
        QVERIFY(banner->height() > banner->pictureView()->sizeHint().height()); // the texts decide it here
        const QRect panel = banner->panel()->geometry();
        QCOMPARE(panel.top(), outer.top());
        QCOMPARE(panel.bottom(), banner->height() - 1 - outer.bottom());
        QCOMPARE(panel.right(), banner->width() - 1 - outer.right());
        QCOMPARE(panel.width(), (banner->width() - outer.left() - outer.right()) * 2 / 3);
        QCOMPARE(title->geometry().topLeft(), QPoint(inner.left(), inner.top()));
        QCOMPARE(title->geometry().right(), panel.width() - 1 - inner.right());
        QCOMPARE(description->geometry().bottom(), panel.height() - 1 - inner.bottom());
        banner->setStyle(nullptr); // before the proxy goes
    }

    // The library's resources lie under its own prefix, none at a path an
    // application may use for its own.
    void resourcesHaveTheLibrarysPrefix()
    {
        WizardFramework::BannerPicture(); // a static library links them in here
        for (const char *file : {":/wizardframework/banner.png", ":/wizardframework/banner@2x.png"})
            QVERIFY2(QFile::exists(QLatin1String(file)), file);
        QVERIFY(!QDir(QStringLiteral(":/wizard")).exists());
        QVERIFY(!QFile::exists(QStringLiteral(":/banner.png")));
    }

    void heightFollowsTheWidth()
    {
        Host host(1000, QStringLiteral("Owner"), kLong);
        QVERIFY(host.show());
        const int wide = host.banner->height();
        host.window->resize(420, 300);
        QTRY_COMPARE(host.banner->width(), 420);
        QTRY_VERIFY(host.banner->height() > wide); // more lines, more room
        host.window->resize(1000, 300);
        QTRY_COMPARE(host.banner->height(), wide); // and back
    }

    // The picture's size is logical: the banner is as tall at a pixel ratio
    // of 2 as at 1 (it was twice as tall), drawn from the detailed picture.
    void logicalSizeIsTheSameAtEveryScale()
    {
        const QSize file = QImage(QStringLiteral(":/wizardframework/banner.png")).size(); // the 1x picture
        QCOMPARE(file, QSize(750, 81));
        WizardFramework::ImageView view;
        view.setPicture(WizardFramework::BannerPicture());
        QCOMPARE(view.sizeHint(), file);
        QCOMPARE(view.picture().size(), file);

        Host host(640);
        QVERIFY(host.show());
        QTRY_COMPARE(host.banner->height(), file.height());
        QCOMPARE(host.banner->pictureView()->geometry(), host.banner->rect());
    }

    // Made wider or taller than the picture, the banner shows it in its own
    // shape, cut evenly, not stretched out of shape.
    void pictureKeepsItsShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("maximised") << QSize(1900, 81);
        QTest::newRow("tall text") << QSize(500, 200);
    }
    void pictureKeepsItsShape()
    {
        QFETCH(QSize, size);
        WizardFramework::ImageView view;
        view.setPicture(WizardFramework::BannerPicture());
        view.setStretched(true);
        view.setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage shown = grabOf(&view);
        // The picture at the screen's ratio (the @2x file at 2), in device pixels.
        QImage detail = WizardFramework::BannerPicture().pixmap(view.sizeHint(), view.devicePixelRatioF()).toImage();
        QCOMPARE(detail.size(), view.sizeHint() * view.devicePixelRatioF());
        detail.setDevicePixelRatio(1);
        const QColor face = view.palette().color(QPalette::Window);
        const double toCover = meanDiff(shown, coverOf(detail, face, shown.size()));
        const double toStretched = meanDiff(
            shown, over(detail.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), face, shown.size()));
        qInfo("%.2f from the picture in shape, %.2f from it stretched", toCover, toStretched);
        QVERIFY(toCover < 2.0);
        QVERIFY(toStretched > 2 * toCover + 2.0);
    }

    void textIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("width");
        for (int width : {500, 900}) {
            const QByteArray w = ", " + QByteArray::number(width) + " wide";
            QTest::newRow("light" + w) << false << false << width;
            QTest::newRow("dark" + w) << true << false << width;
            QTest::newRow("light, right to left" + w) << false << true << width;
            QTest::newRow("dark, right to left" + w) << true << true << width;
        }
    }
    void textIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(bool, rightToLeft);
        QFETCH(int, width);
        Host host(width, QStringLiteral("Owner"), kLong);
        if (dark)
            host.window->setPalette(testsupport::darkPalette());
        host.window->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QVERIFY(host.show());
        WizardBanner *banner = host.banner;
        QTRY_COMPARE(banner->height(), banner->heightForWidth(banner->width()));

        const QImage withText = grabOf(banner);
        // What is behind the texts: the same banner with them drawn in no colour.
        const auto setTextColour = [&](const QColor &c) {
            for (QLabel *label : {banner->titleLabel(), banner->descriptionLabel()}) {
                QPalette p = label->palette();
                p.setColor(QPalette::WindowText, c);
                label->setPalette(p);
            }
        };
        const QColor colour = banner->descriptionLabel()->palette().color(QPalette::WindowText);
        setTextColour(Qt::transparent);
        const QImage behind = grabOf(banner);
        setTextColour(colour);

        for (QLabel *label : {banner->titleLabel(), banner->descriptionLabel()}) {
            QColor text;
            const double lowest = testsupport::lowestTextContrast(withText, behind, deviceRect(label, banner), &text);
            qInfo("%s: %s at %.1f:1 or more", qPrintable(label == banner->titleLabel() ? "title" : "description"),
                  qPrintable(text.name()), lowest);
            QVERIFY2(lowest >= 4.5, qPrintable(QString::number(lowest)));
        }
        // The panel moves to the other side right to left, and the picture
        // still shows beside it.
        const QRect panel = banner->panel()->geometry();
        if (rightToLeft)
            QVERIFY(panel.right() < banner->width() * 3 / 4 && panel.left() < banner->width() / 4);
        else
            QVERIFY(panel.left() > banner->width() / 4 && panel.right() > banner->width() * 3 / 4);
    }
};

QTEST_MAIN(tst_WizardBanner)
#include "tst_wizard_banner.moc"
