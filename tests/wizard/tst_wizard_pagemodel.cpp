// SPDX-License-Identifier: MIT
// WizardFramework::Wizard's page model: the editors' default properties,
// mandatory fields followed as the person types, fields registered before a
// page joins, the page hooks on each kind of move (Next, Back, jumps, the
// start page, restart), commit pages, titles, per-page button texts,
// removing pages, and the hooks' calls into the application under
// reentrancy.
#include "WizardFixture.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <functional>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;

namespace {

// Every hook the wizard calls, in order: "init:p1", "clean:p2".
QStringList hookLog;

// A page that records its hooks.
class LoggingPage : public WizardPage {
public:
    // The name must equal the alias the page is added under, because the log entries use
    // objectName() here and the alias in LoggingWizard. addMixedPages() keeps the two the same.
    explicit LoggingPage(const QString &name) { setObjectName(name); }
    std::function<void()> onComplete; // runs inside isComplete()
    std::function<bool()> onValidate; // answers validatePage()
    bool validatePage() override
    {
        hookLog << QStringLiteral("validate:") + objectName();
        if (onValidate) {
            // The call goes through a local copy because deleting the page also destroys
            // onValidate, and a std::function must not be destroyed while it runs. After the call
            // nothing of the page is touched.
            const auto call = onValidate; // it may delete this page
            return call();
        }
        return WizardPage::validatePage();
    }
    bool isComplete() const override
    {
        // With a callback set, the page counts as complete whatever its mandatory fields hold. The
        // constant answer is needed: asking WizardPage::isComplete() after the callback could read
        // a page that no longer exists.
        if (onComplete) {
            const auto call = onComplete; // it may delete this page
            call();
            return true;
        }
        return WizardPage::isComplete();
    }
    void initializePage() override { hookLog << QStringLiteral("init:") + objectName(); }
    void cleanupPage() override
    {
        // The entry is written before the base class runs, so the log keeps the order of the calls
        // even if putting the fields back sets off something else. The base call must stay, as it
        // is what resets the page's fields.
        hookLog << QStringLiteral("clean:") + objectName();
        WizardPage::cleanupPage();
    }
};

// A wizard that records the hooks of its plain pages.
class LoggingWizard : public Wizard {
public:
    // Both callbacks get the alias of the page concerned and are called for plain pages and
    // WizardPages alike, unlike the log entries below.
    std::function<void(const QString &)> onInitialize; // runs inside the hook
    std::function<void(const QString &)> onCleanup;

protected:
    void initializePage(const QString &alias) override
    {
        // A WizardPage logs the hook itself, so logging it here too would list it twice: entering
        // p1 must give one "init:p1". A plain page has no hook of its own, so the wizard writes
        // its entry.
        if (!qobject_cast<WizardPage *>(page(alias)))
            hookLog << QStringLiteral("init:") + alias;
        Wizard::initializePage(alias);
        // The callback comes last, after the base class has done its part, so this function reads
        // nothing of the wizard once a callback may have deleted it.
        if (onInitialize)
            onInitialize(alias);
    }
    void cleanupPage(const QString &alias) override
    {
        // The same split as in initializePage(): a plain page is logged here, a WizardPage by its
        // own cleanupPage().
        if (!qobject_cast<WizardPage *>(page(alias)))
            hookLog << QStringLiteral("clean:") + alias;
        Wizard::cleanupPage(alias);
        if (onCleanup)
            onCleanup(alias);
    }
};

// p0 a plain page, p1 and p2 WizardPages, p3 plain: both kinds of page in
// every move.
void addMixedPages(Wizard &w)
{
    // The order of the addPage() calls is the order Next follows, p0 to p3. The wizard owns the
    // pages from then on, so no test deletes them.
    auto *p0 = new QWidget;
    p0->setObjectName(QStringLiteral("p0"));
    w.addPage(p0, QStringLiteral("p0"));
    // Tests cast p1 and p2 to LoggingPage or WizardPage with static_cast, which checks nothing at
    // run time. Changing the type of these two pages means changing those casts as well.
    w.addPage(new LoggingPage(QStringLiteral("p1")), QStringLiteral("p1"));
    w.addPage(new LoggingPage(QStringLiteral("p2")), QStringLiteral("p2"));
    auto *p3 = new QWidget;
    p3->setObjectName(QStringLiteral("p3"));
    w.addPage(p3, QStringLiteral("p3"));
}

// Runs a script of moves: "next", "back", "restart", "jump:<alias>",
// "remove:<alias>".
void run(Wizard &w, const QStringList &moves)
{
    // The alias is what follows the colon: mid(5) turns "jump:p2" into "p2", and mid(7) turns
    // "remove:p1" into "p1". A misspelt move fails the test instead of passing for a move that did
    // nothing.
    for (const QString &m : moves) {
        if (m == QLatin1String("next"))
            w.next();
        else if (m == QLatin1String("back"))
            w.back();
        else if (m == QLatin1String("restart"))
            w.restart();
        else if (m.startsWith(QLatin1String("jump:")))
            w.setCurrentPage(m.mid(5));
        else if (m.startsWith(QLatin1String("remove:")))
            w.removePage(m.mid(7));
        else
            QTest::qFail(qPrintable(QStringLiteral("unknown move ") + m), __FILE__, __LINE__);
    }
}

// The editors a field may be: how to make one, its value when made, how a
// person changes it, and its value after.
struct Editor {
    const char *name;
    std::function<QWidget *()> make;
    // Serves twice: it is the value the field must report right after registration, and the value
    // at which a mandatory field counts as not filled.
    QVariant initial;
    std::function<void(QWidget *)> edit;
    QVariant edited;
};

// The table holds functions that make editors, not editors, so each test row gets a fresh widget
// and none outlives its wizard.
const std::vector<Editor> &editors()
{
    // Tests refer to an entry by its index here. In each entry the edited value must differ from
    // the initial one, or the mandatory field would never count as filled. The QDateTimeEdit entry
    // changes the date alone, so 2024-01-31 09:30 becomes 2024-02-01 09:30 and the time must
    // survive.
    static const std::vector<Editor> table = {
        {"QLineEdit", [] { return new QLineEdit; }, QString(),
         [](QWidget *w) { QTest::keyClicks(w, QStringLiteral("Ana")); }, QStringLiteral("Ana")},
        {"QTextEdit", [] { return new QTextEdit; }, QString(),
         [](QWidget *w) { static_cast<QTextEdit *>(w)->setPlainText(QStringLiteral("two\nlines")); },
         QStringLiteral("two\nlines")},
        {"QPlainTextEdit", [] { return new QPlainTextEdit; }, QString(),
         [](QWidget *w) { static_cast<QPlainTextEdit *>(w)->setPlainText(QStringLiteral("note")); },
         QStringLiteral("note")},
        {"QComboBox",
         [] {
             auto *c = new QComboBox;
             // Adding the first items to an empty combo box makes index 0 current, hence the
             // initial value 0. Without items the index would be -1 and setCurrentIndex(1) would
             // select nothing.
             c->addItems({QStringLiteral("a"), QStringLiteral("b")});
             return c;
         },
         0, [](QWidget *w) { static_cast<QComboBox *>(w)->setCurrentIndex(1); }, 1},
        {"QCheckBox", [] { return new QCheckBox(QStringLiteral("x")); }, false,
         [](QWidget *w) { static_cast<QCheckBox *>(w)->click(); }, true},
        {"QRadioButton", [] { return new QRadioButton(QStringLiteral("x")); }, false,
         [](QWidget *w) { static_cast<QRadioButton *>(w)->click(); }, true},
        {"QSpinBox", [] { return new QSpinBox; }, 0, [](QWidget *w) { static_cast<QSpinBox *>(w)->setValue(5); }, 5},
        {"QDoubleSpinBox", [] { return new QDoubleSpinBox; }, 0.0,
         [](QWidget *w) { static_cast<QDoubleSpinBox *>(w)->setValue(2.5); }, 2.5},
        {"QDateEdit", [] { return new QDateEdit(QDate(2024, 1, 31)); }, QDate(2024, 1, 31),
         [](QWidget *w) { static_cast<QDateEdit *>(w)->setDate(QDate(2025, 2, 1)); }, QDate(2025, 2, 1)},
        {"QTimeEdit", [] { return new QTimeEdit(QTime(9, 30)); }, QTime(9, 30),
         [](QWidget *w) { static_cast<QTimeEdit *>(w)->setTime(QTime(17, 0)); }, QTime(17, 0)},
        {"QDateTimeEdit", [] { return new QDateTimeEdit(QDateTime(QDate(2024, 1, 31), QTime(9, 30))); },
         QDateTime(QDate(2024, 1, 31), QTime(9, 30)),
         [](QWidget *w) { static_cast<QDateTimeEdit *>(w)->setDate(QDate(2024, 2, 1)); },
         QDateTime(QDate(2024, 2, 1), QTime(9, 30))},
        {"QSlider", [] { return new QSlider; }, 0, [](QWidget *w) { static_cast<QSlider *>(w)->setValue(7); }, 7},
        {"QListWidget",
         [] {
             // With a current row: a list takes row 0 when it gets the focus.
             auto *l = new QListWidget;
             l->addItems({QStringLiteral("a"), QStringLiteral("b")});
             l->setCurrentRow(0);
             return l;
         },
         0, [](QWidget *w) { static_cast<QListWidget *>(w)->setCurrentRow(1); }, 1},
    };
    return table;
}

} // namespace

// Each private slot is a test, and a slot ending in _data fills the rows for the test of the same
// name. Tests build their own wizard and share nothing but hookLog and the editor table.
class tst_WizardPageModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each row of a test, not just before each test. hookLog is shared by
    // the whole file, so without it one row's hooks would show up in the next row's comparison.
    void init() { hookLog.clear(); }
    void cleanup()
    {
        // By the time QTest calls cleanup(), wizards on a test's stack are already destroyed.
        // hooksMayChangeAnything() makes its wizard on the heap and therefore has to delete it
        // before it returns.
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
    }

    // ------------------------------------------------------------ fields

    void editorsHaveTheirUsualProperty_data()
    {
        // The column is an index into editors() because a test column needs a type Qt's meta-type
        // system knows, which Editor is not declared to be. The 13 editors, each on both kinds of
        // page, give 26 rows.
        QTest::addColumn<int>("editor");
        QTest::addColumn<bool>("onWizardPage");
        for (int i = 0; i < int(editors().size()); ++i) {
            QTest::newRow(QByteArray(editors()[i].name) + ", plain page") << i << false;
            QTest::newRow(QByteArray(editors()[i].name) + ", WizardPage") << i << true;
        }
    }
    // No property or signal is named when the field is registered, so the wizard has to find both
    // from the editor's class. Reading the value checks the property, and the Next button
    // following the edit checks the signal.
    void editorsHaveTheirUsualProperty()
    {
        QFETCH(int, editor);
        QFETCH(bool, onWizardPage);
        const Editor &e = editors()[editor];
        Wizard w;
        QWidget *page = onWizardPage ? new WizardPage : new QWidget;
        auto *layout = new QVBoxLayout(page);
        QWidget *field = e.make();
        layout->addWidget(field);
        w.addPage(page, QStringLiteral("p0"));
        // A second page is needed so that p0 has something after it and the Next button is the one
        // to watch.
        w.addPage(new QWidget, QStringLiteral("p1"));
        // The trailing "*" marks the field as mandatory and is not part of its name: it is
        // registered as "value*" and read as "value". The two branches cover registering through
        // the page and through the wizard.
        if (onWizardPage)
            static_cast<WizardPage *>(page)->registerField(QStringLiteral("value*"), field);
        else
            w.registerField(QStringLiteral("value*"), field);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Mandatory and still at its first value: Next waits.
        QCOMPARE(w.field(QStringLiteral("value")), e.initial);
        // The button and isPageComplete() are checked separately: the first shows that the wizard
        // refreshed its buttons, the second that the rule itself gives the right answer.
        QVERIFY(!w.button(Wizard::NextButton)->isEnabled());
        QVERIFY(!w.isPageComplete(page));
        // The editor gets the focus before the edit, as it would with a person typing. A value
        // that changes on focus alone would already count as filled.
        field->setFocus();
        e.edit(field);
        QCOMPARE(w.field(QStringLiteral("value")), e.edited);
        QVERIFY2(w.button(Wizard::NextButton)->isEnabled(), "the change signal reached the wizard");
        QVERIFY(w.isPageComplete(page));
        // Back to its first value: incomplete again, without a call.
        w.setField(QStringLiteral("value"), e.initial);
        // Setting the first value through the wizard changes the editor, whose change signal leads
        // back to the button. Completeness is thus judged by the present value, not by whether an
        // edit ever happened.
        QVERIFY(!w.button(Wizard::NextButton)->isEnabled());
    }

    void aLineEditIsFilledOnlyWithAcceptableInput()
    {
        Wizard w;
        auto *page = new QWidget;
        auto *age = new QLineEdit(page);
        // The validator is a child of the line edit and goes with it. With the range 18 to 120,
        // "1" is intermediate because more digits can make it valid, while "19" is acceptable.
        age->setValidator(new QIntValidator(18, 120, age));
        w.addPage(page, QStringLiteral("p0"));
        w.addPage(new QWidget, QStringLiteral("p1"));
        w.registerField(QStringLiteral("age*"), age);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(age, QStringLiteral("1"));
        // The field reports the text as typed even though it is not acceptable yet. The validator
        // decides about completeness, not about what field() returns.
        QCOMPARE(w.field(QStringLiteral("age")), QVariant(QStringLiteral("1")));
        QVERIFY2(!w.button(Wizard::NextButton)->isEnabled(), "1 is intermediate, not acceptable");
        QTest::keyClicks(age, QStringLiteral("9"));
        QVERIFY(w.button(Wizard::NextButton)->isEnabled());
    }

    void fieldsWaitUntilThePageJoins()
    {
        auto *page = new WizardPage;
        auto *name = new QLineEdit(page);
        // The text is set before registration, so "preset" becomes the value the field is compared
        // with. The page is therefore incomplete after joining, although the editor is not empty.
        name->setText(QStringLiteral("preset"));
        page->registerField(QStringLiteral("name*"), name);
        QVERIFY(page->isComplete()); // in no wizard: nothing to follow yet
        // ignoreMessage() has to come before the call that warns. It also fails the test when the
        // warning does not come, so it checks the message as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "WizardPage::field: the page is in no wizard yet");
        QCOMPARE(page->field(QStringLiteral("name")), QVariant());

        Wizard w;
        w.addPage(page, QStringLiteral("p0"));
        w.addPage(new QWidget, QStringLiteral("p1"));
        // Joining is what hands over the fields the page kept until then: from here the name is
        // known to the wizard and to the page's own field().
        QCOMPARE(page->wizard(), &w);
        QCOMPARE(w.field(QStringLiteral("name")), QVariant(QStringLiteral("preset")));
        QCOMPARE(page->field(QStringLiteral("name")), QVariant(QStringLiteral("preset")));
        // Filled means changed since it was registered.
        QVERIFY(!page->isComplete());
        // The spy is made after the page has joined, so signals sent during joining do not count.
        QSignalSpy complete(page, &WizardPage::completeChanged);
        name->setText(QStringLiteral("Ana"));
        // At least one signal is asked for, not exactly one, which leaves the wizard free to
        // announce the change more than once.
        QVERIFY(complete.count() >= 1);
        QVERIFY(page->isComplete());
        // Any page reads and writes any field by its name.
        page->setField(QStringLiteral("name"), QStringLiteral("Bea"));
        // setField() on the page ends up in the editor itself, so the widget is checked directly
        // and not through field().
        QCOMPARE(name->text(), QStringLiteral("Bea"));
    }

    void fieldMisuseIsRefusedWithAWarning_data()
    {
        QTest::addColumn<QString>("name");
        // An empty property or signal stands for "not given" and is turned into a null pointer by
        // the test.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("warning");
        QTest::newRow("taken") << "first" << QByteArray() << QByteArray()
                               << "Wizard::registerField: a field named \"first\" exists already";
        // The name is compared after the "*" is taken off, so "first*" collides with "first" and
        // the warning shows the bare name.
        QTest::newRow("taken, mandatory") << "first*" << QByteArray() << QByteArray()
                                          << "Wizard::registerField: a field named \"first\" exists already";
        // A lone "*" leaves an empty name once the mark is taken off. The widget is valid in this
        // row, so the name is what gets it refused.
        QTest::newRow("empty") << "*" << QByteArray() << QByteArray()
                               << "Wizard::registerField: a field needs a name and a widget";
        QTest::newRow("no such property")
            << "other" << QByteArray("colour") << QByteArray()
            << "Wizard::registerField: \"QLineEdit\" has no property \"colour\" to hold field \"other\"";
        // The property has to be a real one here, since an unknown property is refused with a
        // different warning, as in the row above. QLineEdit has textEdited and textChanged, but no
        // "edited".
        QTest::newRow("no such signal")
            << "other" << QByteArray("text") << QByteArray("edited")
            << "Wizard::registerField: \"QLineEdit\" has no signal \"edited\" for field \"other\"";
    }
    void fieldMisuseIsRefusedWithAWarning()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, signal);
        QFETCH(QString, warning);
        Wizard w;
        auto *page = new QWidget;
        auto *first = new QLineEdit(page);
        auto *second = new QLineEdit(page);
        w.addPage(page, QStringLiteral("p0"));
        w.registerField(QStringLiteral("first"), first);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // A null pointer asks for the editor's default, which an empty string would not clearly
        // do. The pointers from constData() stay valid during the call because the byte arrays are
        // locals of the test.
        w.registerField(name, second, property.isEmpty() ? nullptr : property.constData(),
                        signal.isEmpty() ? nullptr : signal.constData());
        // After the refusal, a change to the second editor must not appear under "first". Had a
        // duplicate name replaced the existing field, the comparison below would read "x".
        second->setText(QStringLiteral("x"));
        QCOMPARE(w.field(QStringLiteral("first")), QVariant(QString()));
    }

    void aFieldOutsideEveryPageIsRefused()
    {
        Wizard w;
        w.addPage(new QWidget, QStringLiteral("p0"));
        // The line edit has no parent and so belongs to no page. Being declared after the wizard,
        // it is destroyed before it.
        QLineEdit stray;
        QTest::ignoreMessage(QtWarningMsg, "Wizard::registerField: the widget is on no page of this wizard");
        w.registerField(QStringLiteral("stray"), &stray);
        // A refused registration leaves nothing behind: the name stays unknown, and reading it
        // warns and gives an invalid QVariant.
        QTest::ignoreMessage(QtWarningMsg, "Wizard::field: there is no field named \"stray\"");
        QCOMPARE(w.field(QStringLiteral("stray")), QVariant());
    }

    void anApplicationEditorGetsItsDefaultProperty()
    {
        Wizard w;
        auto *page = new QWidget;
        auto *edit = new QLineEdit(page);
        w.addPage(page, QStringLiteral("p0"));
        w.addPage(new QWidget, QStringLiteral("p1"));
        // An application's own default wins over the built-in one.
        w.setDefaultProperty("QLineEdit", "placeholderText", nullptr);
        // The placeholder is set while the text stays empty, so the result tells the two
        // properties apart: the built-in default would give an empty string, the application's
        // gives "hint".
        edit->setPlaceholderText(QStringLiteral("hint"));
        w.registerField(QStringLiteral("hint"), edit);
        QCOMPARE(w.field(QStringLiteral("hint")), QVariant(QStringLiteral("hint")));
    }

    // ------------------------------------------------------------ hooks

    void hooksOnEachKindOfMove_data()
    {
        // An empty start leaves the start page as it is by default. hooks is the whole expected
        // log from the first show on, and history is what visitedAliases() gives after the last
        // move.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<QStringList>("history");
        // Skipping empty parts matters for list(""), which has to be an empty list. Otherwise it
        // would hold one empty string, and run() would reject that as an unknown move.
        const auto list = [](const char *s) {
            return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        QTest::newRow("start") << "" << list("") << list("init:p0") << list("p0");
        QTest::newRow("start page") << "p2" << list("") << list("init:p2") << list("p2");
        QTest::newRow("next") << "" << list("next next") << list("init:p0 init:p1 init:p2") << list("p0 p1 p2");
        QTest::newRow("back") << "" << list("next next back") << list("init:p0 init:p1 init:p2 clean:p2")
                              << list("p0 p1");
        // Going back cleans p1 up, so entering it again initializes it again. p0 is not
        // initialized a second time, since Back only returns to it.
        QTest::newRow("back, next again")
            << "" << list("next back next") << list("init:p0 init:p1 clean:p1 init:p1") << list("p0 p1");
        QTest::newRow("jump forward") << "" << list("jump:p2") << list("init:p0 init:p2") << list("p0 p2");
        // Back follows the history, not the page order: after a jump from p0 to p3 it leads to p0,
        // and the pages jumped over see no hook.
        QTest::newRow("jump forward, back")
            << "" << list("jump:p3 back") << list("init:p0 init:p3 clean:p3") << list("p0");
        // A jump to a visited page undoes the history from its end: p3 and then p2 are cleaned up.
        // p1, the target, is neither cleaned up nor initialized again.
        QTest::newRow("jump back") << "" << list("next next next jump:p1")
                                   << list("init:p0 init:p1 init:p2 init:p3 clean:p3 clean:p2") << list("p0 p1");
        // Jumping to the page already on show changes nothing, so no hook runs and p1 is not
        // entered twice in the history.
        QTest::newRow("jump to the current page") << "" << list("next jump:p1") << list("init:p0 init:p1")
                                                  << list("p0 p1");
        // restart() cleans up all visited pages, latest first and the start page included, and
        // then initializes the start page anew.
        QTest::newRow("restart") << "" << list("next next restart")
                                 << list("init:p0 init:p1 init:p2 clean:p2 clean:p1 clean:p0 init:p0") << list("p0");
        QTest::newRow("restart, start page")
            << "p1" << list("next restart") << list("init:p1 init:p2 clean:p2 clean:p1 init:p1") << list("p1");
        // Removing the page on show works like Back for the hooks: p2 is cleaned up, and p1 is
        // shown without being initialized again.
        QTest::newRow("remove the current page")
            << "" << list("next next remove:p2") << list("init:p0 init:p1 init:p2 clean:p2") << list("p0 p1");
        // A visited page that is not on show leaves the history without a hook: no "clean:p1" is
        // expected, and p2 stays current.
        QTest::newRow("remove a page behind")
            << "" << list("next next remove:p1") << list("init:p0 init:p1 init:p2") << list("p0 p2");
    }
    void hooksOnEachKindOfMove()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, hooks);
        QFETCH(QStringList, history);
        LoggingWizard w;
        addMixedPages(w);
        if (!start.isEmpty())
            w.setStartPage(start);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        run(w, moves);
        // LoggingPage logs its validation too, which moves forward cause. The expected lists hold
        // just the init and clean entries, so the others are taken out before comparing.
        hookLog.removeIf([](const QString &h) { return h.startsWith(QLatin1String("validate:")); });
        QCOMPARE(hookLog, hooks);
        QCOMPARE(w.visitedAliases(), history);
    }

    // Next, Finish and a jump forward ask the page; the validator set with
    // setPageValidator() runs first, and a refusal from either keeps the page.
    void validatePageOnEachWayOn_data()
    {
        QTest::addColumn<QString>("how"); // "next", "jump", "finish"
        QTest::addColumn<bool>("validator"); // setPageValidator()'s answer
        QTest::addColumn<bool>("page"); // validatePage()'s answer
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<bool>("moved");
        // The expected log has the page asked exactly once. When the validator refuses, the list
        // is empty instead, because validatePage() must then not be reached at all.
        const QStringList asked{QStringLiteral("validate:p2")};
        for (const char *how : {"next", "jump", "finish"}) {
            QTest::newRow(QByteArray(how) + ", both agree") << how << true << true << asked << true;
            QTest::newRow(QByteArray(how) + ", the page refuses") << how << true << false << asked << false;
            QTest::newRow(QByteArray(how) + ", the validator refuses") << how << false << true << QStringList() << false;
        }
    }
    void validatePageOnEachWayOn()
    {
        QFETCH(QString, how);
        QFETCH(bool, validator);
        QFETCH(bool, page);
        QFETCH(QStringList, hooks);
        QFETCH(bool, moved);
        Wizard w;
        addMixedPages(w);
        auto *p2 = static_cast<LoggingPage *>(w.page(QStringLiteral("p2")));
        // p2 is made final although p3 follows, so Next and Finish are both on show. All three
        // ways on can then be tried from the same page.
        p2->setFinalPage(true);
        p2->onValidate = [page] { return page; };
        w.setPageValidator(p2, [validator] { return validator; });
        w.setStartPage(QStringLiteral("p2"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Showing the wizard has already logged hooks. They are dropped so that the log holds what
        // this one move causes.
        hookLog.clear();
        if (how == QLatin1String("next"))
            QTest::mouseClick(w.button(Wizard::NextButton), Qt::LeftButton);
        else if (how == QLatin1String("jump"))
            w.setCurrentPage(QStringLiteral("p3"));
        else
            QTest::mouseClick(w.button(Wizard::FinishButton), Qt::LeftButton);
        QCOMPARE(hookLog.filter(QStringLiteral("validate:")), hooks);
        // "moved" means two things: for Finish, that the dialog was accepted and closed; for Next
        // and the jump, that p3 was reached. Comparing the whole condition with moved checks the
        // refusals as well.
        if (how == QLatin1String("finish"))
            QCOMPARE(w.result() == QDialog::Accepted && !w.isVisible(), moved);
        else
            QCOMPARE(w.currentAlias() == QLatin1String("p3"), moved);
    }

    void cleanupPutsAWizardPagesFieldsBack()
    {
        Wizard w;
        w.addPage(new QWidget, QStringLiteral("p0"));
        auto *page = new WizardPage;
        auto *name = new QLineEdit(page);
        // The field is registered while it is empty, so the empty text is what cleanup goes back
        // to. Had it held a text at this point, that text would be expected after Back.
        page->registerField(QStringLiteral("name"), name);
        w.addPage(page, QStringLiteral("p1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.next();
        QTest::keyClicks(name, QStringLiteral("Ana"));
        w.back(); // QWizardPage's default cleanup: the fields as registered
        QCOMPARE(name->text(), QString());
    }

    void aJumpForwardValidatesFirst()
    {
        Wizard w;
        addMixedPages(w);
        bool valid = false;
        // The validator captures valid by reference, so changing the variable below changes its
        // answer without setting a new validator.
        w.setPageValidator(w.page(QStringLiteral("p0")), [&] { return valid; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setCurrentPage(QStringLiteral("p2"));
        QCOMPARE(w.currentAlias(), QStringLiteral("p0"));
        valid = true;
        w.setCurrentPage(QStringLiteral("p2"));
        // p1 is jumped over and does not enter the history, which holds pages shown and not pages
        // passed.
        QCOMPARE(w.visitedAliases(), QStringList({QStringLiteral("p0"), QStringLiteral("p2")}));
        QTest::ignoreMessage(QtWarningMsg, "Wizard::setCurrentPage: there is no page named \"nope\"");
        w.setCurrentPage(QStringLiteral("nope"));
        QCOMPARE(w.currentAlias(), QStringLiteral("p2"));
    }

    void theStartPage()
    {
        Wizard w;
        addMixedPages(w);
        QCOMPARE(w.startPage(), QStringLiteral("p0")); // the first added
        w.setStartPage(QStringLiteral("p1"));
        QCOMPARE(w.startPage(), QStringLiteral("p1"));
        // An unknown alias is refused with a warning and the earlier choice stands, so startPage()
        // still gives p1 afterwards.
        QTest::ignoreMessage(QtWarningMsg, "Wizard::setStartPage: there is no page named \"nope\"");
        w.setStartPage(QStringLiteral("nope"));
        QCOMPARE(w.startPage(), QStringLiteral("p1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.currentAlias(), QStringLiteral("p1"));
        QVERIFY2(!w.isButtonShown(Wizard::BackButton), "the start page is the first of the history");
        w.removePage(QStringLiteral("p1")); // the start page goes: the first page starts again
        QCOMPARE(w.startPage(), QStringLiteral("p0"));
    }

    // ------------------------------------------------------------ pages

    void addingAndRemovingPages()
    {
        Wizard w;
        // Both spies are made before any page is added, so the counts below cover all four pages.
        QSignalSpy added(&w, &Wizard::pageAdded);
        QSignalSpy removed(&w, &Wizard::pageRemoved);
        addMixedPages(w);
        QCOMPARE(added.count(), 4);
        QCOMPARE(added.at(3).at(0).toString(), QStringLiteral("p3"));
        // The QPointer turns null when the widget is destroyed. It is checked right after
        // removePage() with no event loop in between, so the page has to be deleted at once and
        // not by deleteLater().
        QPointer<QWidget> p1 = w.page(QStringLiteral("p1"));
        w.removePage(QStringLiteral("p1"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("p1"));
        QVERIFY2(p1.isNull(), "a removed page is deleted");
        QCOMPARE(w.pageAliases(), QStringList({QStringLiteral("p0"), QStringLiteral("p2"), QStringLiteral("p3")}));
        QTest::ignoreMessage(QtWarningMsg, "Wizard::removePage: there is no page named \"p1\"");
        w.removePage(QStringLiteral("p1"));
        // Removing an unknown page warns but sends no pageRemoved, so the count stays at 1.
        QCOMPARE(removed.count(), 1);

        // The current page: the wizard goes back first, then the page goes.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With p1 gone, Next leads from p0 straight to p2.
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("p2"));
        w.removePage(QStringLiteral("p2"));
        QCOMPARE(w.currentAlias(), QStringLiteral("p0"));
        QCOMPARE(w.pageAliases(), QStringList({QStringLiteral("p0"), QStringLiteral("p3")}));
        QVERIFY(w.isButtonShown(Wizard::NextButton)); // p3 follows now

        // The last page goes: nothing of it stays, "Commit" on Next included.
        w.setCommitPage(w.page(QStringLiteral("p0")), true);
        QCOMPARE(w.button(Wizard::NextButton)->text(), Wizard::tr("Co&mmit"));
        // p3 goes first so that p0, the page on show and the commit page, is the last to leave. No
        // page is then left to refresh the button for, yet its text must return to the wizard-wide
        // one.
        w.removePage(QStringLiteral("p3"));
        w.removePage(QStringLiteral("p0"));
        QVERIFY(w.currentAlias().isEmpty());
        QCOMPARE(w.button(Wizard::NextButton)->text(), w.buttonText(Wizard::NextButton));
    }

    void aRemovedPagesFieldsAreGone()
    {
        Wizard w;
        auto *page = new QWidget;
        auto *name = new QLineEdit(page);
        w.addPage(new QWidget, QStringLiteral("p0"));
        w.addPage(page, QStringLiteral("p1"));
        w.registerField(QStringLiteral("name"), name);
        w.removePage(QStringLiteral("p1"));
        QTest::ignoreMessage(QtWarningMsg, "Wizard::field: there is no field named \"name\"");
        QCOMPARE(w.field(QStringLiteral("name")), QVariant());
        // The name is free again.
        auto *again = new QWidget;
        // Both the alias "p1" and the field name "name" are used again, so anything left over from
        // the removed page would get in the way. The value read must come from the new editor.
        auto *other = new QLineEdit(again);
        w.addPage(again, QStringLiteral("p1"));
        w.registerField(QStringLiteral("name"), other);
        other->setText(QStringLiteral("x"));
        QCOMPARE(w.field(QStringLiteral("name")), QVariant(QStringLiteral("x")));
    }

    // The fields and pages after the one removed move up in the wizard's
    // lists: each is still found by its own name, its own page, its own
    // widget, and the order still leads past the gap.
    void removingAPageLeavesTheOthersIntact_data()
    {
        // Both rows remove a page before p2, the start page. p2 and p3 therefore each move up one
        // place, which would expose a place in a list being remembered from before the removal.
        QTest::addColumn<QString>("removed");
        QTest::newRow("the first page") << QStringLiteral("p0");
        QTest::newRow("a page in the middle") << QStringLiteral("p1");
    }
    void removingAPageLeavesTheOthersIntact()
    {
        QFETCH(QString, removed);
        Wizard w;
        QList<QLineEdit *> edits;
        for (int i = 0; i < 4; ++i) {
            auto *page = new QWidget;
            auto *edit = new QLineEdit(page);
            edits << edit;
            w.addPage(page, QStringLiteral("p%1").arg(i));
            // The last page's field is mandatory.
            w.registerField(QStringLiteral("f%1").arg(i) + (i == 3 ? QStringLiteral("*") : QString()), edit);
            // The text is set after registration, so each field counts as changed from its
            // registered empty text. That is why the mandatory f3 is filled from the start.
            edit->setText(QStringLiteral("v%1").arg(i));
        }
        // The start page is chosen before the removal and has to stay p2 although p2 then stands
        // one place earlier.
        w.setStartPage(QStringLiteral("p2"));
        w.removePage(removed);
        // The loop begins at 2 because p2 and p3 stay in both rows, while p0 or p1 and its field
        // are gone.
        for (int i = 2; i < 4; ++i)
            QCOMPARE(w.field(QStringLiteral("f%1").arg(i)), QVariant(QStringLiteral("v%1").arg(i)));
        // Writing f2 must reach its own editor and leave its neighbour alone. A field matched with
        // the wrong place after the removal would change f3's editor or none.
        w.setField(QStringLiteral("f2"), QStringLiteral("written"));
        QCOMPARE(edits[2]->text(), QStringLiteral("written"));
        QCOMPARE(edits[3]->text(), QStringLiteral("v3"));
        w.show();
        QCOMPARE(w.currentAlias(), QStringLiteral("p2"));
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("p3"));
        // The mandatory field is filled (its text is not the one it was
        // registered with); emptied back, the page is incomplete.
        QVERIFY(w.isPageComplete(w.page(QStringLiteral("p3"))));
        // p3 is the last page, so Finish takes the part Next plays elsewhere and follows the
        // page's completeness.
        QVERIFY(w.button(Wizard::FinishButton)->isEnabled());
        edits[3]->clear();
        QVERIFY(!w.isPageComplete(w.page(QStringLiteral("p3"))));
        QVERIFY(!w.button(Wizard::FinishButton)->isEnabled());
        // Going back cleans up the page left: its own field, no other.
        w.back();
        QCOMPARE(w.currentAlias(), QStringLiteral("p2"));
        // f2 holds "written" but was registered empty. If leaving p3 reset the field of another
        // page, this text would be gone.
        QCOMPARE(edits[2]->text(), QStringLiteral("written"));
        w.close();
    }

    void titlesShowAboveTheDescription_data()
    {
        QTest::addColumn<bool>("onWizardPage");
        QTest::newRow("plain page") << false;
        QTest::newRow("WizardPage") << true;
    }
    void titlesShowAboveTheDescription()
    {
        QFETCH(bool, onWizardPage);
        Wizard w;
        QWidget *page = onWizardPage ? new WizardPage : new QWidget;
        w.addPage(page, QStringLiteral("p0"));
        w.addPage(new QWidget, QStringLiteral("p1"));
        // The title goes in by the page's own setters or by the wizard's, and is read back through
        // the wizard in both cases: a WizardPage's title has to be found there too.
        if (onWizardPage) {
            static_cast<WizardPage *>(page)->setTitle(QStringLiteral("Your name"));
            static_cast<WizardPage *>(page)->setSubTitle(QStringLiteral("Who you are"));
        } else {
            w.setPageTitle(page, QStringLiteral("Your name"));
            w.setPageDescription(page, QStringLiteral("Who you are"));
        }
        QCOMPARE(w.pageTitle(page), QStringLiteral("Your name"));
        QCOMPARE(w.pageDescription(page), QStringLiteral("Who you are"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The labels are found by object name inside the wizard. Renaming them there makes
        // findChild() return null, which the check below catches before either pointer is used.
        auto *title = w.findChild<QLabel *>(QStringLiteral("bannerTitle"));
        auto *description = w.findChild<QLabel *>(QStringLiteral("bannerDescription"));
        QVERIFY(title && description);
        QVERIFY(title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("Your name"));
        QVERIFY(title->font().bold());
        QCOMPARE(description->text(), QStringLiteral("Who you are"));
        // Positions mean something only once the window is laid out, which is one reason for the
        // wait for exposure above.
        QVERIFY2(title->geometry().bottom() <= description->geometry().top(), "the title is above");
        w.next(); // no title: the row gives its room back
        QVERIFY(!title->isVisible());
    }

    void aCommitPage_data()
    {
        QTest::addColumn<bool>("onWizardPage");
        QTest::newRow("plain page") << false;
        QTest::newRow("WizardPage") << true;
    }
    void aCommitPage()
    {
        QFETCH(bool, onWizardPage);
        Wizard w;
        addMixedPages(w);
        // p1 is a WizardPage and p0 a plain page, so the commit page is the second page in one row
        // and the first in the other. The steps below have to hold for both.
        QWidget *commit = w.page(onWizardPage ? QStringLiteral("p1") : QStringLiteral("p0"));
        const QString commitAlias = w.pageAlias(commit);
        if (onWizardPage)
            static_cast<WizardPage *>(commit)->setCommitPage(true);
        else
            w.setCommitPage(commit, true);
        QVERIFY(w.isCommitPage(commit));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // For p1 this is a real move on from p0. For p0, already on show, it changes nothing.
        w.setCurrentPage(commitAlias);
        QCOMPARE(w.currentAlias(), commitAlias);
        QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("Co&mmit"));
        w.next();
        QVERIFY(w.button(Wizard::NextButton)->text() != QLatin1String("Co&mmit"));
        // Past it, Back can no longer reach it or anything before it.
        QVERIFY(!w.isButtonShown(Wizard::BackButton));
        // The history still contains the commit page and those before it: p0 p1 p2 in the
        // WizardPage row, p0 p1 in the other. Passing a commit page blocks the way back without
        // shortening the list.
        const QStringList history = w.visitedAliases();
        w.back();
        QCOMPARE(w.visitedAliases(), history);
        // As with back(), a jump behind the commit page leaves the history as it was, but the jump
        // also warns.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Wizard::setCurrentPage: \"%1\" lies before a "
                                                       "commit page that was passed")
                                            .arg(commitAlias)));
        w.setCurrentPage(commitAlias);
        QCOMPARE(w.visitedAliases(), history);
        // One page further on, Back has a page to return to again. In the plain row the wizard
        // goes from p1 to p2 and back to p1; p0 stays out of reach.
        w.next(); // after the commit, Back returns as far as the page after it
        QVERIFY(w.isButtonShown(Wizard::BackButton));
        w.back();
        QCOMPARE(w.visitedAliases(), history);
        // restart() starts over: the commit is behind us.
        w.restart();
        // Unlike back() and a jump, restart() is not held up by the commit page and returns to p0,
        // even when p0 is the commit page itself.
        QCOMPARE(w.currentAlias(), QStringLiteral("p0"));
    }

    void aFinalPageShowsFinishBesideNext()
    {
        Wizard w;
        addMixedPages(w);
        auto *p1 = static_cast<WizardPage *>(w.page(QStringLiteral("p1")));
        auto *p2 = static_cast<WizardPage *>(w.page(QStringLiteral("p2")));
        p1->setFinalPage(true);
        // An empty answer leaves the wizard to its usual page order, so Next still leads from p0
        // to p1 and on to p2. From p2 the route ends the wizard, so p3 is not reached although it
        // was added.
        w.setRoute([](const QString &from) {
            return from == QLatin1String("p2") ? Wizard::lastPage() : QString();
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("p1"));
        QVERIFY(w.isButtonShown(Wizard::NextButton));
        QVERIFY(w.isButtonShown(Wizard::FinishButton));
        QVERIFY(p1->isFinalPage());
        // p2 is final through the route alone, and that shows only once p2 is the current page.
        // isFinalPage() thus answers differently before and after the next move.
        QVERIFY2(!p2->isFinalPage(), "not on show, not made final");
        w.next();
        QVERIFY2(p2->isFinalPage(), "the route ends the wizard here");
        QSignalSpy finished(&w, &QDialog::finished);
        // Finish is pressed on p1, which has pages after it: a page made final ends the wizard
        // with Accepted like the last one does.
        w.back();
        QTest::mouseClick(w.button(Wizard::FinishButton), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void perPageButtonTexts()
    {
        Wizard w;
        addMixedPages(w);
        QWidget *p0 = w.page(QStringLiteral("p0"));
        auto *p1 = static_cast<WizardPage *>(w.page(QStringLiteral("p1")));
        w.setButtonText(p0, Wizard::NextButton, QStringLiteral("&Import"));
        p1->setButtonText(Wizard::BackButton, QStringLiteral("&Earlier"));
        w.setButtonText(Wizard::CancelButton, QStringLiteral("Stop"));
        QCOMPARE(w.buttonText(p0, Wizard::NextButton), QStringLiteral("&Import"));
        QCOMPARE(w.buttonText(p1, Wizard::BackButton), QStringLiteral("&Earlier"));
        // p1 has no Cancel text of its own, so the search falls through to the wizard-wide text.
        // The order is the page's text, then the wizard's, then the built-in one.
        QCOMPARE(p1->buttonText(Wizard::CancelButton), QStringLiteral("Stop")); // the wizard's
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("&Import"));
        w.next();
        // "&Import" belongs to p0 alone, so on p1 the Next button shows the default again.
        QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("&Next >"));
        QCOMPARE(w.button(Wizard::BackButton)->text(), QStringLiteral("&Earlier"));
        QCOMPARE(w.button(Wizard::CancelButton)->text(), QStringLiteral("Stop"));
        // A language change keeps them.
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the event can live on the stack and the next line
        // already sees the texts set anew.
        QCoreApplication::sendEvent(&w, &change);
        QCOMPARE(w.button(Wizard::BackButton)->text(), QStringLiteral("&Earlier"));
        // An empty text goes back to the wizard-wide one.
        p1->setButtonText(Wizard::BackButton, QString());
        // Clearing the text of the page on show changes the button straight away, without a move
        // or another call.
        QCOMPARE(w.button(Wizard::BackButton)->text(), QStringLiteral("< &Back"));
        w.back();
        w.setButtonText(p0, Wizard::NextButton, QString());
        QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("&Next >"));
    }

    // ------------------------------------------------------------ reentrancy

    // What the application's code may do from inside a hook, a field's
    // change or isComplete(): the wizard looks everything up again after
    // each call. (Deleting the wizard from an editor's own change signal is
    // left out: the editor itself goes on after its signal.)
    void hooksMayChangeAnything_data()
    {
        // Two more forms come with a prefix: "jump-clean:<alias>" acts in a cleanup during a jump
        // from p3 back to p1, and "commit-" before it makes p0 a commit page first.
        QTest::addColumn<QString>("when"); // "init:<alias>", "clean:<alias>", "field", "route-field", "complete"
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected"); // the current alias afterwards; "deleted"
        QTest::newRow("init deletes the wizard") << "init:p1" << "delete" << "deleted";
        QTest::newRow("init removes its page") << "init:p1" << "remove:p1" << "p0";
        // Removing p0 takes it out of the history while p1 is being entered. p1 must still become
        // current, as the first page left in the history.
        QTest::newRow("init removes the page before") << "init:p1" << "remove:p0" << "p1";
        QTest::newRow("init goes back") << "init:p1" << "back" << "p0";
        QTest::newRow("init goes on") << "init:p1" << "next" << "p2";
        // reject() hides the dialog but does not move it, so p1 stays current. The visibility
        // checks at the end are skipped for this row.
        QTest::newRow("init rejects") << "init:p1" << "reject" << "p1";
        QTest::newRow("cleanup deletes the wizard") << "clean:p1" << "delete" << "deleted";
        QTest::newRow("cleanup removes the page left") << "clean:p1" << "remove:p1" << "p0";
        // p1 is being left for p0 when p0 disappears. With nothing left behind it, p1 stays
        // current.
        QTest::newRow("cleanup removes the page returned to") << "clean:p1" << "remove:p0" << "p1";
        QTest::newRow("cleanup goes on") << "clean:p1" << "next" << "p2";
        QTest::newRow("a field goes back") << "field" << "back" << "p0";
        QTest::newRow("a field goes on") << "field" << "next" << "p2";
        // The route is asked while the editor is still in its change signal.
        QTest::newRow("the route asked on a field's change removes its page") << "route-field" << "remove:p1" << "p0";
        QTest::newRow("isComplete deletes the wizard") << "complete" << "delete" << "deleted";
        QTest::newRow("isComplete removes its page") << "complete" << "remove:p1" << "p0";
        QTest::newRow("isComplete goes back") << "complete" << "back" << "p0";
        // A jump from p3 back to p1: the cleanup of each page left may change
        // the history the jump walks.
        QTest::newRow("jump back, cleanup removes an earlier page") << "jump-clean:p3" << "remove:p0" << "p1";
        // From p0 p1 p2 p3 the jump leaves p3, and p1 vanishes during that cleanup. The target is
        // gone, so the jump stops at p2, the next page it comes to.
        QTest::newRow("jump back, cleanup removes the page jumped to") << "jump-clean:p3" << "remove:p1" << "p2";
        QTest::newRow("jump back, cleanup removes the page between") << "jump-clean:p3" << "remove:p2" << "p1";
        QTest::newRow("jump back, the second cleanup removes an earlier page")
            << "jump-clean:p2" << "remove:p0" << "p1";
        QTest::newRow("jump back, cleanup deletes the wizard") << "jump-clean:p3" << "delete" << "deleted";
        // The hook's own back() already leads from p3 to p2. The jump has to notice this and stop
        // there instead of going on to p1.
        QTest::newRow("jump back, cleanup goes back itself") << "jump-clean:p3" << "back" << "p2";
        // p0 a commit page, passed: the page jumped to goes, and the jump
        // stops on a page Back cannot leave. That page shows.
        QTest::newRow("jump back, the second cleanup removes the page jumped to, a commit page before")
            << "commit-jump-clean:p2" << "remove:p1" << "p2";
    }
    void hooksMayChangeAnything()
    {
        QFETCH(QString, when);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        // The wizard is on the heap so that an action can delete it, and the QPointer turns null
        // when that happens. After each step that may run the action, w is tested before it is
        // used.
        QPointer<LoggingWizard> w = new LoggingWizard;
        addMixedPages(*w);
        // Taking off the seven characters of "commit-" turns "commit-jump-clean:p2" into
        // "jump-clean:p2", so the rest of the test treats that row like the other jumps.
        if (when.startsWith(QLatin1String("commit-"))) {
            when = when.mid(7);
            w->setCommitPage(w->page(QStringLiteral("p0")), true);
        }
        auto *p1 = static_cast<LoggingPage *>(w->page(QStringLiteral("p1")));
        // The editor is on p1 and its field is not mandatory, so it never keeps the wizard from
        // leaving the page.
        auto *edit = new QLineEdit(p1);
        p1->registerField(QStringLiteral("name"), edit);
        // Hooks, the route and isComplete() may run while the wizard is set up or moved into
        // place. Until armed is set, act() does nothing in them.
        bool armed = false;
        const auto act = [&] {
            if (!armed)
                return;
            // Disarmed before the action, not after: back(), next() and removePage() can run the
            // same hook again, and the action would then call itself. It also means nothing is
            // left to do after the wizard is deleted.
            armed = false;
            if (action == QLatin1String("delete"))
                delete w.data();
            else if (action == QLatin1String("back"))
                w->back();
            else if (action == QLatin1String("next"))
                w->next();
            else if (action == QLatin1String("reject"))
                w->reject();
            else if (action.startsWith(QLatin1String("remove:")))
                w->removePage(action.mid(7));
        };
        if (when.startsWith(QLatin1String("init:")))
            w->onInitialize = [&](const QString &alias) {
                if (alias == when.mid(5))
                    act();
            };
        else if (when.startsWith(QLatin1String("clean:")) || when.startsWith(QLatin1String("jump-clean:")))
            w->onCleanup = [&](const QString &alias) {
                // section() takes the part after the colon, so "clean:p1" gives "p1" and
                // "jump-clean:p3" gives "p3" in spite of the prefixes' different lengths.
                if (alias == when.section(QLatin1Char(':'), 1))
                    act();
            };
        else if (when == QLatin1String("field"))
            connect(edit, &QLineEdit::textChanged, w, act);
        else if (when == QLatin1String("route-field"))
            w->setRoute([&](const QString &) {
                // The action runs first, and then the empty answer leaves the wizard to its page
                // order. Whatever the action removed, the wizard has to cope with on return from
                // the route.
                act();
                return QString();
            });
        else
            p1->onComplete = act;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The init rows must be armed before next(), since p1's hook runs inside that call. The
        // others are armed after it, so that their action happens with p1 already on show.
        armed = when.startsWith(QLatin1String("init:"));
        w->next(); // p1
        armed = true;
        if (w && (when == QLatin1String("field") || when == QLatin1String("route-field")))
            edit->setText(QStringLiteral("A"));
        else if (w && when == QLatin1String("complete"))
            Q_EMIT p1->completeChanged();
        else if (w && when.startsWith(QLatin1String("clean:")))
            w->back();
        // The prefix "commit-" is already gone here, so that row takes this path too.
        if (w && when.startsWith(QLatin1String("jump-clean:"))) {
            // Disarmed on the way to p3 so that the action can run nowhere but in the cleanups of
            // the jump itself.
            armed = false;
            w->next();
            w->next(); // p3
            QCOMPARE(w->currentAlias(), QStringLiteral("p3"));
            armed = true;
            w->setCurrentPage(QStringLiteral("p1"));
        }
        if (expected == QLatin1String("deleted")) {
            QVERIFY(w.isNull());
            return;
        }
        QVERIFY(w);
        QCOMPARE(w->currentAlias(), expected);
        QVERIFY(w->currentPage());
        // The last entry of the history and the current page must agree, even when the action
        // changed both in the middle of a move.
        QCOMPARE(w->visitedAliases().constLast(), expected);
        // A rejected wizard is hidden, and the pages of a hidden window count as not visible
        // either, so the checks below would not hold for it.
        if (w->isVisible()) {
            QVERIFY(w->currentPage()->isVisible());
            // The page on show is the current one, and no other page shows.
            for (const QString &alias : w->pageAliases())
                QCOMPARE(w->page(alias)->isVisible(), alias == expected);
        }
        // No parent owns this wizard, so it is deleted here, ahead of the check in cleanup(). The
        // rows expecting "deleted" have already returned.
        delete w.data();
    }
};

// The macro supplies main() with the QApplication that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_WizardPageModel)
#include "tst_wizard_pagemodel.moc"
