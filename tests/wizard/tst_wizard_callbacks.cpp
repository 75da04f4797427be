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

#include "widgets/HeldKeys_p.h"

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDial>
#include <QFormLayout>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QListWidget>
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
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
        TESTSUPPORT_CHECK_NO_LEFTOVERS();
    }

    // The route is asked once on each Next, after the page validated, for
    // the page left, and once for each page entered going forward (Next or
    // Finish shows by its answer); again when the page's completeness or a
    // registered field changes; never on Back or for a page added.
    void theRouteIsAskedOnEachNextAndEachChange()
    {
        Fixture f;
        Wizard *w = f.w;
        QStringList asked;
        w->setRoute([&](const QString &from) {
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
        step("Next clicked", [&] { QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton); }, {"a", "b"});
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
        }, {"b", "c"});
        step("Next clicked, nothing changed", [&] { QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton); },
             {"c", "d"});
        // A registered field changed: asked again at once, then on Next.
        w->registerField(QStringLiteral("d"), w->page(QStringLiteral("d"))->findChild<QLineEdit *>());
        step("typed in a field, then Next", [&] {
            QTest::keyClicks(w->page(QStringLiteral("d"))->findChild<QLineEdit *>(), QStringLiteral("x"));
            QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton);
        }, {"d", "d", "e"});
        QCOMPARE(w->currentAlias(), QStringLiteral("e"));
        step("Back twice", [&] {
            w->back();
            w->back();
        }, {});
        step("a jump forward", [&] { w->setCurrentPage(QStringLiteral("e")); }, {"e"});
    }

    // Next goes where the route says at the moment it is pressed, whatever
    // the route reads and however it changed since the page was entered.
    void nextFollowsTheRouteAsItAnswersNow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the validator sets what the route reads") << "validator";
        QTest::newRow("a field with a property of its own") << "custom property";
        QTest::newRow("a list widget field") << "list";
        QTest::newRow("state outside every field") << "outside";
    }
    void nextFollowsTheRouteAsItAnswersNow()
    {
        QFETCH(QString, change);
        // Nothing of the wizard's goes wrong on the way.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Wizard")));
        Fixture f;
        Wizard *w = f.w;
        QWidget *a = w->page(QStringLiteral("a"));
        auto *extra = new QWidget(a); // holds the field of the row
        a->layout()->addWidget(extra);
        bool goToC = false; // what the route reads
        int askedFromA = 0;
        // The answer the route gives depends on the change of the row.
        std::function<bool()> wantsC = [&] { return goToC; };
        w->setRoute([&](const QString &from) {
            if (from != QLatin1String("a"))
                return QString();
            ++askedFromA;
            return wantsC() ? QStringLiteral("c") : QStringLiteral("b");
        });
        QVERIFY(f.show());
        if (change == QLatin1String("validator")) {
            w->setPageValidator(a, [&] {
                goToC = true;
                return true;
            });
        } else if (change == QLatin1String("custom property")) {
            // A widget without a user property, registered by the class's
            // default property and signal.
            auto *dial = new QDial(extra);
            w->setDefaultProperty("QDial", "value", SIGNAL(valueChanged(int)));
            w->registerField(QStringLiteral("dial"), dial);
            wantsC = [w] { return w->field(QStringLiteral("dial")).toInt() > 10; };
            dial->setValue(50);
        } else if (change == QLatin1String("list")) {
            auto *list = new QListWidget(extra);
            list->addItems({QStringLiteral("b"), QStringLiteral("c")});
            w->registerField(QStringLiteral("choice"), list);
            wantsC = [w] { return w->field(QStringLiteral("choice")).toInt() == 1; };
            list->setCurrentRow(1);
        } else if (change == QLatin1String("outside")) {
            goToC = true; // nothing the wizard could see
        }
        const int before = askedFromA;
        QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton);
        QCOMPARE(w->currentAlias(), QStringLiteral("c"));
        QCOMPARE(w->visitedAliases(), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(askedFromA - before, 1); // once on Next, after the validator
    }

    // lastPage() ends a branch before pages added after it.
    void theRouteCanEndTheWizardEarly()
    {
        Fixture f;
        Wizard *w = f.w;
        bool shortWay = true;
        w->setRoute([&](const QString &from) {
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
            w->setPageFlags(w->page(QStringLiteral("a")), Wizard::InitialPage | Wizard::MiddlePage);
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
        QVERIFY(!WizardFramework::isWatchingHeldKeys());
        {
            Fixture one;
            Fixture two;
            QVERIFY(!WizardFramework::isWatchingHeldKeys()); // made, not shown
            QVERIFY(one.show());
            QVERIFY(two.show());
            QVERIFY(WizardFramework::isWatchingHeldKeys());
            one.w->hide();
            QVERIFY(WizardFramework::isWatchingHeldKeys());
            two.w->reject();
            QVERIFY(!WizardFramework::isWatchingHeldKeys());
            QVERIFY(one.show());
            QVERIFY(WizardFramework::isWatchingHeldKeys());
        } // deleted while shown
        QVERIFY(!WizardFramework::isWatchingHeldKeys());
    }
};

QTEST_MAIN(tst_WizardCallbacks)
#include "tst_wizard_callbacks.moc"
