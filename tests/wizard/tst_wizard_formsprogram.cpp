// SPDX-License-Identifier: MIT
// WizardFramework::Wizard in a program that also uses the forms layer: a
// form of that layer as a page, callbacks that change the wizard and
// failures that fail closed without the forms layer's exception handler
// hearing of them, and the two layers' logging categories side by side.
// The Qt dialog's own tests (tst_wizard_dialog, tst_wizard_callbacks) link
// its library alone. Run under ASan, the reentrancy table is what finds a
// use after free.
#include "EditPage.h"
#include "TestSupport.h"
#include "WizardFixture.h"
#include "ui_contactpage.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/ui/Events.h>
#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <utility>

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
using testsupport::Fixture;
using testsupport::shown;

void clickButton(Wizard &w, Wizard::Button b)
{
    QTest::mouseClick(w.button(b), Qt::LeftButton);
}

} // namespace

class tst_WizardInFormsProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
        TESTSUPPORT_CHECK_CLEAN(log);
    }

    void anyWidgetIsAPage()
    {
        // A plain widget with Qt layouts, a Designer form and a form of the
        // framework's own layer.
        Wizard w;
        w.addPage(editPage(QStringLiteral("plain")), QStringLiteral("plain"));
        auto *designed = new QWidget;
        Ui::ContactPage ui;
        ui.setupUi(designed);
        w.addPage(designed, QStringLiteral("designed"));
        auto *form = new WizardFramework::ui::TForm;
        auto *formEdit = new WizardFramework::ui::TEdit(form);
        WizardFramework::ui::SetBounds(formEdit, 8, 8, 120, 21);
        w.addPage(form, QStringLiteral("form"));
        w.setPageDescription(designed, QStringLiteral("How to reach you"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        clickButton(w, Wizard::NextButton);
        QVERIFY(designed->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui.email);
        QTest::keyClicks(ui.email, QStringLiteral("ana@example.org"));
        QCOMPARE(ui.email->text(), QStringLiteral("ana@example.org"));
        clickButton(w, Wizard::NextButton);
        QVERIFY(form->isVisible());
        QVERIFY(!form->isWindow());
        QCOMPARE(QApplication::focusWidget(), formEdit);
        QCOMPARE(shown(w), QStringLiteral("CB.F"));
        QVERIFY(log.messages().isEmpty());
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

private:
    testsupport::ExceptionLog log;
};

QTEST_MAIN(tst_WizardInFormsProgram)
#include "tst_wizard_formsprogram.moc"
