// SPDX-License-Identifier: MIT
// The window on a small screen with a large font and long texts (a
// translation is often 40 % longer than English): every button stays on the
// screen, and the row of buttons does not move from page to page.
#include "EditPage.h"
#include "Fits.h"
#include "WizardFixture.h"
#include "PseudoLocale.h"

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using WizardFramework::Wizard;

namespace {

// A pseudo-translation: accented letters, and 40 % longer.
QString pseudo(const QString &text)
{
    static const QString plain = QStringLiteral("aceinosuyACEINOSUY");
    static const QString accented = QStringLiteral("àçéîñöšûýÀÇÉÎÑÖŠÛÝ");
    QString out;
    for (QChar c : text) {
        const qsizetype i = plain.indexOf(c);
        out += i < 0 ? c : accented.at(i);
    }
    const qsizetype letters = std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    return out + QLatin1Char(' ') + QString(std::max<qsizetype>(1, letters * 2 / 5), QChar(0x00ea));
}

QWidget *textPage(const QString &text)
{
    auto *page = new QWidget;
    auto *label = new QLabel(pseudo(text));
    label->setWordWrap(true);
    (new QVBoxLayout(page))->addWidget(label);
    return page;
}

// Pages of other heights: a line, a form, a paragraph, a short form.
void addPages(Wizard &w)
{
    w.addPage(textPage(QStringLiteral("Welcome.")), QStringLiteral("welcome"));
    w.addPage(testsupport::editPage(QStringLiteral("form"), 5), QStringLiteral("form"));
    w.addPage(textPage(QStringLiteral("Your data stays on this computer. Nothing is sent anywhere, and you can remove "
                                      "it again at any time from the settings of the program, where the list of "
                                      "everything it keeps is shown with the date it was stored.")),
              QStringLiteral("note"));
    w.addPage(testsupport::editPage(QStringLiteral("short"), 2), QStringLiteral("short"));
    // Banner texts of one line and of several.
    const QStringList descriptions{
        QStringLiteral("Start."), QStringLiteral("Who you are, and how we may reach you."),
        QStringLiteral("What happens to what you type here, where it is kept, and for how long, before anything "
                       "is sent or stored."),
        QStringLiteral("Almost done.")};
    for (int i = 0; i < w.pageAliases().size(); ++i) {
        QWidget *page = w.page(w.pageAliases().at(i));
        w.setPageTitle(page, pseudo(QStringLiteral("Setting up the account")));
        w.setPageDescription(page, pseudo(descriptions.at(i)));
    }
}

QRect inWindow(const Wizard &w, const QWidget *child)
{
    return QRect(child->mapTo(&w, QPoint(0, 0)), child->size());
}

} // namespace

class tst_WizardFit : public QObject {
    Q_OBJECT

private slots:
    // Every button on the screen at its size hint, whatever the font; the
    // row on one line while it fits there, and the window as tall on every
    // page, so the buttons stay where the pointer left them.
    void theButtonsStayOnTheScreen_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::addColumn<bool>("longTexts");
        QTest::addColumn<bool>("actionButton");
        // Whether the bar goes on a line above the buttons: "never", "must",
        // or "may" where the font's widths decide.
        QTest::addColumn<QString>("wraps");
        QTest::newRow("default font") << 0 << false << false << "never";
        QTest::newRow("default font, long texts, an action") << 0 << true << true << "never";
        QTest::newRow("20 pt, long texts") << 20 << true << false << "may";
        QTest::newRow("20 pt, long texts, an action") << 20 << true << true << "may";
        QTest::newRow("28 pt, long texts, an action") << 28 << true << true << "must";
    }
    void theButtonsStayOnTheScreen()
    {
        QFETCH(int, points);
        QFETCH(bool, longTexts);
        QFETCH(bool, actionButton);
        QFETCH(QString, wraps);
        Wizard w;
        w.setLayoutDirection(Qt::LeftToRight);
        if (points) {
            QFont f = w.font();
            f.setPointSize(points);
            w.setFont(f);
        }
        addPages(w);
        w.setHelpButtonVisible(true);
        w.progressBar()->show();
        // In the pseudo-locale the wizard's own texts are long already.
        if (longTexts && !testsupport::pseudoLocale())
            for (Wizard::Button b :
                 {Wizard::HelpButton, Wizard::BackButton, Wizard::NextButton, Wizard::FinishButton, Wizard::CancelButton})
                w.setButtonText(b, pseudo(w.buttonText(b)));
        if (actionButton)
            w.addActionButton(new QPushButton(longTexts ? pseudo(QStringLiteral("Import…")) : QStringLiteral("Import…")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect free = w.screen()->availableGeometry();

        QRect nextAt;
        const auto check = [&](const QString &page) {
            const QString where = QStringLiteral(" on ") + page;
            QVERIFY2(w.minimumWidth() <= free.width(), qPrintable(QString::number(w.minimumWidth()) + where));
            QVERIFY2(testsupport::offScreen(&w).isEmpty(), qPrintable(testsupport::offScreen(&w) + where));
            QList<QWidget *> row{w.progressBar()};
            for (Wizard::Button b : {Wizard::HelpButton, Wizard::BackButton, Wizard::NextButton, Wizard::FinishButton,
                                     Wizard::CancelButton})
                if (w.isButtonShown(b))
                    row << w.button(b);
            for (QAbstractButton *a : w.actionButtons())
                row << a;
            for (QWidget *x : std::as_const(row)) {
                const QString name = (qobject_cast<QAbstractButton *>(x) ? qobject_cast<QAbstractButton *>(x)->text()
                                                                        : QStringLiteral("progress bar"))
                    + where;
                QVERIFY2(w.rect().contains(inWindow(w, x)),
                         qPrintable(name + QLatin1Char(' ') + testsupport::describe(inWindow(w, x))));
                if (qobject_cast<QAbstractButton *>(x))
                    QVERIFY2(x->width() >= x->sizeHint().width(), qPrintable(name));
                for (QWidget *other : std::as_const(row))
                    QVERIFY2(other == x || !inWindow(w, other).intersects(inWindow(w, x)), qPrintable(name));
            }
            // Next and Finish share one place.
            QAbstractButton *go = w.button(w.isButtonShown(Wizard::NextButton) ? Wizard::NextButton : Wizard::FinishButton);
            const QRect goInWindow = inWindow(w, go);
            const bool wrapped = inWindow(w, w.progressBar()).bottom() < goInWindow.top();
            if (wraps != QLatin1String("may"))
                QCOMPARE(wrapped, wraps == QLatin1String("must"));
            // Never wrapped where one line would have fitted.
            int oneLine = 0;
            for (QWidget *x : std::as_const(row))
                oneLine += x == w.progressBar() ? x->minimumSizeHint().width() : x->sizeHint().width();
            if (wrapped)
                QVERIFY2(oneLine > w.width() * 4 / 5, qPrintable(QString::number(oneLine) + where));
            const QRect at(go->mapToGlobal(QPoint(0, 0)), go->size());
            if (nextAt.isNull())
                nextAt = at;
            // The same height on every page; across, the row's layout may
            // round its free space a pixel the other way.
            QVERIFY2(at.y() == nextAt.y() && std::abs(at.x() - nextAt.x()) <= 1 && at.size() == nextAt.size(),
                     qPrintable(testsupport::describe(at) + QStringLiteral(" was ") + testsupport::describe(nextAt)
                                + where));
        };
        check(w.currentAlias());
        for (int i = 0; i < 3 && !QTest::currentTestFailed(); ++i) {
            QTest::mouseClick(w.button(Wizard::NextButton), Qt::LeftButton);
            QApplication::processEvents();
            check(w.currentAlias());
        }
        QCOMPARE(w.currentAlias(), QStringLiteral("short"));
        for (int i = 0; i < 3 && !QTest::currentTestFailed(); ++i) {
            QTest::mouseClick(w.button(Wizard::BackButton), Qt::LeftButton);
            QApplication::processEvents();
            check(w.currentAlias());
        }
    }

    // A page's texts changed while the window is hidden, before it first
    // shows and between two shows: the banner makes room for them by the
    // time it shows, so the row still does not move when that page comes.
    void textsChangedWhileHiddenAreMadeRoomFor_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("before the first show") << false;
        QTest::newRow("between two shows") << true;
    }
    void textsChangedWhileHiddenAreMadeRoomFor()
    {
        QFETCH(bool, shownBefore);
        Wizard w;
        for (const char *alias : {"first", "second"})
            w.addPage(testsupport::editPage(QLatin1String(alias), 2), QLatin1String(alias));
        for (const QString &alias : w.pageAliases())
            w.setPageDescription(w.page(alias), QStringLiteral("Short."));
        if (shownBefore) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.hide();
        }
        w.setPageDescription(w.page(QStringLiteral("second")),
                             QStringLiteral("A description long enough to wrap over several lines of the banner, "
                                            "and then some more, so that the banner needs more than its picture's "
                                            "height to show it all, whatever the font is."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        const QPoint before = w.button(Wizard::NextButton)->mapTo(&w, QPoint(0, 0));
        QTest::mouseClick(w.button(Wizard::NextButton), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(w.currentAlias(), QStringLiteral("second"));
        QCOMPARE(w.button(Wizard::FinishButton)->mapTo(&w, QPoint(0, 0)).y(), before.y());
    }
};

QTEST_MAIN(tst_WizardFit)
#include "tst_wizard_fit.moc"
