// SPDX-License-Identifier: MIT
// WizardFramework::Wizard, the wizard as a Qt dialog: button sets by place
// and by flags (whatever the buttons' texts), history through a branch
// change, completeness and validation, Enter, Escape and the close box,
// focus after a page change, size from content and style, a window placed
// once before it shows and never moved after, the size grip asked for, the
// Portuguese translation, and what screen readers hear. (Any widget as a
// page, a form of the forms layer among them, is in tst_wizard_formsprogram.)
#include "WizardFixture.h"
#include "PseudoLocale.h"
#include "PaintCounter.h"
#include "EditPage.h"
#include "Leftovers.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QtTest/qtestspontaneevent.h>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using WizardFramework::Wizard;

Q_DECLARE_METATYPE(Wizard::PageFlags)

namespace {

// One character per button, Cancel, Back, Next, Finish: the initial when
// the page shows it, '.' when not. "C.N." is Cancel and Next.
QString shown(const Wizard &w)
{
    QString out;
    const std::pair<Wizard::Button, QChar> order[] = {{Wizard::CancelButton, QLatin1Char('C')},
                                                      {Wizard::BackButton, QLatin1Char('B')},
                                                      {Wizard::NextButton, QLatin1Char('N')},
                                                      {Wizard::FinishButton, QLatin1Char('F')}};
    for (auto [b, c] : order)
        out += w.isButtonShown(b) ? c : QLatin1Char('.');
    return out;
}

using testsupport::editPage;

QLineEdit *edit(QWidget *page, int i = 0)
{
    return page->findChild<QLineEdit *>(page->objectName() + QStringLiteral(".edit%1").arg(i));
}

// Adds pages "p0" .. "p<n-1>" at level 0.
void addPages(Wizard &w, int n)
{
    for (int i = 0; i < n; ++i)
        w.addPage(editPage(QStringLiteral("p%1").arg(i)), QStringLiteral("p%1").arg(i));
}

void clickButton(Wizard &w, Wizard::Button b)
{
    QTest::mouseClick(w.button(b), Qt::LeftButton);
}

QString accessibleName(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString qmFile()
{
    return QStringLiteral(WIZARD_QM_DIR "/wizardframework_pt_BR.qm");
}

// A style whose layout margins are its own: the window's content moves in
// by them.
class MarginStyle : public QProxyStyle {
public:
    explicit MarginStyle(int margin)
        : m_margin(margin)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            return m_margin;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    int m_margin;
};

// A wizard that notes where it is when it shows, once QDialog has had the
// show event and before the window system shows the window.
struct GeometryAtShow : Wizard {
    using Wizard::Wizard;
    QRect geometryAtShow;
    int shows = 0;
    void showEvent(QShowEvent *event) override
    {
        Wizard::showEvent(event);
        geometryAtShow = geometry();
        ++shows;
    }
};

// The texts the banner shows, title first.
QStringList bannerTexts(const Wizard &w)
{
    QStringList out;
    for (const char *name : {"bannerTitle", "bannerDescription"})
        if (const auto *label = w.findChild<QLabel *>(QLatin1String(name)); label && label->isVisible())
            out << label->text();
    return out;
}

} // namespace

class tst_WizardDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
        TESTSUPPORT_CHECK_NO_LEFTOVERS();
    }

    void buttonsFollowThePagesPlace_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("steps"); // Nexts from the first page
        QTest::addColumn<QString>("texts"); // "default", "mnemonic", "other"
        QTest::addColumn<QString>("expected");
        for (const QString &texts : {QStringLiteral("default"), QStringLiteral("mnemonic"), QStringLiteral("other")}) {
            const QByteArray t = texts.toLatin1();
            QTest::newRow(t + ", one page") << 1 << 0 << texts << "C..F";
            QTest::newRow(t + ", first of three") << 3 << 0 << texts << "C.N.";
            QTest::newRow(t + ", middle of three") << 3 << 1 << texts << "CBN.";
            QTest::newRow(t + ", last of three") << 3 << 2 << texts << "CB.F";
        }
    }
    void buttonsFollowThePagesPlace()
    {
        QFETCH(int, pages);
        QFETCH(int, steps);
        QFETCH(QString, texts);
        QFETCH(QString, expected);
        Wizard w;
        // Texts are only texts: neither a mnemonic nor another word may
        // change which buttons show.
        if (texts == QLatin1String("mnemonic")) {
            w.setButtonText(Wizard::BackButton, QStringLiteral("&Voltar"));
            w.setButtonText(Wizard::NextButton, QStringLiteral("&Avançar"));
            w.setButtonText(Wizard::FinishButton, QStringLiteral("&Finalizar"));
            w.setButtonText(Wizard::CancelButton, QStringLiteral("&Cancelar"));
        } else if (texts == QLatin1String("other")) {
            w.setButtonText(Wizard::BackButton, QStringLiteral("Finalizar"));
            w.setButtonText(Wizard::NextButton, QStringLiteral("Cancelar"));
            w.setButtonText(Wizard::FinishButton, QStringLiteral("Voltar"));
            w.setButtonText(Wizard::CancelButton, QStringLiteral("Avançar"));
        }
        addPages(w, pages);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (int i = 0; i < steps; ++i)
            clickButton(w, Wizard::NextButton);
        QCOMPARE(w.currentAlias(), QStringLiteral("p%1").arg(steps));
        QCOMPARE(shown(w), expected);
    }

    void buttonsFollowThePagesFlags_data()
    {
        QTest::addColumn<Wizard::PageFlags>("flags");
        QTest::addColumn<QString>("expected");
        using F = Wizard;
        QTest::newRow("none") << Wizard::PageFlags() << "..N.";
        QTest::newRow("cancelable") << Wizard::PageFlags(F::CancelablePage) << "C.N.";
        QTest::newRow("returnable") << Wizard::PageFlags(F::ReturnablePage) << ".BN.";
        QTest::newRow("initial returnable cancelable") << (F::InitialPage | F::ReturnablePage | F::CancelablePage) << "C.N.";
        QTest::newRow("middle returnable") << (F::MiddlePage | F::ReturnablePage) << ".BN.";
        QTest::newRow("final") << Wizard::PageFlags(F::FinalPage) << "...F";
        QTest::newRow("final returnable cancelable") << (F::FinalPage | F::ReturnablePage | F::CancelablePage) << "CB.F";
    }
    void buttonsFollowThePagesFlags()
    {
        QFETCH(Wizard::PageFlags, flags);
        QFETCH(QString, expected);
        // The flagged page is the second, so that Back has somewhere to go
        // and its place alone would show "CBN.".
        Wizard w;
        addPages(w, 3);
        w.setPageFlags(w.page(QStringLiteral("p1")), flags);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickButton(w, Wizard::NextButton);
        QCOMPARE(shown(w), expected);
        QVERIFY(w.hasPageFlags(w.page(QStringLiteral("p1"))));

        // A hidden Cancel is not reachable by its key either.
        QSignalSpy rejected(&w, &QDialog::rejected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(rejected.count(), expected.at(0) == QLatin1Char('C') ? 1 : 0);
        QCOMPARE(w.isVisible(), expected.at(0) != QLatin1Char('C'));

        // Back to the place's own rule.
        w.clearPageFlags(w.page(QStringLiteral("p1")));
        QVERIFY(!w.hasPageFlags(w.page(QStringLiteral("p1"))));
    }

    void backAfterABranchChangeReturnsToTheBranchPoint()
    {
        // start -> (personal | business) -> done, chosen by a flag the test flips.
        Wizard w;
        bool business = false;
        w.addPage(editPage(QStringLiteral("start")), QStringLiteral("start"), 0);
        w.addPage(editPage(QStringLiteral("personal")), QStringLiteral("personal"), 1);
        w.addPage(editPage(QStringLiteral("business")), QStringLiteral("business"), 1);
        w.addPage(editPage(QStringLiteral("done")), QStringLiteral("done"), 2);
        w.setRoute([&](const QString &from) {
            if (from == QLatin1String("start"))
                return business ? QStringLiteral("business") : QStringLiteral("personal");
            if (from == QLatin1String("done"))
                return QString();
            return QStringLiteral("done");
        });
        QSignalSpy changed(&w, &Wizard::currentPageChanged);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        clickButton(w, Wizard::NextButton);
        clickButton(w, Wizard::NextButton);
        QCOMPARE(w.visitedAliases(), QStringList({"start", "personal", "done"}));
        QCOMPARE(shown(w), QStringLiteral("CB.F")); // the route ends here
        clickButton(w, Wizard::BackButton);
        clickButton(w, Wizard::BackButton);
        QCOMPARE(w.visitedAliases(), QStringList({"start"}));

        business = true;
        clickButton(w, Wizard::NextButton);
        QCOMPARE(w.currentAlias(), QStringLiteral("business"));
        QCOMPARE(w.currentStep(), 1);
        clickButton(w, Wizard::NextButton);
        QCOMPARE(w.visitedAliases(), QStringList({"start", "business", "done"}));
        QVERIFY(!w.hasVisitedPage(QStringLiteral("personal")));
        clickButton(w, Wizard::BackButton);
        clickButton(w, Wizard::BackButton);
        QCOMPARE(w.currentAlias(), QStringLiteral("start"));

        const QList<QVariant> last = changed.takeLast();
        QCOMPARE(last.at(0).toString(), QStringLiteral("start"));
        QCOMPARE(last.at(1).toInt(), 0);
        QCOMPARE(w.pageAliases(1), QStringList({"personal", "business"}));

        // restart forgets the history.
        clickButton(w, Wizard::NextButton);
        w.restart();
        QCOMPARE(w.visitedAliases(), QStringList({"start"}));
    }

    void aRouteToNoPageIsReportedAndTheWizardStays_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown alias") << "nowhere" << "not a page of this wizard";
        QTest::newRow("visited alias") << "a" << "visited already";
        QTest::newRow("route throws") << "throw" << "route failed";
    }
    void aRouteToNoPageIsReportedAndTheWizardStays()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        Wizard w;
        w.addPage(editPage(QStringLiteral("a")), QStringLiteral("a"));
        w.addPage(editPage(QStringLiteral("b")), QStringLiteral("b"));
        w.setRoute([&](const QString &from) -> QString {
            if (from == QLatin1String("a"))
                return QStringLiteral("b");
            if (target == QLatin1String("throw"))
                throw std::runtime_error("route failed");
            return target;
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Found when the buttons are decided on entering b: a warning in the
        // wizard's logging category, not an exception for the application's
        // handler (the cleanup checks that it heard nothing).
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
        clickButton(w, Wizard::NextButton);
        QCOMPARE(w.currentAlias(), QStringLiteral("b"));
        QSignalSpy changed(&w, &Wizard::currentPageChanged);
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("b"));
        QCOMPARE(w.visitedAliases(), QStringList({"a", "b"}));
        QCOMPARE(changed.count(), 0);
        // Closed: neither Next nor Finish can be pressed on b.
        QVERIFY(!w.button(Wizard::NextButton)->isEnabled());
        QVERIFY(!w.isButtonShown(Wizard::FinishButton) || !w.button(Wizard::FinishButton)->isEnabled());
    }

    void incompletePagesDisableNextAndFinish()
    {
        Wizard w;
        addPages(w, 2);
        QWidget *p0 = w.page(QStringLiteral("p0"));
        QWidget *p1 = w.page(QStringLiteral("p1"));
        w.setPageComplete(p0, false);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.button(Wizard::NextButton)->isEnabled());
        QTest::keyClick(edit(p0), Qt::Key_Return); // Enter cannot pass a disabled Next
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("p0"));

        w.setPageComplete(p0, true);
        QVERIFY(w.button(Wizard::NextButton)->isEnabled());
        QTest::keyClick(edit(p0), Qt::Key_Return); // Next is the default button
        QCOMPARE(w.currentAlias(), QStringLiteral("p1"));

        // Finish too, on the last page; Enter presses Finish there.
        QSignalSpy accepted(&w, &QDialog::accepted);
        w.setPageComplete(p1, false);
        QVERIFY(!w.button(Wizard::FinishButton)->isEnabled());
        QVERIFY(static_cast<QPushButton *>(w.button(Wizard::FinishButton))->isDefault());
        QTest::keyClick(edit(p1), Qt::Key_Return);
        QCOMPARE(accepted.count(), 0);
        w.setPageComplete(p1, true);
        QTest::keyClick(edit(p1), Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void aHeldEnterPressesOnce_data()
    {
        QTest::addColumn<bool>("onButton"); // focus on Next, or in a field
        QTest::addColumn<bool>("repeatsFlagged"); // Qt marks the repeats isAutoRepeat()
        // The repeats come as presses alone, without time stamps (delivered
        // again by an accessibility bridge), instead of release-press pairs.
        QTest::addColumn<bool>("pressesAlone");
        QTest::newRow("field, repeats flagged") << false << true << false;
        QTest::newRow("field, repeats unflagged") << false << false << false;
        QTest::newRow("button, repeats flagged") << true << true << false;
        QTest::newRow("button, repeats unflagged") << true << false << false;
        QTest::newRow("field, unstamped presses alone") << false << false << true;
        QTest::newRow("button, unstamped presses alone") << true << false << true;
    }
    void aHeldEnterPressesOnce()
    {
        QFETCH(bool, onButton);
        QFETCH(bool, repeatsFlagged);
        QFETCH(bool, pressesAlone);
        Wizard w;
        addPages(w, 4);
        QSignalSpy accepted(&w, &QDialog::accepted);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        quint64 time = 1000;
        const auto key = [pressesAlone](QEvent::Type type, bool repeat, quint64 at) {
            QWidget *target = QApplication::focusWidget();
            if (!target)
                return; // the wizard has closed
            QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            e.setTimestamp(pressesAlone ? 0 : at);
            QApplication::sendEvent(target, &e);
        };
        // An X server repeats a held key as release and press pairs with
        // one time stamp; the focus moves to the next page meanwhile.
        const auto hold = [&](int repeats) {
            if (onButton)
                w.button(Wizard::NextButton)->setFocus();
            key(QEvent::KeyPress, false, time += 10);
            for (int i = 0; i < repeats; ++i) {
                time += 30;
                if (!pressesAlone)
                    key(QEvent::KeyRelease, repeatsFlagged, time);
                key(QEvent::KeyPress, repeatsFlagged, time);
            }
            key(QEvent::KeyRelease, false, time += 40);
        };
        hold(5);
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1"}));
        hold(5); // pressed again after the release: once more
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1", "p2"}));
        hold(0);
        hold(20); // on the last page a held Enter finishes once
        QCOMPARE(accepted.count(), 1);
    }

    // A click that moves the focus while Enter is still down (into the next
    // page's field, or onto Next) makes no new press of it.
    void aClickWhileEnterIsHeldPressesNothing_data()
    {
        QTest::addColumn<bool>("onButton"); // the click lands on Next, or in a field
        QTest::addColumn<bool>("pressesAlone"); // unstamped presses alone, or unflagged pairs
        QTest::newRow("field, unflagged pairs") << false << false;
        QTest::newRow("field, unstamped presses alone") << false << true;
        QTest::newRow("button, unflagged pairs") << true << false;
        QTest::newRow("button, unstamped presses alone") << true << true;
    }
    void aClickWhileEnterIsHeldPressesNothing()
    {
        QFETCH(bool, onButton);
        QFETCH(bool, pressesAlone);
        Wizard w;
        addPages(w, 4);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        quint64 time = 1000;
        const auto key = [&](QEvent::Type type) {
            QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
            e.setTimestamp(pressesAlone ? 0 : time);
            QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &w, &e);
        };
        key(QEvent::KeyPress);
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1"}));
        QWidget *target = onButton ? static_cast<QWidget *>(w.button(Wizard::NextButton)) : edit(w.page(QStringLiteral("p1")));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        if (onButton)
            QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1", "p2"})); // the click's own
        target->setFocus(Qt::MouseFocusReason); // as the click would (offscreen may not)
        QTRY_COMPARE(QApplication::focusWidget(), target);
        const QStringList before = w.visitedAliases();
        for (int i = 0; i < 5; ++i) {
            time += 30;
            if (!pressesAlone)
                key(QEvent::KeyRelease);
            key(QEvent::KeyPress);
        }
        QCOMPARE(w.visitedAliases(), before);
        time += 40;
        key(QEvent::KeyRelease);
        time += 300;
        key(QEvent::KeyPress); // let go and pressed again: it counts
        QCOMPARE(w.visitedAliases().size(), before.size() + 1);
    }

    void aHeldMnemonicPressesOnce_data()
    {
        QTest::addColumn<QString>("repeats");
        QTest::newRow("flagged pairs") << "flagged pairs";
        QTest::newRow("unflagged pairs") << "unflagged pairs";
        QTest::newRow("unstamped presses alone") << "unstamped presses alone";
    }
    void aHeldMnemonicPressesOnce()
    {
        QFETCH(QString, repeats);
        const bool alone = repeats == QLatin1String("unstamped presses alone");
        const bool flagged = repeats == QLatin1String("flagged pairs");
        Wizard w;
        addPages(w, 4);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QKeySequence::mnemonic(w.button(Wizard::NextButton)->text()), QKeySequence(Qt::ALT | Qt::Key_N));
        quint64 time = 1000;
        const auto key = [&](QEvent::Type type, bool repeat) {
            QKeyEvent e(type, Qt::Key_N, Qt::AltModifier, QStringLiteral("n"), repeat);
            e.setTimestamp(alone ? 0 : time);
            QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &w, &e);
        };
        // Alt+N reaches Next as a shortcut, which clicks it a moment later
        // (an animated click); the repeats go on meanwhile, to the next page.
        const auto hold = [&](int n) {
            key(QEvent::KeyPress, false);
            QTest::qWait(150);
            for (int i = 0; i < n; ++i) {
                time += 40;
                if (!alone)
                    key(QEvent::KeyRelease, flagged);
                key(QEvent::KeyPress, flagged);
                QTest::qWait(150);
            }
            time += 40;
            key(QEvent::KeyRelease, false);
        };
        hold(4);
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1"}));
        time += 300;
        hold(4); // pressed again after the release: once more
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1", "p2"}));
    }

    void aFailingValidatorKeepsTheWizardOnThePage_data()
    {
        QTest::addColumn<Wizard::Button>("button");
        QTest::addColumn<bool>("movesFocus"); // the validator puts the focus on the bad field
        QTest::newRow("next") << Wizard::NextButton << false;
        QTest::newRow("finish") << Wizard::FinishButton << false;
        QTest::newRow("next, focus on the bad field") << Wizard::NextButton << true;
        QTest::newRow("finish, focus on the bad field") << Wizard::FinishButton << true;
    }
    void aFailingValidatorKeepsTheWizardOnThePage()
    {
        QFETCH(Wizard::Button, button);
        QFETCH(bool, movesFocus);
        Wizard w;
        w.addPage(editPage(QStringLiteral("mail"), 2), QStringLiteral("mail"));
        if (button == Wizard::NextButton)
            addPages(w, 1);
        QWidget *page = w.page(QStringLiteral("mail"));
        int checks = 0;
        w.setPageValidator(page, [&] {
            ++checks;
            const bool ok = edit(page, 1)->text().contains(QLatin1Char('@'));
            if (!ok && movesFocus)
                edit(page, 1)->setFocus(Qt::OtherFocusReason);
            return ok;
        });
        QSignalSpy changed(&w, &Wizard::currentPageChanged);
        QSignalSpy accepted(&w, &QDialog::accepted);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        changed.clear();

        edit(page, 1)->setText(QStringLiteral("not an address"));
        clickButton(w, button);
        QCOMPARE(checks, 1);
        QCOMPARE(w.currentAlias(), QStringLiteral("mail"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(accepted.count(), 0);
        // Where the validator put it, or else the page's first widget.
        QTRY_COMPARE(QApplication::focusWidget(), edit(page, movesFocus ? 1 : 0));

        edit(page, 1)->setText(QStringLiteral("ana@example.org"));
        clickButton(w, button);
        QCOMPARE(checks, 2);
        QCOMPARE(changed.count() + accepted.count(), 1);
    }

    // By keyboard: Enter in a field whose check fails leaves the person
    // where they were, so what they type next corrects that field and no
    // other.
    void aFailedCheckKeepsTheFocusWhereThePersonIs_data()
    {
        QTest::addColumn<int>("enterIn"); // the field Enter is pressed in
        QTest::addColumn<bool>("movesFocus"); // the check puts the focus on the bad field (1)
        QTest::addColumn<int>("typedInto"); // the field the next keystrokes reach
        QTest::newRow("in the bad field, the check focuses it") << 1 << true << 1;
        QTest::newRow("in the bad field, the check moves nothing") << 1 << false << 1;
        QTest::newRow("in another field, the check focuses the bad one") << 0 << true << 1;
        QTest::newRow("in another field, the check moves nothing") << 0 << false << 0;
    }
    void aFailedCheckKeepsTheFocusWhereThePersonIs()
    {
        QFETCH(int, enterIn);
        QFETCH(bool, movesFocus);
        QFETCH(int, typedInto);
        Wizard w;
        w.addPage(editPage(QStringLiteral("mail"), 2), QStringLiteral("mail"));
        addPages(w, 1);
        QWidget *page = w.page(QStringLiteral("mail"));
        w.setPageValidator(page, [&] {
            const bool ok = edit(page, 1)->text().contains(QLatin1Char('@'));
            if (!ok && movesFocus)
                edit(page, 1)->setFocus(Qt::OtherFocusReason);
            return ok;
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClicks(edit(page, 0), QStringLiteral("Ana"));
        // Clicked into, not tabbed into: a tab would select the whole text.
        edit(page, 1)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(edit(page, 1), QStringLiteral("ana.example.org"));
        edit(page, enterIn)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit(page, enterIn), Qt::Key_Return);
        QCOMPARE(w.currentAlias(), QStringLiteral("mail"));
        QCOMPARE(QApplication::focusWidget(), edit(page, typedInto));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
        QCOMPARE(edit(page, 0)->text(), typedInto == 0 ? QStringLiteral("Ana!") : QStringLiteral("Ana"));
        QCOMPARE(edit(page, 1)->text(),
                 typedInto == 1 ? QStringLiteral("ana.example.org!") : QStringLiteral("ana.example.org"));
    }

    void theDialogsResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<int>("result"); // -1: still open
        QTest::newRow("finish") << "finish" << true << int(QDialog::Accepted);
        QTest::newRow("cancel") << "cancel" << true << int(QDialog::Rejected);
        QTest::newRow("escape") << "escape" << true << int(QDialog::Rejected);
        QTest::newRow("close box") << "close" << true << int(QDialog::Rejected);
        QTest::newRow("escape, cancel hidden") << "escape" << false << -1;
        QTest::newRow("close box, cancel hidden") << "close" << false << -1;
    }
    void theDialogsResult()
    {
        QFETCH(QString, how);
        QFETCH(bool, cancelShown);
        QFETCH(int, result);
        Wizard w;
        addPages(w, 1);
        if (!cancelShown)
            w.setPageFlags(w.page(QStringLiteral("p0")), Wizard::FinalPage);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QSignalSpy rejected(&w, &QDialog::rejected);
        QSignalSpy finished(&w, &QDialog::finished);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (how == QLatin1String("finish"))
            clickButton(w, Wizard::FinishButton);
        else if (how == QLatin1String("cancel"))
            clickButton(w, Wizard::CancelButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else {
            // The close box: the window system's close event is spontaneous.
            QCloseEvent event;
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(&w, &event);
        }
        if (result < 0) {
            QVERIFY(w.isVisible());
            QCOMPARE(finished.count(), 0);
            return;
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        QCOMPARE(accepted.count(), result == QDialog::Accepted ? 1 : 0);
        QCOMPARE(rejected.count(), result == QDialog::Rejected ? 1 : 0);
    }

    void execReturnsAccepted()
    {
        Wizard w;
        addPages(w, 2);
        QTimer::singleShot(0, &w, [&] {
            clickButton(w, Wizard::NextButton);
            clickButton(w, Wizard::FinishButton);
        });
        QCOMPARE(w.exec(), int(QDialog::Accepted));
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1"}));
    }

    void focusGoesToThePagesFirstWidgetInTabOrder()
    {
        Wizard w;
        w.addPage(editPage(QStringLiteral("a")), QStringLiteral("a"));
        QWidget *b = editPage(QStringLiteral("b"), 3);
        // The tab order, not the creation order, decides which comes first.
        QWidget::setTabOrder(edit(b, 1), edit(b, 0));
        w.addPage(b, QStringLiteral("b"));
        auto *labels = new QWidget; // nothing on it takes focus
        new QLabel(QStringLiteral("Done."), labels);
        w.addPage(labels, QStringLiteral("c"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), edit(w.page(QStringLiteral("a"))));
        clickButton(w, Wizard::NextButton);
        QCOMPARE(QApplication::focusWidget(), edit(b, 1));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        QCOMPARE(edit(b, 1)->text(), QStringLiteral("typed"));
        clickButton(w, Wizard::NextButton);
        // Nothing on the page takes the focus: the page area, named for the
        // page, does, so a screen reader reads it (it went to Finish, which
        // read "Finish"; then to the page, an unnamed pane, read as nothing).
        QCOMPARE(QApplication::focusWidget(), labels->parentWidget());
        clickButton(w, Wizard::BackButton);
        QCOMPARE(QApplication::focusWidget(), edit(b, 1));
        // As Tab would: the text is selected, the next keystrokes replace it.
        QCOMPARE(edit(b, 1)->selectedText(), QStringLiteral("typed"));
    }

    void aTallPageSetsTheMinimumSize()
    {
        Wizard w;
        addPages(w, 1);
        // Tall, but not taller than the screen (past that the page area
        // scrolls: tst_wizard_screens).
        w.addPage(editPage(QStringLiteral("tall"), 20), QStringLiteral("tall"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget *tall = w.page(QStringLiteral("tall"));
        QVERIFY(w.minimumSize().height() > tall->minimumSizeHint().height());
        QVERIFY(w.sizeHint().height() >= tall->sizeHint().height());

        w.resize(300, 200); // below the minimum: the window keeps its minimum
        clickButton(w, Wizard::NextButton);
        QTRY_VERIFY(tall->isVisible());
        QVERIFY(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight());
        QVERIFY(tall->height() >= tall->minimumSizeHint().height());
        for (int i = 0; i < 20; ++i)
            QVERIFY2(edit(tall, i)->height() >= edit(tall, i)->minimumSizeHint().height(), qPrintable(QString::number(i)));
        for (auto b : {Wizard::CancelButton, Wizard::BackButton, Wizard::FinishButton}) {
            QAbstractButton *button = w.button(b);
            const QRect r(button->mapTo(&w, QPoint(0, 0)), button->size());
            QVERIFY2(w.rect().contains(r), qPrintable(button->text()));
        }
    }

    void theSizeGrip_data()
    {
        QTest::addColumn<QString>("asked"); // "never", "before show", "while shown"
        QTest::addColumn<bool>("portuguese"); // a language change after it shows
        QTest::newRow("none by default") << "never" << false;
        QTest::newRow("asked before the first show") << "before show" << false;
        QTest::newRow("asked while shown") << "while shown" << false;
        QTest::newRow("asked, then the language changes") << "before show" << true;
        QTest::newRow("asked while shown, then the language changes") << "while shown" << true;
    }
    // As QDialog: no grip unless the application asks for one; one asked
    // for, whenever, is a grip named for screen readers in the language
    // on show.
    void theSizeGrip()
    {
        QFETCH(QString, asked);
        QFETCH(bool, portuguese);
        Wizard w;
        addPages(w, 1);
        if (asked == QLatin1String("before show"))
            w.setSizeGripEnabled(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (asked == QLatin1String("while shown"))
            w.setSizeGripEnabled(true);
        QCOMPARE(w.isSizeGripEnabled(), asked != QLatin1String("never"));
        const QList<QSizeGrip *> grips = w.findChildren<QSizeGrip *>();
        if (asked == QLatin1String("never")) {
            QVERIFY(grips.isEmpty());
            return;
        }
        QCOMPARE(grips.size(), 1);
        QTRY_VERIFY(grips.front()->isVisible());
        QAccessibleInterface *grip = QAccessible::queryAccessibleInterface(grips.front());
        QVERIFY(grip);
        QCOMPARE(grip->role(), QAccessible::Grip);
        QCOMPARE(grip->text(QAccessible::Name), QStringLiteral("Resize the wizard"));
        if (!portuguese)
            return;
        QTranslator translator;
        QVERIFY2(translator.load(qmFile()), qPrintable(qmFile()));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QTRY_COMPARE(grip->text(QAccessible::Name), QStringLiteral("Redimensionar o assistente")); // a posted event
    }

    // The least size is what the content needs in the style: a wizard of
    // one small page may be small, and a larger font or wider margins make
    // it larger.
    void theMinimumSizeFollowsTheContentAndTheStyle_data()
    {
        QTest::addColumn<QString>("change"); // "font", "margins"
        QTest::newRow("a larger font") << "font";
        QTest::newRow("a style of wider margins") << "margins";
    }
    void theMinimumSizeFollowsTheContentAndTheStyle()
    {
        QFETCH(QString, change);
        Wizard w;
        w.addPage(new QLabel(QStringLiteral("Ready.")), QStringLiteral("tiny"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize before = w.minimumSize();
        QVERIFY2(before.width() < 500 && before.height() < 360,
                 qPrintable(QStringLiteral("%1x%2").arg(before.width()).arg(before.height())));
        QVERIFY(w.height() < 360); // it opens as tall as it needs, not more
        QVERIFY(w.width() >= before.width() && w.height() >= before.height());

        MarginStyle wide(w.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &w) + 20);
        if (change == QLatin1String("font")) {
            QFont f = w.font();
            f.setPointSize(f.pointSize() * 2);
            w.setFont(f);
        } else {
            w.setStyle(&wide);
        }
        if (change == QLatin1String("margins")) {
            // 20 more on either side, above and below the pages, and between
            // them and the buttons.
            QTRY_COMPARE(w.minimumSize(), before + QSize(2 * 20, 3 * 20));
        } else {
            QTRY_VERIFY(w.minimumWidth() > before.width());
            QTRY_VERIFY(w.minimumHeight() > before.height());
        }
        QTRY_VERIFY(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight());
        w.setStyle(nullptr); // before the proxy goes
    }

    // At its least size nothing is cut: every button at its size hint, the
    // page at its minimum, the banner's text whole.
    void nothingIsCutAtTheMinimumSize_data()
    {
        QTest::addColumn<int>("fields"); // 0: one label
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("a small page") << 0 << 0 << false;
        QTest::newRow("a form") << 6 << 0 << false;
        QTest::newRow("a form, a large font") << 6 << 20 << false;
        QTest::newRow("a form, right to left") << 6 << 0 << true;
    }
    void nothingIsCutAtTheMinimumSize()
    {
        QFETCH(int, fields);
        QFETCH(int, points);
        QFETCH(bool, rightToLeft);
        Wizard w;
        addPages(w, 1);
        if (fields)
            w.addPage(editPage(QStringLiteral("form"), fields), QStringLiteral("form"));
        else
            w.addPage(new QLabel(QStringLiteral("Ready.")), QStringLiteral("form"));
        w.setPageDescription(w.page(QStringLiteral("form")), QStringLiteral("Where the letters go."));
        w.setHelpButtonVisible(true);
        w.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (points) {
            QFont f = w.font();
            f.setPointSize(points);
            w.setFont(f);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setCurrentPage(QStringLiteral("form"));
        w.resize(w.minimumSize());
        QTRY_COMPARE(w.size(), w.minimumSize());
        QWidget *page = w.currentPage();
        QTRY_VERIFY(page->isVisible());
        QTRY_VERIFY2(page->width() >= page->minimumSizeHint().width()
                         && page->height() >= page->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1x%2").arg(page->width()).arg(page->height())));
        QVERIFY(w.rect().contains(QRect(page->mapTo(&w, QPoint(0, 0)), page->size())));
        for (Wizard::Button b : {Wizard::HelpButton, Wizard::BackButton, Wizard::FinishButton, Wizard::CancelButton}) {
            QAbstractButton *button = w.button(b);
            QVERIFY2(w.isButtonShown(b), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width() && button->height() >= button->sizeHint().height(),
                     qPrintable(button->text()));
            QVERIFY2(w.rect().contains(QRect(button->mapTo(&w, QPoint(0, 0)), button->size())),
                     qPrintable(button->text()));
        }
        auto *description = w.findChild<QLabel *>(QStringLiteral("bannerDescription"));
        QVERIFY(description && description->isVisible());
        QTRY_VERIFY(description->height() >= description->heightForWidth(description->width()));
    }

    // The wizard places its window once, before it first shows; after
    // that the window manager owns it: a window that grows stays where it
    // is, even where it then reaches past the screen's edge, and shown
    // again it opens where it was left.
    void theWindowIsNotMovedOnceShown_data()
    {
        QTest::addColumn<QString>("change"); // "taller page", "font", "margins", "shown again"
        QTest::newRow("a taller page added and shown") << "taller page"; // it scrolls
        QTest::newRow("a larger font") << "font";
        QTest::newRow("a style of wider margins") << "margins";
        QTest::newRow("hidden and shown again") << "shown again";
    }
    void theWindowIsNotMovedOnceShown()
    {
        QFETCH(QString, change);
        Wizard w;
        addPages(w, 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Where the person (or the window manager) put it: low on the screen.
        const QRect screen = w.screen()->availableGeometry();
        const QPoint to(screen.left() + 20, screen.bottom() - w.frameGeometry().height() - 4);
        w.windowHandle()->setFramePosition(to);
        QTRY_COMPARE(w.frameGeometry().topLeft(), to);
        const QPoint at = w.pos();
        const QSize size = w.size();
        MarginStyle wide(w.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &w) + 20);
        if (change == QLatin1String("taller page")) {
            w.addPage(editPage(QStringLiteral("tall"), 8), QStringLiteral("tall"));
            w.next();
            QCOMPARE(w.currentAlias(), QStringLiteral("tall"));
        } else if (change == QLatin1String("margins")) {
            w.setStyle(&wide);
        } else if (change == QLatin1String("font")) {
            QFont f = w.font();
            f.setPointSize(f.pointSize() * 3 / 2);
            w.setFont(f);
        } else {
            w.hide();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        if (change == QLatin1String("font") || change == QLatin1String("margins")) {
            QTRY_VERIFY(w.height() > size.height());
            QVERIFY(!screen.contains(w.frameGeometry())); // it grew past the edge, and stays
        }
        QTest::qWait(50); // a move would be a posted event
        QCOMPARE(w.pos(), at);
        w.setStyle(nullptr); // before the proxy goes
    }

    // Centred over its parent before it first shows: the first frame is
    // already where it stays.
    void theWindowIsPlacedBeforeItFirstShows()
    {
        QWidget parent;
        parent.setGeometry(60, 40, 700, 500);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *w = new GeometryAtShow(&parent);
        addPages(*w, 1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->shows, 1);
        QCOMPARE(w->geometry(), w->geometryAtShow);
        const QPoint delta = w->frameGeometry().center() - parent.frameGeometry().center();
        QVERIFY2(delta.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(delta.x()).arg(delta.y())));
    }

    // A mandatory field says so to a screen reader (Qt has no state for
    // it): in its accessible description, in the person's language, unless
    // the application described the field itself; out of the wizard, it no
    // longer does.
    void aMandatoryFieldIsDescribedAsRequired_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("own"); // the application's description
        QTest::addColumn<bool>("portuguese");
        QTest::addColumn<QString>("described");
        QTest::newRow("mandatory") << "city*" << QString() << false << "Required";
        QTest::newRow("mandatory, in Portuguese") << "city*" << QString() << true << QStringLiteral("Obrigatório");
        QTest::newRow("optional") << "city" << QString() << false << QString();
        QTest::newRow("described by the application") << "city*" << "Where you get your mail" << false
                                                      << "Where you get your mail";
    }
    void aMandatoryFieldIsDescribedAsRequired()
    {
        QFETCH(QString, name);
        QFETCH(QString, own);
        QFETCH(bool, portuguese);
        QFETCH(QString, described);
        Wizard w;
        addPages(w, 2);
        QWidget *page = w.page(QStringLiteral("p1"));
        auto *city = new QLineEdit(page);
        city->setAccessibleDescription(own);
        w.registerField(name, city);
        QTranslator translator;
        if (portuguese) {
            QVERIFY2(translator.load(qmFile()), qPrintable(qmFile()));
            QVERIFY(QCoreApplication::installTranslator(&translator)); // the wizard retranslates itself
        }
        auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QTRY_COMPARE(city->accessibleDescription(), described); // a language change is a posted event
        std::unique_ptr<QWidget> taken(page);
        page->setParent(nullptr); // taken back: the wizard forgets it and its fields
        QVERIFY(w.page(QStringLiteral("p1")) == nullptr);
        QCOMPARE(city->accessibleDescription(), own);
    }

    // A page that has no description shows none: no sentence of the
    // wizard's own in the banner, and a screen reader hears the page's
    // title, or its contents.
    void aPageSaysOnlyWhatItWasGiven_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("spoken"); // the page area's name
        QTest::addColumn<bool>("portuguese");
        QTest::newRow("nothing") << QString() << QString() << QString() << false;
        QTest::newRow("nothing, in Portuguese") << QString() << QString() << QString() << true;
        QTest::newRow("a title") << "Address" << QString() << "Address" << false;
        QTest::newRow("a description") << QString() << "Where the letters go." << "Where the letters go." << false;
        QTest::newRow("both") << "Address" << "Where the letters go." << "Address: Where the letters go." << false;
    }
    void aPageSaysOnlyWhatItWasGiven()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, spoken);
        QFETCH(bool, portuguese);
        QTranslator translator;
        if (portuguese) {
            QVERIFY2(translator.load(qmFile()), qPrintable(qmFile()));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        Wizard w;
        addPages(w, 2);
        QWidget *page = w.page(QStringLiteral("p1"));
        w.setPageTitle(page, title);
        w.setPageDescription(page, description);
        w.setPageDescription(w.page(QStringLiteral("p0")), QStringLiteral("First."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(bannerTexts(w), QStringList{QStringLiteral("First.")});
        w.next(); // from a page that had a description
        QStringList shown;
        for (const QString &text : {title, description})
            if (!text.isEmpty())
                shown << text;
        QCOMPARE(bannerTexts(w), shown);
        auto *label = w.findChild<QLabel *>(QStringLiteral("bannerDescription"));
        QVERIFY(label);
        QCOMPARE(label->text(), description);
        QCOMPARE(accessibleName(page->parentWidget()), spoken);
        // The page on show is the area's one child, named alike: a screen
        // reader entering it from a field of the page before hears the name.
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(page->parentWidget());
        QCOMPARE(area->childCount(), 1);
        QCOMPARE(area->child(0)->object(), page);
        QCOMPARE(area->child(0)->role(), QAccessible::Pane);
        QCOMPARE(accessibleName(page), spoken);
        QCOMPARE(accessibleName(w.page(QStringLiteral("p0"))), QString()); // not on show
    }

    void aParentedWizardOpensCentredOverItsParent()
    {
        QWidget parent;
        parent.setGeometry(100, 100, 900, 700);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *w = new Wizard(&parent);
        addPages(*w, 1);
        w->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isModal());
        const QPoint delta = w->frameGeometry().center() - parent.frameGeometry().center();
        QVERIFY2(delta.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(delta.x()).arg(delta.y())));
    }

    void aPageFreedByItsOwnerLeavesTheWizard()
    {
        Wizard w;
        addPages(w, 3);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickButton(w, Wizard::NextButton);
        clickButton(w, Wizard::NextButton);
        delete w.page(QStringLiteral("p2")); // the page on show
        QCOMPARE(w.currentAlias(), QStringLiteral("p1"));
        QCOMPARE(w.visitedAliases(), QStringList({"p0", "p1"}));
        QCOMPARE(shown(w), QStringLiteral("CB.F"));
        delete w.page(QStringLiteral("p0")); // the start of the history
        QCOMPARE(w.visitedAliases(), QStringList({"p1"}));
        QCOMPARE(w.pageAliases(), QStringList({"p1"}));
        clickButton(w, Wizard::FinishButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void misuseIsRefusedWithAWarning()
    {
        Wizard w;
        QWidget *page = editPage(QStringLiteral("a"));
        w.addPage(page, QStringLiteral("a"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addPage: a page named \"a\" exists already"));
        auto stray = std::make_unique<QWidget>();
        w.addPage(stray.get(), QStringLiteral("a"));
        QCOMPARE(stray->parent(), nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setPageComplete: the widget is not a page"));
        w.setPageComplete(stray.get(), false);
        QCOMPARE(w.page(QStringLiteral("a")), page);
        QCOMPARE(w.pageAliases(), QStringList({"a"}));
    }

    void theHelpButton()
    {
        Wizard w;
        addPages(w, 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.isButtonShown(Wizard::HelpButton));
        w.setHelpButtonVisible(true);
        QVERIFY(w.isButtonShown(Wizard::HelpButton));
        QSignalSpy help(&w, &Wizard::helpRequested);
        clickButton(w, Wizard::HelpButton);
        QCOMPARE(help.count(), 1);
        w.next(); // page changes leave Help alone
        QVERIFY(w.isButtonShown(Wizard::HelpButton));
    }

    void thePortugueseTranslation()
    {
        QTranslator translator;
        QVERIFY2(translator.load(qmFile()), qPrintable(qmFile()));
        Wizard w;
        addPages(w, 2);
        w.setButtonText(Wizard::CancelButton, QStringLiteral("Desistir")); // kept through a language change
        QVERIFY(QCoreApplication::installTranslator(&translator));
        auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(w.buttonText(Wizard::BackButton), QStringLiteral("< &Voltar"));
        QCOMPARE(w.buttonText(Wizard::NextButton), QStringLiteral("&Avançar >"));
        QCOMPARE(w.buttonText(Wizard::FinishButton), QStringLiteral("&Finalizar"));
        QCOMPARE(w.buttonText(Wizard::HelpButton), QStringLiteral("A&juda"));
        QCOMPARE(w.buttonText(Wizard::CancelButton), QStringLiteral("Desistir"));
        QCOMPARE(accessibleName(w.button(Wizard::BackButton)), QStringLiteral("Voltar"));
        QCOMPARE(accessibleName(w.button(Wizard::NextButton)), QStringLiteral("Avançar"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Assistente"));
        QCOMPARE(shown(w), QStringLiteral("C.N."));
        clickButton(w, Wizard::NextButton);
        QCOMPARE(w.currentAlias(), QStringLiteral("p1"));
        QCOMPARE(shown(w), QStringLiteral("CB.F"));

        english.dismiss();
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(w.buttonText(Wizard::BackButton), QStringLiteral("< &Back")); // a posted event
        w.setButtonText(Wizard::CancelButton, QString());
        QCOMPARE(w.buttonText(Wizard::CancelButton), QStringLiteral("Cancel"));
    }

    void whatScreenReadersHear()
    {
        Wizard w;
        w.setSizeGripEnabled(true);
        addPages(w, 2);
        w.setPageDescription(w.page(QStringLiteral("p1")), QStringLiteral("Your address"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The captions without their arrows and mnemonic marks.
        const std::pair<Wizard::Button, const char *> names[] = {{Wizard::BackButton, "Back"},
            {Wizard::NextButton, "Next"}, {Wizard::FinishButton, "Finish"}, {Wizard::CancelButton, "Cancel"},
            {Wizard::HelpButton, "Help"}};
        for (auto [b, name] : names)
            QCOMPARE(accessibleName(w.button(b)), QLatin1String(name));
        QCOMPARE(w.buttonText(Wizard::NextButton), QStringLiteral("&Next >"));
        w.setButtonText(Wizard::NextButton, QStringLiteral("&Import && check >"));
        QCOMPARE(accessibleName(w.button(Wizard::NextButton)), QStringLiteral("Import & check"));
        w.setButtonText(Wizard::NextButton, QString());

        QWidget *area = w.page(QStringLiteral("p0"))->parentWidget();
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(area);
        QVERIFY(pane);
        QCOMPARE(pane->role(), QAccessible::Pane);
        QCOMPARE(pane->text(QAccessible::Name), QString()); // a page that says nothing: its contents are read
        w.next();
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Your address"));

        WizardFramework::ProgressBar *bar = w.progressBar();
        bar->setRange(0, 200);
        bar->setValue(50);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(iface && iface->valueInterface());
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), 50);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("25%"));

        // The size grip is a named grip, not an unnamed object of no role.
        const QList<QSizeGrip *> grips = w.findChildren<QSizeGrip *>();
        QCOMPARE(grips.size(), 1);
        QAccessibleInterface *grip = QAccessible::queryAccessibleInterface(grips.front());
        QVERIFY(grip);
        QCOMPARE(grip->role(), QAccessible::Grip);
        QCOMPARE(grip->text(QAccessible::Name), QStringLiteral("Resize the wizard"));
    }

    // A screen reader hears the caption on show, however it came there, as
    // a caption without marks; a name the application gave wins.
    void spokenNamesFollowTheCaptions_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nameOnTheNextPage"); // where the wizard sets its captions again
        QTest::newRow("Wizard::setButtonText") << "wizard" << "&Import && check >" << "Import & check"
                                               << "Import & check";
        QTest::newRow("the button's own setText") << "button" << "\u00AB &Later \u203A" << "Later" << "Next";
        QTest::newRow("WizardPage::setButtonText") << "page" << ">> &Send" << "Send" << "Next";
        QTest::newRow("setText after the application's name") << "own name" << "&Onward" << "Go on" << "Go on";
    }
    void spokenNamesFollowTheCaptions()
    {
        QFETCH(QString, how);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, nameOnTheNextPage);
        Wizard w;
        auto *page = new WizardFramework::WizardPage;
        w.addPage(page, QStringLiteral("p0"));
        w.addPage(editPage(QStringLiteral("p1")), QStringLiteral("p1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QAbstractButton *next = w.button(Wizard::NextButton);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(next);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Next"));
        if (how == QLatin1String("wizard")) {
            w.setButtonText(Wizard::NextButton, caption);
        } else if (how == QLatin1String("button")) {
            next->setText(caption);
        } else if (how == QLatin1String("page")) {
            page->setButtonText(Wizard::NextButton, caption);
        } else {
            next->setAccessibleName(name);
            next->setText(caption);
        }
        QCOMPARE(next->text(), caption);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // Still Qt's push button to a screen reader: its role, its default
        // state, and pressing it through accessibility goes on.
        QCOMPARE(iface->role(), QAccessible::PushButton);
        QVERIFY(iface->state().defaultButton);
        QVERIFY(iface->state().focusable);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(w.currentAlias(), QStringLiteral("p1"));
        QCOMPARE(iface->text(QAccessible::Name), nameOnTheNextPage);
    }

    void theProgressBarBehavesLikeQProgressBar_data()
    {
        QTest::addColumn<QList<int>>("calls"); // op, a, b: 0 range, 1 min, 2 max, 3 value, 4 reset
        QTest::addColumn<QList<int>>("expected"); // min, max, value
        QTest::addColumn<int>("valueSignals");
        QTest::addColumn<QList<int>>("rangeSignals"); // minimum, maximum of each rangeChanged()
        QTest::newRow("value in range") << QList<int>{3, 40, 0} << QList<int>{0, 100, 40} << 1 << QList<int>{};
        QTest::newRow("value clamped high") << QList<int>{3, 140, 0} << QList<int>{0, 100, 100} << 1 << QList<int>{};
        QTest::newRow("value clamped low") << QList<int>{3, 10, 0, 3, -5, 0} << QList<int>{0, 100, 0} << 2
                                           << QList<int>{};
        QTest::newRow("same value: no signal") << QList<int>{3, 10, 0, 3, 10, 0} << QList<int>{0, 100, 10} << 1
                                               << QList<int>{};
        QTest::newRow("range pulls the value in") << QList<int>{3, 90, 0, 0, 0, 50} << QList<int>{0, 50, 50} << 2
                                                  << QList<int>{0, 50};
        QTest::newRow("inverted range") << QList<int>{0, 10, 5} << QList<int>{10, 10, 10} << 1 << QList<int>{10, 10};
        QTest::newRow("minimum passes the maximum") << QList<int>{1, 150, 0} << QList<int>{150, 150, 150} << 1
                                                    << QList<int>{150, 150};
        QTest::newRow("maximum below the minimum") << QList<int>{2, -20, 0} << QList<int>{-20, -20, -20} << 1
                                                   << QList<int>{-20, -20};
        QTest::newRow("reset") << QList<int>{0, 5, 9, 3, 8, 0, 4, 0, 0} << QList<int>{5, 9, 5} << 3
                               << QList<int>{5, 9};
        QTest::newRow("same range: no signal") << QList<int>{0, 0, 100, 1, 0, 0, 2, 100, 0} << QList<int>{0, 100, 0}
                                               << 0 << QList<int>{};
        QTest::newRow("range set twice") << QList<int>{0, -5, 5, 0, -5, 5, 2, 5, 0} << QList<int>{-5, 5, 0} << 0
                                         << QList<int>{-5, 5};
        QTest::newRow("each bound") << QList<int>{1, 10, 0, 2, 20, 0, 2, 5, 0} << QList<int>{5, 5, 5} << 2
                                    << QList<int>{10, 100, 10, 20, 5, 5};
    }
    void theProgressBarBehavesLikeQProgressBar()
    {
        QFETCH(QList<int>, calls);
        QFETCH(QList<int>, expected);
        QFETCH(int, valueSignals);
        QFETCH(QList<int>, rangeSignals);
        WizardFramework::ProgressBar bar;
        QSignalSpy changed(&bar, &WizardFramework::ProgressBar::valueChanged);
        QList<int> ranges;
        connect(&bar, &WizardFramework::ProgressBar::rangeChanged, &bar, [&](int minimum, int maximum) {
            ranges << minimum << maximum;
            // Told after the change, with the bounds as they now are.
            QCOMPARE((QList<int>{bar.minimum(), bar.maximum()}), (QList<int>{minimum, maximum}));
        });
        for (int i = 0; i + 2 < calls.size(); i += 3) {
            const int a = calls[i + 1], b = calls[i + 2];
            switch (calls[i]) {
            case 0: bar.setRange(a, b); break;
            case 1: bar.setMinimum(a); break;
            case 2: bar.setMaximum(a); break;
            case 3: bar.setValue(a); break;
            default: bar.reset(); break;
            }
        }
        QCOMPARE((QList<int>{bar.minimum(), bar.maximum(), bar.value()}), expected);
        QCOMPARE(changed.count(), valueSignals);
        QCOMPARE(ranges, rangeSignals);
    }

    // What a binding does with the range properties: writes them by name and
    // listens to their NOTIFY signal, found through the meta-object.
    void theProgressBarsRangePropertiesNotify_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("written");
        QTest::addColumn<QList<int>>("range");
        QTest::newRow("minimum") << QByteArray("minimum") << 30 << QList<int>{30, 100};
        QTest::newRow("minimum past the maximum") << QByteArray("minimum") << 300 << QList<int>{300, 300};
        QTest::newRow("maximum") << QByteArray("maximum") << 70 << QList<int>{0, 70};
        QTest::newRow("maximum below the minimum") << QByteArray("maximum") << -4 << QList<int>{-4, -4};
    }
    void theProgressBarsRangePropertiesNotify()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, written);
        QFETCH(QList<int>, range);
        WizardFramework::ProgressBar bar;
        const QMetaObject *meta = bar.metaObject();
        const QMetaProperty p = meta->property(meta->indexOfProperty(property.constData()));
        QVERIFY(p.isValid() && p.hasNotifySignal());
        QCOMPARE(p.notifySignal(), QMetaMethod::fromSignal(&WizardFramework::ProgressBar::rangeChanged));
        QSignalSpy notified(&bar, p.notifySignal());
        QVERIFY(p.write(&bar, written));
        QVERIFY(p.write(&bar, written)); // the same again: no news
        QCOMPARE(notified.count(), 1);
        QCOMPARE((QList<int>{notified.front().at(0).toInt(), notified.front().at(1).toInt()}), range);
        QCOMPARE(p.read(&bar).toInt(), written);
    }

    void theProgressBarTellsEveryListener()
    {
        // The bar emits valueChanged() only while something listens, so the
        // bookkeeping of listeners must never lose one.
        WizardFramework::ProgressBar bar;
        bar.setValue(1); // nobody listens yet
        QSignalSpy spy(&bar, &WizardFramework::ProgressBar::valueChanged);
        QObject other;
        int otherHeard = 0;
        connect(&bar, &WizardFramework::ProgressBar::valueChanged, &other, [&] { ++otherHeard; });
        bar.setValue(2);
        other.disconnect(); // everything of one receiver at once
        QObject::disconnect(&bar, nullptr, &other, nullptr);
        bar.setValue(3);
        bar.setRange(0, 2); // pulls the value in
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().first().toInt(), 2);
        QCOMPARE(otherHeard, 1);
    }

    void theProgressBarRepaintsAtOnce()
    {
        Wizard w;
        addPages(w, 1);
        WizardFramework::ProgressBar *bar = w.progressBar();
        QVERIFY(!bar->isVisibleTo(&w)); // hidden by default
        bar->setVisible(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(bar->width() > 10);
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(bar, [bar] { return bar->filledPixels(); });
        bar->setRange(0, 1000);
        bar->setValue(500);
        // Painted before any event loop ran, once, with the new length.
        QCOMPARE(paints.values(), QList<int>{bar->filledPixels()});
        QVERIFY(bar->filledPixels() > 0);
        bar->setValue(501); // the same length: nothing to paint
        QCOMPARE(paints.count(), quint64(1));
    }
};

QTEST_MAIN(tst_WizardDialog)
#include "tst_wizard_dialog.moc"
