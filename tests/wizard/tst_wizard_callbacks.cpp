// SPDX-License-Identifier: MIT
// WizardFramework::Wizard under the application's callbacks: how often the
// route is asked, a route that ends the wizard early, closing when the
// program asks, pages taken back, and the held-key watch that lives only
// while shown. (Callbacks that change the wizard under its feet and failures
// that fail closed are in tst_wizard_formsprogram: they also check that the
// forms layer's exception handler hears nothing.)
#include "EditPage.h"
#include "Leftovers.h"
#include "WizardFixture.h"

#include <WizardFramework/HeldKeys.h>

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>
#include <stdexcept>

using WizardFramework::Wizard;

namespace {

using testsupport::editPage;
using testsupport::Fixture;
using testsupport::shown;

} // namespace

class tst_WizardCallbacks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Wizard *>(w))
                QFAIL("a wizard was left behind");
        TESTSUPPORT_CHECK_NO_LEFTOVERS();
    }

    // The route is asked when the buttons must be decided, once each time:
    // a page entered going forward, its completeness changed, a value on
    // the page changed before Next; never on Back or for a page added.
    void theRouteIsAskedOncePerDecision()
    {
        Fixture f;
        Wizard *w = f.w;
        QStringList asked;
        w->setNextPage([&](const QString &from) {
            asked << from;
            return QString();
        });
        QWidget *b = w->page(QStringLiteral("b"));
        const auto step = [&](const char *what, const std::function<void()> &act, const QStringList &expected) {
            asked.clear();
            act();
            QVERIFY2(asked == expected, qPrintable(QLatin1String(what) + QLatin1String(": asked for ")
                                                  + asked.join(QLatin1Char(','))));
        };
        step("show", [&] { QVERIFY(f.show()); }, {"a"});
        step("Next clicked", [&] { QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton); }, {"b"});
        step("Back", [&] { QTest::mouseClick(w->button(Wizard::BackButton), Qt::LeftButton); }, {});
        step("Next after Back", [&] { w->next(); }, {"a", "b"});
        step("incomplete", [&] { w->setPageComplete(b, false); }, {"b"});
        step("incomplete again", [&] { w->setPageComplete(b, false); }, {});
        step("complete", [&] { w->setPageComplete(b, true); }, {"b"});
        step("pages added", [&] {
            w->addPage(editPage(QStringLiteral("d")), QStringLiteral("d"));
            w->addPage(editPage(QStringLiteral("e")), QStringLiteral("e"));
        }, {});
        step("Next by Enter", [&] {
            QTest::keyClick(w->page(QStringLiteral("b"))->findChild<QLineEdit *>(), Qt::Key_Return);
        }, {"c"});
        step("Next clicked, nothing changed", [&] { QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton); },
             {"d"});
        // A value the route may read changed since it answered: asked again.
        step("typed in the page, then Next", [&] {
            QTest::keyClicks(w->page(QStringLiteral("d"))->findChild<QLineEdit *>(), QStringLiteral("x"));
            QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton);
        }, {"d", "e"});
        QCOMPARE(w->currentAlias(), QStringLiteral("e"));
    }

    // lastPage() ends a branch before pages added after it.
    void theRouteCanEndTheWizardEarly()
    {
        Fixture f;
        Wizard *w = f.w;
        bool shortWay = true;
        w->setNextPage([&](const QString &from) {
            return from == QLatin1String("b") && shortWay ? Wizard::lastPage() : QString();
        });
        QSignalSpy accepted(w, &QDialog::accepted);
        QVERIFY(f.show());
        QCOMPARE(shown(*w), QStringLiteral("C.N."));
        w->next();
        QCOMPARE(shown(*w), QStringLiteral("CB.F"));
        w->next(); // nothing after the last page
        QCOMPARE(w->currentAlias(), QStringLiteral("b"));
        QTest::mouseClick(w->button(Wizard::FinishButton), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!w->page(QStringLiteral("c"))->isVisible());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addPage: .*lastPage"));
        const std::unique_ptr<QWidget> refused(editPage(QStringLiteral("x")));
        w->addPage(refused.get(), Wizard::lastPage());
        QCOMPARE(w->page(Wizard::lastPage()), nullptr);
    }

    // Only the person's close is refused while Cancel is hidden: the
    // program's close(), closeAllWindows() and the session's end close the
    // dialog, rejected.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("closes");
        for (bool cancel : {true, false}) {
            const QByteArray suffix = cancel ? ", Cancel shown" : ", Cancel hidden";
            QTest::newRow("close box" + suffix) << "close box" << cancel << cancel;
            QTest::newRow("close()" + suffix) << "close" << cancel << true;
            QTest::newRow("closeAllWindows()" + suffix) << "close all" << cancel << true;
            QTest::newRow("Escape" + suffix) << "escape" << cancel << cancel;
        }
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, cancelShown);
        QFETCH(bool, closes);
        Fixture f;
        Wizard *w = f.w;
        if (!cancelShown)
            w->setPageFlags(w->page(QStringLiteral("a")), Wizard::Initial | Wizard::Middle);
        QSignalSpy finished(w, &QDialog::finished);
        QVERIFY(f.show());
        if (how == QLatin1String("close box")) {
            // As the window system sends it: a spontaneous close event.
            QCloseEvent event;
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(w, &event); // sendEvent() would mark it the program's
        } else if (how == QLatin1String("close")) {
            w->close();
        } else if (how == QLatin1String("close all")) {
            QApplication::closeAllWindows();
        } else {
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Cancel));
        }
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(finished.count(), closes ? 1 : 0);
        if (closes)
            QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    }

    // A page deleted or taken back with setParent() leaves the wizard as if
    // removed: its alias goes, the history drops it, and when it was on show
    // the page before it in the history shows.
    void aPageThatLeaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("buttons");
        for (const char *how : {"deleted", "reparented"}) {
            QTest::newRow(QByteArray(how) + ", current") << how << "c" << "a,b" << "CB.F";
            QTest::newRow(QByteArray(how) + ", in the history") << how << "a" << "b,c" << "CB.F";
            QTest::newRow(QByteArray(how) + ", first of one") << how << "all" << "" << "C...";
        }
    }
    void aPageThatLeaves()
    {
        QFETCH(QString, how);
        QFETCH(QString, page);
        QFETCH(QString, history);
        QFETCH(QString, buttons);
        Fixture f;
        Wizard *w = f.w;
        QVERIFY(f.show());
        w->next();
        w->next();
        QWidget elsewhere;
        const QStringList leaving = page == QLatin1String("all") ? w->pageAliases() : QStringList{page};
        for (const QString &alias : leaving) {
            QWidget *p = w->page(alias);
            if (how == QLatin1String("deleted"))
                delete p;
            else
                p->setParent(&elsewhere);
            QCOMPARE(w->page(alias), nullptr);
            QVERIFY(!w->pageAliases().contains(alias));
        }
        QCOMPARE(w->visitedAliases().join(QLatin1Char(',')), history);
        QCOMPARE(shown(*w), buttons);
        if (!history.isEmpty()) {
            QCOMPARE(w->currentPage(), w->page(w->currentAlias()));
            QVERIFY(w->currentPage()->isVisible());
        }
        w->next(); // never to a page that left
        QCOMPARE(w->visitedAliases().join(QLatin1Char(',')), history);
    }

    // Held keys are watched application-wide only while a wizard shows.
    void theHeldKeyWatchGoesWithTheLastWizard()
    {
        QVERIFY(!WizardFramework::IsWatchingHeldKeys());
        {
            Fixture one;
            Fixture two;
            QVERIFY(!WizardFramework::IsWatchingHeldKeys()); // made, not shown
            QVERIFY(one.show());
            QVERIFY(two.show());
            QVERIFY(WizardFramework::IsWatchingHeldKeys());
            one.w->hide();
            QVERIFY(WizardFramework::IsWatchingHeldKeys());
            two.w->reject();
            QVERIFY(!WizardFramework::IsWatchingHeldKeys());
            QVERIFY(one.show());
            QVERIFY(WizardFramework::IsWatchingHeldKeys());
        } // deleted while shown
        QVERIFY(!WizardFramework::IsWatchingHeldKeys());
    }
};

QTEST_MAIN(tst_WizardCallbacks)
#include "tst_wizard_callbacks.moc"
