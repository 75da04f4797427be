// SPDX-License-Identifier: MIT
// WizardFramework::Wizard under the application's callbacks: a route, a
// validator or a slot of currentPageChanged that adds, removes or deletes
// pages or the wizard itself; how often the route is asked; failures that
// fail closed in the logging category; closing when the program asks;
// pages taken back; and the held-key watch that lives only while shown.
// Run under ASan, the reentrancy table is what finds a use after free.
#include "EditPage.h"
#include "TestSupport.h"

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

// The messages of the framework's logging categories while it lives; others
// go on to the handler before it.
class CategoryLog {
public:
    CategoryLog()
    {
        instance() = this;
        FPrevious = qInstallMessageHandler(handler);
    }
    ~CategoryLog()
    {
        qInstallMessageHandler(FPrevious);
        instance() = nullptr;
    }
    CategoryLog(const CategoryLog &) = delete;
    CategoryLog &operator=(const CategoryLog &) = delete;

    // "category: message" lines, in the order logged; forgets them.
    QStringList take() { return std::exchange(FLines, {}); }

private:
    static CategoryLog *&instance()
    {
        static CategoryLog *log = nullptr;
        return log;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        CategoryLog *log = instance();
        const QLatin1String category(context.category ? context.category : "");
        if (log && category.startsWith(QLatin1String("wizardframework.")))
            log->FLines << category + QLatin1String(": ") + message;
        else if (log && log->FPrevious)
            log->FPrevious(type, context, message);
    }
    QtMessageHandler FPrevious = nullptr;
    QStringList FLines;
};

using testsupport::editPage;

// "C.N." as in the dialog's tests: Cancel, Back, Next, Finish shown; and
// the enabled ones in capitals, the disabled ones in lower case.
QString shown(const Wizard &w)
{
    QString out;
    const std::pair<Wizard::Button, char> order[] = {
        {Wizard::CancelButton, 'C'}, {Wizard::BackButton, 'B'}, {Wizard::NextButton, 'N'}, {Wizard::FinishButton, 'F'}};
    for (auto [b, c] : order) {
        if (!w.isButtonShown(b))
            out += QLatin1Char('.');
        else
            out += w.button(b)->isEnabled() ? QChar(QLatin1Char(c)) : QChar(QLatin1Char(c)).toLower();
    }
    return out;
}

// A wizard with pages a, b and c, shown and active.
struct Fixture {
    QPointer<Wizard> w = new Wizard;
    Fixture()
    {
        for (const char *alias : {"a", "b", "c"})
            w->addPage(editPage(QLatin1String(alias)), QLatin1String(alias));
    }
    ~Fixture() { delete w.data(); }
    bool show()
    {
        w->show();
        return QTest::qWaitForWindowActive(w);
    }
};

} // namespace

class tst_WizardCallbacks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Wizard *>(w))
                QFAIL("a wizard was left behind");
        TESTSUPPORT_CHECK_CLEAN(log);
    }

    // Each row hooks one callback that changes the wizard under its feet,
    // then the person presses Next (or Finish) on page a.
    void callbacksThatChangeTheWizard_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<QString>("press"); // next, finish, restart
        QTest::addColumn<QString>("expected"); // the way taken; "deleted": the wizard is gone
        QTest::addColumn<int>("result"); // of finished(); -1: not finished

        QTest::newRow("route adds the page it names") << "route adds" << "next" << "a,late" << -1;
        QTest::newRow("route adds the page it names, on restart") << "route adds" << "restart" << "a" << -1;
        QTest::newRow("route deletes the page after it") << "route deletes b" << "next" << "a,c" << -1;
        QTest::newRow("route deletes the wizard") << "route deletes wizard" << "next" << "deleted" << -1;
        QTest::newRow("validator deletes the wizard, next") << "validator deletes wizard" << "next" << "deleted" << -1;
        QTest::newRow("validator deletes the wizard, finish")
            << "validator deletes wizard" << "finish" << "deleted" << -1;
        QTest::newRow("validator deletes its page") << "validator deletes a" << "next" << "b" << -1;
        QTest::newRow("validator adds a page") << "validator adds" << "next" << "a,b" << -1;
        QTest::newRow("validator rejects, next") << "validator rejects" << "next" << "a" << int(QDialog::Rejected);
        QTest::newRow("validator rejects, finish")
            << "validator rejects" << "finish" << "a" << int(QDialog::Rejected);
        QTest::newRow("validator accepts, next") << "validator accepts" << "next" << "a" << int(QDialog::Accepted);
        QTest::newRow("validator accepts, finish")
            << "validator accepts" << "finish" << "a" << int(QDialog::Accepted);
        QTest::newRow("page change calls next") << "changed next" << "next" << "a,b,c" << -1;
        QTest::newRow("page change calls back") << "changed back" << "next" << "a" << -1;
        QTest::newRow("page change deletes the wizard") << "changed deletes wizard" << "next" << "deleted" << -1;
        QTest::newRow("page change deletes the page shown") << "changed deletes b" << "next" << "a" << -1;
        QTest::newRow("help deletes the wizard") << "help deletes wizard" << "help" << "deleted" << -1;
        // Leaving a page takes the focus from its field, whose editingFinished
        // runs the application's code in the middle of the page change. (Not
        // deleting the wizard there: that deletes the line edit inside its
        // own focus-out handler, which Qt itself does not survive.)
        QTest::newRow("field's focus-out deletes the next page") << "focus-out deletes b" << "next" << "a" << -1;
    }
    void callbacksThatChangeTheWizard()
    {
        QFETCH(QString, hook);
        QFETCH(QString, press);
        QFETCH(QString, expected);
        QFETCH(int, result);
        Fixture f;
        Wizard *w = f.w;
        QWidget *a = w->page(QStringLiteral("a"));
        const auto deleteWizard = [&f] { delete f.w.data(); };
        bool once = true; // slots that move the wizard do it once
        if (hook == QLatin1String("route adds")) {
            w->setRoute([w](const QString &from) {
                if (from != QLatin1String("a"))
                    return QString();
                // Many pages, so that a vector of pages has to grow.
                for (int i = 0; i < 20 && !w->page(QStringLiteral("late")); ++i)
                    w->addPage(editPage(QStringLiteral("extra%1").arg(i)), QStringLiteral("extra%1").arg(i));
                if (!w->page(QStringLiteral("late")))
                    w->addPage(editPage(QStringLiteral("late")), QStringLiteral("late"));
                return QStringLiteral("late");
            });
        } else if (hook == QLatin1String("route deletes b")) {
            w->setRoute([w](const QString &from) {
                if (from == QLatin1String("a"))
                    delete w->page(QStringLiteral("b"));
                return QString();
            });
        } else if (hook == QLatin1String("route deletes wizard")) {
            w->setRoute([&](const QString &from) {
                if (from == QLatin1String("b"))
                    deleteWizard();
                return QString();
            });
        } else if (hook.startsWith(QLatin1String("validator"))) {
            w->setPageValidator(a, [&, w, hook] {
                if (hook.endsWith(QLatin1String("deletes wizard")))
                    deleteWizard();
                else if (hook.endsWith(QLatin1String("deletes a")))
                    delete w->page(QStringLiteral("a"));
                else if (hook.endsWith(QLatin1String("adds")))
                    for (int i = 0; i < 20; ++i)
                        w->addPage(editPage(QStringLiteral("v%1").arg(i)), QStringLiteral("v%1").arg(i));
                else if (hook.endsWith(QLatin1String("rejects")))
                    w->reject();
                else if (hook.endsWith(QLatin1String("accepts")))
                    w->accept();
                return true;
            });
        } else if (hook.startsWith(QLatin1String("changed"))) {
            connect(w, &Wizard::currentPageChanged, w, [&, w, hook](const QString &alias) {
                if (alias != QLatin1String("b") || !std::exchange(once, false))
                    return;
                if (hook.endsWith(QLatin1String("next")))
                    w->next();
                else if (hook.endsWith(QLatin1String("back")))
                    w->back();
                else if (hook.endsWith(QLatin1String("deletes wizard")))
                    deleteWizard();
                else if (hook.endsWith(QLatin1String("deletes b")))
                    delete w->page(QStringLiteral("b"));
            });
        } else if (hook.startsWith(QLatin1String("focus-out"))) {
            connect(a->findChild<QLineEdit *>(), &QLineEdit::editingFinished, w, [&, w, hook] {
                if (std::exchange(once, false))
                    delete w->page(QStringLiteral("b"));
            });
        } else if (hook == QLatin1String("help deletes wizard")) {
            w->setHelpButtonVisible(true);
            connect(w, &Wizard::helpRequested, w, deleteWizard);
        }
        if (press == QLatin1String("finish")) // a is the last page
            w->setPageFlags(a, Wizard::FinalPage | Wizard::CancelablePage);
        QSignalSpy finished(w, &QDialog::finished);
        QVERIFY(f.show());
        QVERIFY(f.w);
        if (hook.startsWith(QLatin1String("focus-out"))) {
            QTRY_COMPARE(QApplication::focusWidget(), a->findChild<QLineEdit *>());
            QTest::keyClicks(a->findChild<QLineEdit *>(), QStringLiteral("edited")); // else no editingFinished
        }
        // Real clicks, through QAbstractButton::click()'s own guards.
        if (press == QLatin1String("next"))
            w->button(Wizard::NextButton)->click();
        else if (press == QLatin1String("finish"))
            w->button(Wizard::FinishButton)->click();
        else if (press == QLatin1String("help"))
            w->button(Wizard::HelpButton)->click();
        else
            w->restart();

        if (expected == QLatin1String("deleted")) {
            QVERIFY(!f.w);
            return;
        }
        QVERIFY(f.w);
        QCOMPARE(w->visitedAliases().join(QLatin1Char(',')), expected);
        QCOMPARE(w->currentPage(), w->page(w->currentAlias()));
        QVERIFY(w->currentPage() && w->currentPage()->isVisibleTo(w));
        QCOMPARE(finished.count(), result < 0 ? 0 : 1);
        if (result >= 0) {
            QCOMPARE(finished.first().first().toInt(), result);
            QCOMPARE(w->result(), result);
            QVERIFY(!w->isVisible());
        }
        QVERIFY(log.messages().isEmpty());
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
        CategoryLog categories;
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
        QVERIFY(categories.take().isEmpty());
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

    // What goes wrong in the application's code leaves the wizard on its
    // page with Next and Finish off, in the logging category; no exception
    // reaches the application's handler and nothing is shown.
    void failuresFailClosed_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("route names no page") << "unknown" << "names \"nowhere\", which is not a page";
        QTest::newRow("route names a visited page") << "visited" << "names \"a\", which was visited already";
        QTest::newRow("route throws") << "route throws" << "the route threw: no route today";
        QTest::newRow("route throws something else") << "route throws int" << "not a std::exception";
        QTest::newRow("validator throws") << "validator throws" << "validator threw: no check today";
    }
    void failuresFailClosed()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        Fixture f;
        Wizard *w = f.w;
        QWidget *b = w->page(QStringLiteral("b"));
        w->setRoute([&](const QString &from) -> QString {
            if (from == QLatin1String("a"))
                return QStringLiteral("b");
            if (failure == QLatin1String("unknown"))
                return QStringLiteral("nowhere");
            if (failure == QLatin1String("visited"))
                return QStringLiteral("a");
            if (failure == QLatin1String("route throws"))
                throw std::runtime_error("no route today");
            if (failure == QLatin1String("route throws int"))
                throw 42;
            return QString();
        });
        w->setPageValidator(b, [&]() -> bool {
            if (failure == QLatin1String("validator throws"))
                throw std::runtime_error("no check today");
            return true;
        });
        CategoryLog categories;
        QSignalSpy changed(w, &Wizard::currentPageChanged);
        QSignalSpy finished(w, &QDialog::finished);
        QVERIFY(f.show());
        QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton);
        QCOMPARE(w->currentAlias(), QStringLiteral("b"));
        if (failure == QLatin1String("validator throws"))
            QTest::mouseClick(w->button(Wizard::NextButton), Qt::LeftButton);
        changed.clear();
        const QStringList logged = categories.take();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().startsWith(QLatin1String("wizardframework.wizard: ")), qPrintable(logged.first()));
        QVERIFY2(logged.first().contains(message), qPrintable(logged.first()));

        // Closed: Next shows disabled, Finish neither shows nor works.
        QCOMPARE(shown(*w), QStringLiteral("CBn."));
        w->next();
        QTest::keyClick(b->findChild<QLineEdit *>(), Qt::Key_Return);
        QCOMPARE(w->currentAlias(), QStringLiteral("b"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(w->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == w);
        QVERIFY(log.messages().isEmpty()); // the application's handler heard nothing

        // Back still works, and the way on opens again from there.
        QTest::mouseClick(w->button(Wizard::BackButton), Qt::LeftButton);
        QCOMPARE(w->currentAlias(), QStringLiteral("a"));
        QCOMPARE(shown(*w), QStringLiteral("C.N."));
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

    // Misuse and failures go to the framework's categories, which a user
    // can switch off (QT_LOGGING_RULES, kdebugsettings).
    void messagesGoToCategoriesThatCanBeSwitched()
    {
        Fixture f;
        Wizard *w = f.w;
        const auto misuse = [w] {
            w->addPage(w->page(QStringLiteral("a")), QStringLiteral("a"));
            WizardFramework::ui::Dispatch(w, [] { throw WizardFramework::ui::Error("from the forms layer"); });
        };
        CategoryLog categories;
        const WizardFramework::ui::ExceptionSink sink = WizardFramework::ui::SetExceptionSink(nullptr); // as with no application handler
        misuse();
        QCOMPARE(categories.take(), QStringList({
            "wizardframework.wizard: Wizard::addPage: a page named \"a\" exists already",
            "wizardframework.ui: Unhandled exception in event handler: from the forms layer"}));
        QLoggingCategory::setFilterRules(QStringLiteral("wizardframework.*.warning=false"));
        misuse();
        QLoggingCategory::setFilterRules(QString());
        WizardFramework::ui::SetExceptionSink(sink);
        QCOMPARE(categories.take(), QStringList());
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

private:
    testsupport::ExceptionLog log;
};

QTEST_MAIN(tst_WizardCallbacks)
#include "tst_wizard_callbacks.moc"
