// SPDX-License-Identifier: MIT
// No caption or label of any window is clipped at its designed size, with
// the fonts that stand in for "MS Sans Serif": every text fits the area its
// control draws it in, and every control lies inside its parent.
#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include "LauncherFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

// One caption that does not fit: which control, what is needed, what it has.
struct Clipped {
    QString control;
    QString caption;
    QSize needed;
    QSize available;
};

QString describe(const QList<Clipped> &all)
{
    QStringList lines;
    for (const Clipped &c : all)
        lines << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                     .arg(c.control, c.caption)
                     .arg(c.needed.width())
                     .arg(c.needed.height())
                     .arg(c.available.width())
                     .arg(c.available.height());
    return lines.join(QLatin1Char('\n'));
}

QString nameOf(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') +
           QString::fromLatin1(w->window()->metaObject()->className());
}

// The area w draws its caption in and the size the caption needs there.
bool captionArea(QWidget *w, QString *caption, QRect *area, QSize *needed)
{
    const QFontMetrics fm(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        *caption = label->text();
        *area = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Word-wrapped text has the label's width to break in.
        const QRect bounds = label->wordWrap() ? QRect(0, 0, area->width(), 100000) : QRect(0, 0, 100000, 100000);
        *needed = fm.boundingRect(bounds, flags, *caption).size();
        return true;
    }
    if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = radio->text();
        *caption = radio->text();
        *area = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        *needed = fm.size(Qt::TextShowMnemonic, *caption);
        return true;
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        *caption = button->text();
        *area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        *needed = fm.size(Qt::TextShowMnemonic, *caption);
        return true;
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = group->alignment();
        *caption = group->title();
        // The style sizes the title to its text, then the box cuts it.
        *area = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group)
                    .intersected(group->rect());
        *needed = fm.size(Qt::TextShowMnemonic, *caption);
        return true;
    }
    return false;
}

// Pixels nearer the text colour than the background colour: the glyphs.
int inkOf(QWidget *w)
{
    const QColor text = w->palette().color(w->foregroundRole());
    const QColor back = w->palette().color(w->backgroundRole());
    const auto distance = [](QRgb p, const QColor &c) {
        return std::max({std::abs(qRed(p) - c.red()), std::abs(qGreen(p) - c.green()),
                         std::abs(qBlue(p) - c.blue())});
    };
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int toBack = distance(row[x], back);
            ink += toBack > 8 && distance(row[x], text) < toBack;
        }
    }
    return ink;
}

// The screenshot check: drawn with room to spare (more height only, where
// words wrap), the control shows no more of its caption than at its size.
bool showsAllInk(QWidget *w, int *atSize, int *withRoom)
{
    // Disabled text is too near the frames' grey to tell apart: measure it
    // enabled, which draws the caption in the same place.
    QWidget *disabled = nullptr;
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->isEnabled() && (!p->parentWidget() || p->parentWidget()->isEnabled()))
            disabled = p;
    if (disabled)
        disabled->setEnabled(true);
    const QSize size = w->size();
    const auto *label = qobject_cast<QLabel *>(w);
    *atSize = inkOf(w);
    w->resize(size + QSize(label && label->wordWrap() ? 0 : 80, 40));
    *withRoom = inkOf(w);
    w->resize(size);
    if (disabled)
        disabled->setEnabled(false);
    // Moved by half a pixel when centred, glyphs gain or lose an edge pixel.
    return *withRoom <= *atSize + 2 + *atSize / 50;
}

// Parts that a control makes for itself rather than the form's designer:
// the page control's tab row (kept hidden) with its scroll buttons, and the
// items a radio group lays out from its list.
bool isInternalPart(const QWidget *w)
{
    return qobject_cast<const QTabBar *>(w) ||
           (qobject_cast<const QRadioButton *>(w) && qobject_cast<const TRadioGroup *>(w->parentWidget()));
}

// Inside such a part nothing shows a caption of its own.
bool insideInternalPart(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isInternalPart(p))
            return true;
    return false;
}

} // namespace

class tst_Captions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initTestCase();
    void checkFindsACaptionThatDoesNotFit();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void everyWindowHasCaptionsToCheck();

private:
    QList<Clipped> clippedIn(QWidget *window) const;
    QHash<QString, QWidget *> windows() const;

    TfrmPrincipal *FLauncher = nullptr;
};

void tst_Captions::initTestCase()
{
    // The stand-in for "MS Sans Serif" that the install step brings.
    QCOMPARE(QFontInfo(WizardFramework::ui::DesignFont(11)).family(), QStringLiteral("Liberation Sans"));
}

void tst_Captions::checkFindsACaptionThatDoesNotFit()
{
    // A form of the test's own, with captions too long for their controls.
    auto *form = new TfrmPrincipal();
    form->btnCriaWizard->Caption(QStringLiteral("Abrir o assistente de cadastro"));
    auto *label = new TLabel(form);
    WizardFramework::ui::SetBounds(label, 8, 8, 30, 13);
    label->AutoSize(false);
    label->Caption(QStringLiteral("Endereço completo"));
    const QList<Clipped> clipped = clippedIn(form);
    QCOMPARE(clipped.size(), 4); // each by its metrics and by its screenshot
}

void tst_Captions::init()
{
    TfrmWizard *wizard = nullptr;
    testsupport::openLauncherAndWizard(FLauncher, wizard);
    if (QTest::currentTestFailed())
        return;
    // The bar shows while the address page runs its test.
    wizard->iPBarVisible(true);
    // The page forms at their designed sizes, as windows of their own.
    for (TForm *f : {static_cast<TForm *>(frmPF.data()), static_cast<TForm *>(frmPJ.data()),
                     static_cast<TForm *>(frmEnder.data())})
        f->Show();
}

void tst_Captions::cleanup()
{
    testsupport::freeForms();
}

QHash<QString, QWidget *> tst_Captions::windows() const
{
    return {{"launcher", FLauncher},    {"wizard", frmWizard.data()}, {"home", frmHome.data()},
            {"PF", frmPF.data()},       {"PJ", frmPJ.data()},         {"address", frmEnder.data()}};
}

QList<Clipped> tst_Captions::clippedIn(QWidget *window) const
{
    QList<Clipped> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (insideInternalPart(w, window))
            continue;
        // Every control lies inside its parent: nothing is cut at its edges.
        if (!w->isWindow() && w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()) &&
            !isInternalPart(w))
            out << Clipped{nameOf(w) + QStringLiteral(" (outside its parent)"), QString(),
                           w->geometry().size(), w->parentWidget()->size()};
        QString caption;
        QRect area;
        QSize needed;
        if (!captionArea(w, &caption, &area, &needed) || caption.isEmpty())
            continue;
        if (needed.width() > area.width() || needed.height() > area.height())
            out << Clipped{nameOf(w), caption, needed, area.size()};
        int atSize = 0, withRoom = 0;
        if (!showsAllInk(w, &atSize, &withRoom))
            out << Clipped{nameOf(w) + QStringLiteral(" (screenshot: text pixels)"), caption,
                           QSize(withRoom, 0), QSize(atSize, 0)};
    }
    return out;
}

void tst_Captions::noCaptionIsClipped_data()
{
    QTest::addColumn<QString>("window");
    for (const char *w : {"launcher", "wizard", "home", "PF", "PJ", "address"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void tst_Captions::noCaptionIsClipped()
{
    QFETCH(QString, window);
    QWidget *w = windows().value(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
    const QList<Clipped> clipped = clippedIn(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("at scale %1:\n").arg(w->devicePixelRatioF()) +
                                           describe(clipped)));
}

void tst_Captions::everyWindowHasCaptionsToCheck()
{
    // Guards the check above against finding nothing to measure.
    const QHash<QString, int> atLeast{{"launcher", 1}, {"wizard", 6}, {"home", 4},
                                      {"PF", 2},       {"PJ", 2},     {"address", 4}};
    for (auto it = atLeast.cbegin(); it != atLeast.cend(); ++it) {
        int captions = 0;
        for (QWidget *c : windows().value(it.key())->findChildren<QWidget *>()) {
            QString caption;
            QRect area;
            QSize needed;
            captions += captionArea(c, &caption, &area, &needed) && !caption.isEmpty();
        }
        QVERIFY2(captions >= it.value(), qPrintable(it.key()));
    }
}

QTEST_MAIN(tst_Captions)
#include "tst_captions.moc"
