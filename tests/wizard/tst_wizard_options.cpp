// SPDX-License-Identifier: MIT
// What a QWizard or KAssistantDialog user reaches for in
// WizardFramework::Wizard: the options, appropriate pages, a page's own
// route, validateCurrentPage(), setPage(), addPage()'s answer, the
// wizard-wide button texts, window flags and the properties' change
// signals; and the application's code behind each of them changing the
// wizard under its feet.
#include "WizardFixture.h"
#include "EditPage.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using testsupport::editPage;
using testsupport::shown;
using WizardFramework::Wizard;
using WizardFramework::WizardPage;

namespace {

// Every hook run, in order: "init:b", "clean:b".
QStringList hooks;

// A page that logs its hooks and routes where it is told.
class RoutedPage : public WizardPage {
public:
    // The object name is also the name under which the page logs its hooks.
    explicit RoutedPage(const QString &name) { setObjectName(name); }
    // Left empty, the page gives no answer of its own and the wizard goes on to the next page in
    // order.
    QString to; // what nextPage() answers
    std::function<void()> onNextPage; // runs inside nextPage()
    // The wizard asks this not only on Next but also to decide between showing Next and Finish, so
    // onNextPage can run several times for one move. Callbacks that must act once need a guard of
    // their own.
    QString nextPage() const override
    {
        const QString answer = to; // read first: the call may delete this page
        if (onNextPage) {
            // Runs from a copy: if the callback deletes this page, onNextPage goes with it, and
            // the function would be destroyed while it is still running.
            const auto call = onNextPage;
            call();
        }
        return answer;
    }
    void initializePage() override { hooks << QStringLiteral("init:") + objectName(); }
    void cleanupPage() override { hooks << QStringLiteral("clean:") + objectName(); }
};

// Pages a, b, c, d, each a RoutedPage.
void addPages(Wizard &w, int count = 4)
{
    for (int i = 0; i < count; ++i) {
        // With i = 2 this gives "c". Without a step of their own the pages take one step each, so
        // a to d are at 0 to 3.
        const QString alias(QLatin1Char('a' + i));
        w.addPage(new RoutedPage(alias), alias);
    }
}

// The cast isn't checked, so the alias has to belong to a RoutedPage. An unknown alias gives null.
RoutedPage *routed(const Wizard &w, const char *alias)
{
    return static_cast<RoutedPage *>(w.page(QLatin1String(alias)));
}

// A wizard that may refuse to leave the page on top of what the page says.
class QuotaWizard : public Wizard {
public:
    bool quotaLeft = true;
    std::function<void()> onValidate; // runs inside validateCurrentPage()
    // With onValidate set, the answer is a plain false and no member is touched after the call,
    // since the wizard may no longer exist by then.
    bool validateCurrentPage() override
    {
        if (onValidate) {
            const auto call = onValidate; // it may delete this wizard
            call();
            return false;
        }
        // The base comes first, so the page's own validator runs even when the quota is used up.
        // Swapping the operands would skip it, and the count of checks in
        // validateCurrentPageDecides() would be wrong.
        return Wizard::validateCurrentPage() && quotaLeft;
    }
};

// Measured in the wizard's coordinates, because a button's own x is relative to its parent and
// buttons need not share one.
int xOf(const Wizard &w, Wizard::Button b)
{
    return w.button(b)->mapTo(&w, QPoint(0, 0)).x();
}

} // namespace

class tst_WizardOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The log is shared by the whole file, so it is emptied before every test and row.
    void init() { hooks.clear(); }
    // Runs after the test function has returned, when wizards on its stack are already destroyed;
    // one created with new has to be deleted by the test itself.
    void cleanup()
    {
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
    }

    // Which buttons each page of a three-page wizard shows under an option.
    void optionsTakeButtonsAway_data()
    {
        // The patterns have one place each for Cancel, Back, Next and Finish, with a dot for a
        // button not shown. "CB.F" is a last page: Cancel, Back and Finish, no Next.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::newRow("none") << 0 << "C.N." << "CBN." << "CB.F";
        QTest::newRow("NoCancelButton") << int(Wizard::NoCancelButton) << "..N." << ".BN." << ".B.F";
        QTest::newRow("NoCancelButtonOnLastPage") << int(Wizard::NoCancelButtonOnLastPage) << "C.N." << "CBN."
                                                  << ".B.F";
        QTest::newRow("NoBackButtonOnLastPage") << int(Wizard::NoBackButtonOnLastPage) << "C.N." << "CBN."
                                                << "C..F";
        // Back never shows on the start page: the option changes nothing.
        QTest::newRow("NoBackButtonOnStartPage") << int(Wizard::NoBackButtonOnStartPage) << "C.N." << "CBN."
                                                 << "CB.F";
        // Help has no place in the pattern, so these match the row "none"; the test asks for Help
        // separately.
        QTest::newRow("HaveHelpButton") << int(Wizard::HaveHelpButton) << "C.N." << "CBN." << "CB.F";
    }
    void optionsTakeButtonsAway()
    {
        QFETCH(int, option);
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        Wizard w;
        addPages(w, 3);
        w.setOptions(Wizard::WizardOptions(option));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // next() is also called after the last pattern has been checked. There is nowhere to go
        // from the last page, so the wizard stays there, and Escape below is tried on that page.
        for (const QString &expected : {first, middle, last}) {
            QCOMPARE(shown(w), expected);
            QCOMPARE(w.isButtonShown(Wizard::HelpButton), option == Wizard::HaveHelpButton);
            w.next();
        }
        // Without Cancel, Escape and the close box do nothing either.
        QSignalSpy finished(&w, &QDialog::finished);
        QTest::keyClick(&w, Qt::Key_Escape);
        // With NoCancelButtonOnLastPage, Cancel is hidden by now and the count has to be 0; with
        // no option at all it is 1.
        QCOMPARE(finished.count(), w.isButtonShown(Wizard::CancelButton) ? 1 : 0);
    }

    // Cancel before Back, Help after everything: the row's order, and Tab's.
    // Where the desktop puts Help first (KDE), the option moves it; Windows
    // puts it at the far right, as QDialogButtonBox does there, either way.
    void optionsPlaceButtons_data()
    {
        QTest::addColumn<QDialogButtonBox::ButtonLayout>("layout");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("cancelBeforeBack");
        QTest::addColumn<bool>("helpLast");
        for (auto [layout, name] : {std::pair{QDialogButtonBox::KdeLayout, "KDE"},
                                    std::pair{QDialogButtonBox::WinLayout, "Windows"}}) {
            const bool windows = layout == QDialogButtonBox::WinLayout;
            // Under the Windows layout Help is last without any option, so helpLast is true in all
            // three of its rows. Under KDE it is true only with HelpButtonOnRight.
            QTest::addRow("%s, help only", name) << layout << int(Wizard::HaveHelpButton) << false << windows;
            QTest::addRow("%s, cancel on the left", name)
                << layout << int(Wizard::HaveHelpButton | Wizard::CancelButtonOnLeft) << true << windows;
            QTest::addRow("%s, help on the right", name)
                << layout << int(Wizard::HaveHelpButton | Wizard::HelpButtonOnRight) << false << true;
        }
    }
    void optionsPlaceButtons()
    {
        QFETCH(QDialogButtonBox::ButtonLayout, layout);
        QFETCH(int, options);
        QFETCH(bool, cancelBeforeBack);
        QFETCH(bool, helpLast);
        // setStyle() doesn't take ownership. Declared before the wizard, the style is destroyed
        // after it.
        testsupport::ButtonOrderStyle style(layout);
        Wizard w;
        w.setStyle(&style);
        // Fixed here so that a smaller x always means earlier in the row, whatever direction the
        // system's language has.
        w.setLayoutDirection(Qt::LeftToRight);
        addPages(w, 3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.next(); // Back shows
        // Taken before the options are set: a layout may put Cancel before Back by itself, and
        // then it is there in the rows that don't ask for it too.
        const bool cancelFirstByStyle = xOf(w, Wizard::CancelButton) < xOf(w, Wizard::BackButton);
        w.setOptions(Wizard::WizardOptions(options));
        // Setting options doesn't move the buttons until the layout has run. Without these two
        // steps the positions read below could be the old ones.
        QApplication::processEvents(); // the row is laid out again
        w.layout()->activate();
        QCOMPARE(xOf(w, Wizard::CancelButton) < xOf(w, Wizard::BackButton), cancelBeforeBack || cancelFirstByStyle);
        const int rightmost = std::max(xOf(w, Wizard::CancelButton), xOf(w, Wizard::NextButton));
        QCOMPARE(xOf(w, Wizard::HelpButton) > rightmost, helpLast);
        // Tab follows the row as it shows.
        QList<QWidget *> chain;
        // The focus chain is a ring, so starting after Help and stopping at Help visits each
        // widget once. Fields and hidden buttons are left out, as they have no place in the row.
        for (QWidget *x = w.button(Wizard::HelpButton)->nextInFocusChain(); x != w.button(Wizard::HelpButton);
             x = x->nextInFocusChain())
            if (qobject_cast<QAbstractButton *>(x) && x->isVisible())
                chain << x;
        // The walk stopped before Help, so Help is added here; the sort then gives the row as seen
        // from left to right.
        QList<QWidget *> byPlace = chain;
        byPlace << w.button(Wizard::HelpButton);
        std::sort(byPlace.begin(), byPlace.end(), [](QWidget *l, QWidget *r) {
            return l->mapToGlobal(QPoint()).x() < r->mapToGlobal(QPoint()).x();
        });
        // The chain from Help on, wrapped round to Help, is the row's order
        // rotated to start after Help.
        const qsizetype h = byPlace.indexOf(w.button(Wizard::HelpButton));
        // For a row of Help, Back, Next, Cancel, h is 0 and the result is Back, Next, Cancel. With
        // Help at the far right h is 3: the first part is empty and the second gives the same
        // three.
        QList<QWidget *> rotated = byPlace.mid(h + 1) + byPlace.mid(0, h);
        QCOMPARE(chain, rotated);
    }

    void noDefaultButton()
    {
        Wizard w;
        w.addPage(editPage(QStringLiteral("a")), QStringLiteral("a"));
        w.addPage(editPage(QStringLiteral("b")), QStringLiteral("b"));
        w.setOption(Wizard::NoDefaultButton);
        w.show();
        // The key presses below depend on the window having the focus, so being exposed isn't
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *next = qobject_cast<QPushButton *>(w.button(Wizard::NextButton));
        auto *finish = qobject_cast<QPushButton *>(w.button(Wizard::FinishButton));
        QVERIFY(next && finish);
        QVERIFY(!next->isDefault() && !finish->isDefault());
        // In a dialog, Return in a line edit presses the default button. Without one, nothing is
        // pressed and the page stays.
        QTest::keyClick(w.page(QStringLiteral("a"))->findChild<QLineEdit *>(), Qt::Key_Return);
        QCOMPARE(w.currentAlias(), QStringLiteral("a"));
        // Taking the option away acts on the page already on show, with no move needed.
        w.setOption(Wizard::NoDefaultButton, false);
        QVERIFY(next->isDefault());
        QTest::keyClick(w.page(QStringLiteral("a"))->findChild<QLineEdit *>(), Qt::Key_Return);
        QCOMPARE(w.currentAlias(), QStringLiteral("b"));
        // On the last page Next gives way to Finish, and the default goes with it.
        QVERIFY(finish->isDefault());
    }

    // The hooks on each move, with and without independent pages.
    void independentPages_data()
    {
        QTest::addColumn<bool>("independent");
        QTest::addColumn<QString>("expected");
        // Show, Next, Next give the three inits; Back, Back clean c and then b; Next, Next
        // initialise both again. Page a is neither left backwards nor initialised twice.
        QTest::newRow("dependent") << false << "init:a init:b init:c clean:c clean:b init:b init:c";
        // Each page is initialised on its first visit only, and Back cleans nothing.
        QTest::newRow("independent") << true << "init:a init:b init:c";
    }
    void independentPages()
    {
        QFETCH(bool, independent);
        QFETCH(QString, expected);
        Wizard w;
        // Four pages, of which d is never reached; it must not turn up in the log.
        addPages(w);
        w.setOption(Wizard::IndependentPages, independent);
        w.show();
        w.next();
        w.next();
        w.back();
        w.back();
        QCOMPARE(w.currentAlias(), QStringLiteral("a"));
        w.next();
        w.next();
        QCOMPARE(hooks.join(QLatin1Char(' ')), expected);
        // Starting again cleans up every page and initialises anew.
        hooks.clear();
        w.restart();
        // Cleaning runs from the latest page back to the first, and only over pages that were
        // initialised, so d is missing. The result is the same with and without the option.
        QCOMPARE(hooks.join(QLatin1Char(' ')), QStringLiteral("clean:c clean:b clean:a init:a"));
    }

    // Where Next goes: the wizard's route first, then the page's own, then
    // the next appropriate page added.
    void whereNextGoes_data()
    {
        QTest::addColumn<QString>("route"); // the wizard's answer from a; "none": no route
        QTest::addColumn<QString>("pageRoute"); // a's nextPage()
        QTest::addColumn<QString>("inappropriate"); // pages set not appropriate
        QTest::addColumn<QString>("expected"); // the page after Next; "finish": Finish shows on a
        QTest::newRow("the order") << "none" << "" << "" << "b";
        QTest::newRow("the page's own route") << "none" << "c" << "" << "c";
        QTest::newRow("the wizard's route first") << "d" << "c" << "" << "d";
        // An empty answer from the route means "no opinion", so the page is asked next.
        QTest::newRow("the wizard's route gives no answer") << "" << "c" << "" << "c";
        // "-1" is turned into lastPage() by the test. It ends the wizard at a although b, c and d
        // follow.
        QTest::newRow("the page ends the wizard") << "none" << "-1" << "" << "finish";
        QTest::newRow("an inappropriate page passed over") << "none" << "" << "b" << "c";
        QTest::newRow("two passed over") << "" << "" << "b,c" << "d";
        QTest::newRow("all after it passed over") << "none" << "" << "b,c,d" << "finish";
        // Being inappropriate only takes a page out of the plain order. A page or route that names
        // it still gets there, as this row and the next show.
        QTest::newRow("an inappropriate page named by the page") << "none" << "b" << "b" << "b";
        QTest::newRow("an inappropriate page named by the route") << "b" << "" << "b" << "b";
    }
    void whereNextGoes()
    {
        QFETCH(QString, route);
        QFETCH(QString, pageRoute);
        QFETCH(QString, inappropriate);
        QFETCH(QString, expected);
        Wizard w;
        addPages(w);
        // Has to be set before the wizard is shown, since the first page's buttons already depend
        // on it.
        routed(w, "a")->to = pageRoute == QLatin1String("-1") ? Wizard::lastPage() : pageRoute;
        if (route != QLatin1String("none"))
            w.setRoute([route](const QString &from) { return from == QLatin1String("a") ? route : QString(); });
        // Skipping empty parts matters for the rows without inappropriate pages: an empty text
        // would otherwise give one empty alias, for which there is no page.
        for (const QString &alias : inappropriate.split(QLatin1Char(','), Qt::SkipEmptyParts))
            w.setAppropriate(w.page(alias), false);
        // contains() looks for a piece of text, which is enough because each alias here is a
        // single letter.
        for (const QString &alias : w.pageAliases())
            QCOMPARE(w.isAppropriate(w.page(alias)), !inappropriate.contains(alias));
        w.show();
        // With nowhere to go, Finish takes the place of Next, and calling next() from code must
        // not move the wizard either.
        if (expected == QLatin1String("finish")) {
            QCOMPARE(shown(w), QStringLiteral("C..F"));
            w.next();
            QCOMPARE(w.currentAlias(), QStringLiteral("a"));
            return;
        }
        QCOMPARE(shown(w), QStringLiteral("C.N."));
        w.next();
        QCOMPARE(w.currentAlias(), expected);
    }

    // Making a page appropriate again, or not, while the page before it is
    // on show changes Next or Finish at once.
    void appropriateChangesTheButtonsAtOnce()
    {
        Wizard w;
        addPages(w, 2);
        w.show();
        QCOMPARE(shown(w), QStringLiteral("C.N."));
        // Page b is the only one after a, so without it a becomes the last page.
        w.setAppropriate(w.page(QStringLiteral("b")), false);
        QCOMPARE(shown(w), QStringLiteral("C..F"));
        w.setAppropriate(w.page(QStringLiteral("b")), true);
        QCOMPARE(shown(w), QStringLiteral("C.N."));
        // Announced before the call because QtTest fails the test if the expected warning doesn't
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setAppropriate: the widget is not a page"));
        QWidget stray;
        w.setAppropriate(&stray, false);
        // A widget that isn't a page never counts as appropriate, and the refused call has stored
        // nothing about it.
        QVERIFY(!w.isAppropriate(&stray));
    }

    void validateCurrentPageDecides()
    {
        QuotaWizard w;
        addPages(w, 2);
        int checks = 0;
        // The validator agrees each time, so a refusal can only come from quotaLeft, and the
        // counter shows whether it was asked.
        w.setPageValidator(w.page(QStringLiteral("a")), [&] {
            ++checks;
            return true;
        });
        w.show();
        w.quotaLeft = false;
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("a"));
        QCOMPARE(checks, 1); // the base ran the page's validator
        w.setCurrentPage(QStringLiteral("b")); // a jump forward validates too
        QCOMPARE(w.currentAlias(), QStringLiteral("a"));
        QCOMPARE(checks, 2);
        w.quotaLeft = true;
        w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("b"));
        // Finish goes through the same check: page b has no validator, so here the quota alone
        // holds the dialog open.
        w.quotaLeft = false;
        QSignalSpy accepted(&w, &QDialog::accepted);
        QTest::mouseClick(w.button(Wizard::FinishButton), Qt::LeftButton);
        QCOMPARE(accepted.count(), 0);
        w.quotaLeft = true;
        QTest::mouseClick(w.button(Wizard::FinishButton), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
    }

    // addPage() says whether it took the page; a refused page stays the
    // caller's, parent and all.
    void addPageAnswers_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("widget"); // "new", "null", "taken"
        QTest::addColumn<bool>("taken");
        QTest::newRow("a new page") << "z" << "new" << true;
        QTest::newRow("an empty alias") << "" << "new" << false;
        // "-1" is the answer by which a page ends the wizard, so a page of that name could not be
        // told apart from the end.
        QTest::newRow("lastPage() as alias") << "-1" << "new" << false;
        QTest::newRow("an alias in use") << "a" << "new" << false;
        QTest::newRow("no widget") << "z" << "null" << false;
        QTest::newRow("a page already") << "z" << "taken" << false;
    }
    void addPageAnswers()
    {
        QFETCH(QString, alias);
        QFETCH(QString, widget);
        QFETCH(bool, taken);
        Wizard w;
        addPages(w, 1);
        // Owns the new page until the wizard takes it. A refused page is still its child and is
        // deleted with it.
        QWidget owner;
        QPointer<QWidget> page = widget == QLatin1String("new") ? new QWidget(&owner)
            : widget == QLatin1String("taken")                  ? w.page(QStringLiteral("a"))
                                                                : nullptr;
        // In the "taken" row this is the page's parent inside the wizard, which the refusal has to
        // leave alone too.
        QWidget *parentBefore = page ? page->parentWidget() : nullptr;
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wizard::addPage: "));
        QSignalSpy added(&w, &Wizard::pageAdded);
        QCOMPARE(w.addPage(page, alias), taken);
        QCOMPARE(added.count(), taken ? 1 : 0);
        if (taken) {
            QCOMPARE(w.page(alias), page.data());
            // A page that is taken also changes its parent, so the earlier owner no longer deletes
            // it.
            QVERIFY(page->parentWidget() != &owner);
        } else if (page) {
            QCOMPARE(page->parentWidget(), parentBefore);
        }
        QCOMPARE(w.pageAliases().size(), taken ? 2 : 1);
    }

    // addPage(QWidget *), as uic and QUiLoader call it: the alias is the
    // page's object name, the step the page's own (a WizardPage's step, a
    // plain widget's dynamic property), else the one after the last page's.
    void addPageByObjectName_data()
    {
        QTest::addColumn<bool>("wizardPage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("step"); // setStep() or the dynamic property; invalid: none
        QTest::addColumn<bool>("invoke"); // through QMetaObject::invokeMethod()
        QTest::addColumn<int>("expected"); // the page's step; -1: refused
        // Pages a and b are at 0 and 1, so a page without a step goes to 2.
        QTest::newRow("a WizardPage, no step") << true << "z" << QVariant() << false << 2;
        QTest::newRow("a WizardPage at a step of its own") << true << "z" << QVariant(5) << true << 5;
        // A step can be shared: the new page joins b at 1.
        QTest::newRow("a WizardPage beside another") << true << "z" << QVariant(1) << false << 1;
        QTest::newRow("a widget, no step") << false << "z" << QVariant() << true << 2;
        QTest::newRow("a widget with a step") << false << "z" << QVariant(0) << false << 0;
        QTest::newRow("a widget's step as text") << false << "z" << QVariant(QStringLiteral("4")) << true << 4;
        // A text that isn't a number is refused and not read as 0, which would be a valid step.
        QTest::newRow("a widget's step not a number") << false << "z" << QVariant(QStringLiteral("x")) << false << -1;
        QTest::newRow("a widget's negative step") << false << "z" << QVariant(-3) << true << -1;
        QTest::newRow("no object name") << true << "" << QVariant() << true << -1;
        QTest::newRow("an object name in use") << false << "a" << QVariant() << false << -1;
        QTest::newRow("lastPage() as object name") << true << "-1" << QVariant() << false << -1;
    }
    void addPageByObjectName()
    {
        QFETCH(bool, wizardPage);
        QFETCH(QString, name);
        QFETCH(QVariant, step);
        QFETCH(bool, invoke);
        QFETCH(int, expected);
        Wizard w;
        // Both the default step, 2, and the refusal of the object name "a" depend on these two
        // pages.
        addPages(w, 2); // a and b, at 0 and 1
        QWidget owner;
        QPointer<QWidget> page = wizardPage ? new WizardPage(&owner) : new QWidget(&owner);
        page->setObjectName(name);
        // An invalid variant means "none": the page is left without a step, which differs from
        // giving it 0.
        if (step.isValid()) {
            if (wizardPage)
                static_cast<WizardPage *>(page.data())->setStep(step.toInt());
            else
                page->setProperty("step", step);
        }
        const bool taken = expected >= 0;
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wizard::addPage: "));
        // Starts as the wrong answer, so a call by name that fails to write its result can't pass
        // the comparison.
        bool answer = !taken;
        // Finds addPage() by name at run time, which works only while it is known to the
        // meta-object system with exactly this argument type.
        if (invoke)
            QVERIFY(QMetaObject::invokeMethod(&w, "addPage", Q_RETURN_ARG(bool, answer), Q_ARG(QWidget *, page)));
        else
            answer = w.addPage(page);
        QCOMPARE(answer, taken);
        QCOMPARE(w.pageAliases().size(), taken ? 3 : 2);
        if (!taken) {
            QCOMPARE(page->parentWidget(), &owner);
            return;
        }
        QCOMPARE(w.page(name), page.data());
        // The plain list is in the order of adding, not of steps: even a page put at step 0 comes
        // last here. Only pageAliases(step) goes by step.
        QCOMPARE(w.pageAliases().last(), name);
        QCOMPARE(w.pageStep(page), expected);
        QVERIFY(w.pageAliases(expected).contains(name));
    }

    void addPageWithoutAWidget()
    {
        Wizard w;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wizard::addPage: "));
        QVERIFY(!w.addPage(static_cast<QWidget *>(nullptr)));
        QVERIFY(w.pageAliases().isEmpty());
    }

    // A WizardPage's step is the one it has in its wizard: set there, it
    // moves the page and the step list's entries follow.
    void stepMovesThePage()
    {
        Wizard w;
        addPages(w, 3); // 0, 1, 2
        WizardPage *b = routed(w, "b");
        QCOMPARE(b->step(), 1);
        b->setStep(4);
        QCOMPARE(w.pageStep(b), 4);
        QCOMPARE(b->step(), 4);
        // steps() lists the steps that have a page, each once and in ascending order: 1 went when
        // b left it and 4 came in.
        QCOMPARE(w.steps(), (QList<int>{0, 2, 4}));
        b->setStep(2); // beside c
        QCOMPARE(w.steps(), (QList<int>{0, 2}));
        // Pages on one step are listed in the order they were added, so b stays before c although
        // it joined the step later.
        QCOMPARE(w.pageAliases(2), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("WizardPage::setStep: "));
        b->setStep(-1); // "after the last page" means nothing in a wizard
        QCOMPARE(w.pageStep(b), 2);
        // Out of the wizard, the page keeps the step it had last.
        b->setParent(nullptr);
        QCOMPARE(w.pageStep(b), -1);
        QCOMPARE(b->step(), 2);
        // Outside a wizard -1 is a valid value again and is kept without a warning.
        b->setStep(-1);
        QCOMPARE(b->step(), -1);
        // The page has no parent any more, so nothing else would delete it.
        delete b;
    }

    // setPage() puts a page in another's place: alias, level, place in the
    // order and in the history stay, the old page goes.
    void setPageReplaces_data()
    {
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QString>("hooks"); // what ran on the new page
        // Only a page that is on show is initialised at once. In none of the rows does the log
        // have a "clean:" entry: the old page goes without its cleanupPage().
        QTest::newRow("the page on show") << "b" << "init:new";
        QTest::newRow("a page of the history") << "a" << "";
        QTest::newRow("a page ahead") << "c" << "";
    }
    void setPageReplaces()
    {
        QFETCH(QString, replaced);
        // This local hides the log of the same name, which is why the log is written with a
        // leading :: in this test.
        QFETCH(QString, hooks);
        Wizard w;
        addPages(w);
        // Shares step 3 with d, so keeping the place is also checked in a wizard where a step has
        // two pages.
        w.addPage(new RoutedPage(QStringLiteral("e")), QStringLiteral("e"), 3);
        w.show();
        w.next(); // b
        ::hooks.clear();
        QPointer<QWidget> old = w.page(replaced);
        const int step = w.pageStep(old);
        const QStringList order = w.pageAliases();
        QPointer<RoutedPage> fresh = new RoutedPage(QStringLiteral("new"));
        QVERIFY(w.setPage(replaced, fresh));
        // The old page is deleted within setPage(), not later from the event loop.
        QVERIFY(old.isNull());
        QCOMPARE(w.page(replaced), fresh.data());
        QCOMPARE(w.pageAlias(fresh), replaced);
        QCOMPARE(w.pageStep(fresh), step);
        QCOMPARE(w.pageAliases(), order);
        // The history goes by alias, so replacing a visited page or the current one leaves it as
        // it was.
        QCOMPARE(w.visitedAliases(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(::hooks.join(QLatin1Char(' ')), hooks);
        QCOMPARE(fresh->isVisible(), replaced == QLatin1String("b"));
        QCOMPARE(fresh->wizard(), &w);
        // Next and Back go on as before.
        w.next();
        // In the row that replaces c, this move lands on the new page, so it has to work as a
        // destination too.
        QCOMPARE(w.currentAlias(), QStringLiteral("c"));
        w.back();
        // Two steps back, from c over b to a, cross the replaced page in all three rows.
        w.back();
        QCOMPARE(w.currentAlias(), QStringLiteral("a"));
    }

    void setPageRefusesAndAdds()
    {
        Wizard w;
        addPages(w, 2);
        // No page of that name: added, as addPage() would.
        QVERIFY(w.setPage(QStringLiteral("z"), new QWidget));
        QCOMPARE(w.pageAliases().constLast(), QStringLiteral("z"));
        // Refused: the page stays the caller's, the old one stays.
        const std::unique_ptr<QWidget> mine(new QWidget);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wizard::setPage: "));
        // A null page is refused and doesn't remove the page that has the alias.
        QVERIFY(!w.setPage(QStringLiteral("a"), nullptr));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wizard::setPage: the widget is a page already"));
        // Taking b out of its own place to put it in a's would leave the alias b without a page,
        // so the call is refused and both stay.
        QVERIFY(!w.setPage(QStringLiteral("a"), w.page(QStringLiteral("b"))));
        QVERIFY(w.page(QStringLiteral("a")) && w.page(QStringLiteral("b")));
        QCOMPARE(mine->parentWidget(), nullptr);
    }

    // buttonText() is the wizard-wide text, as QWizard's: what shows may be
    // a page's own or "Commit".
    void buttonTextIsTheWizardsText()
    {
        Wizard w;
        addPages(w, 2);
        // A commit page shows its own text on Next for as long as it is the current page.
        routed(w, "a")->setCommitPage(true);
        routed(w, "b")->setButtonText(Wizard::BackButton, QStringLiteral("Return"));
        w.show();
        QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("Co&mmit"));
        QCOMPARE(w.buttonText(Wizard::NextButton), QStringLiteral("&Next >"));
        w.setButtonText(Wizard::NextButton, QStringLiteral("&Onward"));
        QCOMPARE(w.buttonText(Wizard::NextButton), QStringLiteral("&Onward"));
        // The new wizard-wide text is stored, but the commit text still wins on this page.
        QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("Co&mmit"));
        w.next();
        QCOMPARE(w.button(Wizard::BackButton)->text(), QStringLiteral("Return"));
        QCOMPARE(w.buttonText(Wizard::BackButton), QStringLiteral("< &Back"));
        QCOMPARE(routed(w, "b")->buttonText(Wizard::BackButton), QStringLiteral("Return"));
        // The page has no text of its own for Finish, so its buttonText() falls back on the
        // wizard's.
        QCOMPARE(routed(w, "b")->buttonText(Wizard::FinishButton), QStringLiteral("&Finish"));
        // A null text clears the override and brings the built-in one back.
        w.setButtonText(Wizard::NextButton, QString());
        QCOMPARE(w.buttonText(Wizard::NextButton), QStringLiteral("&Next >"));
        // A value that is no button gives an empty text and no failure.
        QCOMPARE(w.buttonText(Wizard::Button(42)), QString());
    }

    void windowFlags()
    {
        Wizard w(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QWidget parent;
        // Declared after its parent, so it is destroyed first and the parent doesn't try to delete
        // a widget on the stack. A parent doesn't turn the wizard into a child widget: it remains
        // a window.
        Wizard child(&parent);
        QCOMPARE(child.parentWidget(), &parent);
        QVERIFY(child.isWindow());
    }

    // Each property that changes says so, once per change.
    void propertiesNotify_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("startPage") << QByteArray("startPage") << QVariant(QStringLiteral("b"));
        // Wrapped with fromValue() because QVariant has no constructor for the flags type.
        QTest::newRow("options") << QByteArray("options")
                                 << QVariant::fromValue(Wizard::WizardOptions(Wizard::NoCancelButton));
        QTest::newRow("helpButtonVisible") << QByteArray("helpButtonVisible") << QVariant(true);
    }
    void propertiesNotify()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        Wizard w;
        addPages(w, 2);
        // Goes through the meta-object, as Qt Designer or QML would, so the test also fails if a
        // property loses its signal or its setter.
        const QMetaProperty p = w.metaObject()->property(w.metaObject()->indexOfProperty(property));
        QVERIFY(p.isValid() && p.hasNotifySignal() && p.isWritable());
        QSignalSpy spy(&w, p.notifySignal());
        QVERIFY(p.write(&w, value));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(p.read(&w), value);
        // write() still succeeds when the value is unchanged; only the signal must stay away, or
        // bindings between two properties could go round in circles.
        QVERIFY(p.write(&w, value)); // the same again: nothing changed
        QCOMPARE(spy.count(), 1);
        const QMetaProperty current = w.metaObject()->property(w.metaObject()->indexOfProperty("currentAlias"));
        QVERIFY(current.hasNotifySignal());
    }

    void startPageNotifiesWhenItsPageComesOrGoes()
    {
        Wizard w;
        // Created before any page is added, or the signal for the first page would be missed.
        QSignalSpy spy(&w, &Wizard::startPageChanged);
        addPages(w, 2);
        QCOMPARE(spy.count(), 1); // the first page added is the start
        // takeFirst() also empties the spy, so the next count starts from 0 again.
        QCOMPARE(spy.takeFirst().first().toString(), QStringLiteral("a"));
        w.setStartPage(QStringLiteral("b"));
        QCOMPARE(spy.count(), 1);
        spy.clear();
        w.removePage(QStringLiteral("b"));
        // Removing the start page hands the role to a, and that counts as one change, not two.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(w.startPage(), QStringLiteral("a"));
    }

    void helpButtonIsAnOption()
    {
        Wizard w;
        QSignalSpy help(&w, &Wizard::helpButtonVisibleChanged);
        QSignalSpy options(&w, &Wizard::optionsChanged);
        w.setHelpButtonVisible(true);
        QVERIFY(w.testOption(Wizard::HaveHelpButton));
        QCOMPARE(help.count(), 1);
        // There is one state behind both: a change to Help is announced by both signals, whichever
        // setter was used.
        QCOMPARE(options.count(), 1);
        w.setOption(Wizard::HaveHelpButton, false);
        QVERIFY(!w.isHelpButtonVisible());
        QCOMPARE(help.count(), 2);
        w.setOption(Wizard::CancelButtonOnLeft);
        QCOMPARE(help.count(), 2);
        // Three changes in all: Help on, Help off, Cancel on the left. Only the first two concern
        // Help, so its own count stays at 2.
        QCOMPARE(options.count(), 3);
    }

    void pagePropertiesAreProperties_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("title") << QByteArray("title") << QVariant(QStringLiteral("Address"));
        QTest::newRow("subTitle") << QByteArray("subTitle") << QVariant(QStringLiteral("Where you live"));
        QTest::newRow("commitPage") << QByteArray("commitPage") << QVariant(true);
        QTest::newRow("finalPage") << QByteArray("finalPage") << QVariant(true);
        QTest::newRow("step") << QByteArray("step") << QVariant(3);
    }
    void pagePropertiesAreProperties()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        Wizard w;
        addPages(w, 2);
        WizardPage *a = routed(w, "a");
        // setProperty() returns false for a name that isn't a declared property, even though it
        // then stores a dynamic one. The check therefore fails if a Q_PROPERTY is lost.
        QVERIFY(a->setProperty(property, value));
        QCOMPARE(a->property(property), value);
        w.show();
        // What the wizard shows follows.
        if (property == "commitPage")
            QCOMPARE(w.button(Wizard::NextButton)->text(), QStringLiteral("Co&mmit"));
        // Finish joins Next and doesn't replace it, since page b still follows.
        if (property == "finalPage")
            QCOMPARE(shown(w), QStringLiteral("C.NF"));
        if (property == "title")
            QCOMPARE(w.pageTitle(a), value.toString());
        if (property == "step")
            QCOMPARE(w.pageStep(a), value.toInt());
    }

    // The application's code behind the new hooks and signals changes the
    // wizard under their feet; the wizard looks everything up again.
    void callbacksThatChangeTheWizard_data()
    {
        QTest::addColumn<QString>("hook");
        // A history of "b" means that the current page a was removed and the wizard went on to the
        // page after it.
        QTest::addColumn<QString>("expected"); // the history afterwards; "deleted"
        QTest::newRow("nextPage deletes the wizard") << "nextPage deletes wizard" << "deleted";
        // The name no longer leads anywhere once c is gone, so the wizard warns and stays on a.
        QTest::newRow("nextPage removes the page it names") << "nextPage removes c" << "a";
        QTest::newRow("nextPage adds the page it names") << "nextPage adds" << "a,late";
        QTest::newRow("nextPage deletes its own page") << "nextPage deletes a" << "b";
        QTest::newRow("validateCurrentPage deletes the wizard") << "validate deletes wizard" << "deleted";
        QTest::newRow("validateCurrentPage removes its page") << "validate removes a" << "b";
        QTest::newRow("optionsChanged deletes the wizard") << "options deletes wizard" << "deleted";
        QTest::newRow("helpButtonVisibleChanged deletes the wizard") << "help deletes wizard" << "deleted";
        QTest::newRow("startPageChanged deletes the wizard") << "start deletes wizard" << "deleted";
        QTest::newRow("the replaced page's destruction deletes the wizard") << "replaced deletes wizard"
                                                                            << "deleted";
        QTest::newRow("the replaced page's destruction removes the new one") << "replaced removes new" << "b";
        // The route asked because something changed, not on Next. (Not
        // deleting the wizard from a field's change: that deletes the editor
        // inside its own signal, which Qt itself does not survive.)
        QTest::newRow("the route asked on a field's change removes the page") << "field route removes a" << "b";
        QTest::newRow("the route asked by setAppropriate() deletes the wizard") << "appropriate route deletes wizard"
                                                                               << "deleted";
    }
    void callbacksThatChangeTheWizard()
    {
        QFETCH(QString, hook);
        QFETCH(QString, expected);
        // A QPointer on the heap: the callbacks may delete the wizard, and the test has to be able
        // to notice that.
        QPointer<QuotaWizard> w = new QuotaWizard;
        addPages(*w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Used only while setting up a case; after the callback has run, the page may be gone.
        RoutedPage *a = routed(*w, "a");
        // Works on the QPointer itself, so a second call after the wizard is gone deletes null and
        // does nothing.
        const auto deleteWizard = [&w] { delete w.data(); };
        bool once = true;
        if (hook == QLatin1String("nextPage deletes wizard")) {
            a->onNextPage = [&] {
                // The flag is cleared before the action, so being asked again during or after it
                // does nothing more.
                if (std::exchange(once, false))
                    deleteWizard();
            };
            w->next();
        } else if (hook == QLatin1String("nextPage removes c")) {
            a->to = QStringLiteral("c");
            // Needs no flag: once c is gone page() gives null, and deleting null has no effect.
            a->onNextPage = [&] { delete w->page(QStringLiteral("c")); };
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names \"c\", which is not a page"));
            w->next();
        } else if (hook == QLatin1String("nextPage adds")) {
            a->to = QStringLiteral("late");
            a->onNextPage = [&] {
                // nextPage() may be asked again after the page is there, and a second page with
                // the same alias would be refused with a warning.
                if (!w->page(QStringLiteral("late")))
                    w->addPage(new RoutedPage(QStringLiteral("late")), QStringLiteral("late"));
            };
            w->next();
        } else if (hook == QLatin1String("nextPage deletes a")) {
            a->onNextPage = [&] {
                if (std::exchange(once, false))
                    delete w->page(QStringLiteral("a"));
            };
            w->next();
        } else if (hook == QLatin1String("validate deletes wizard")) {
            w->onValidate = deleteWizard;
            w->next();
        } else if (hook == QLatin1String("validate removes a")) {
            // The override answers false after this, but with its page removed the wizard can't
            // stay where it was, so b is shown.
            w->onValidate = [&] { w->removePage(QStringLiteral("a")); };
            w->next();
        } else if (hook == QLatin1String("options deletes wizard")) {
            // With the wizard as context the connection ends together with it.
            connect(w, &Wizard::optionsChanged, w, deleteWizard);
            w->setOption(Wizard::NoCancelButton);
        } else if (hook == QLatin1String("help deletes wizard")) {
            connect(w, &Wizard::helpButtonVisibleChanged, w, deleteWizard);
            w->setHelpButtonVisible(true);
        } else if (hook == QLatin1String("start deletes wizard")) {
            connect(w, &Wizard::startPageChanged, w, deleteWizard);
            w->setStartPage(QStringLiteral("b"));
        } else if (hook.startsWith(QLatin1String("field route"))) {
            // On a page that stays: the editor outlives its own signal.
            auto *edit = new QLineEdit(w->page(QStringLiteral("c")));
            w->registerField(QStringLiteral("name"), edit);
            // Stays false while the route is installed, so asking it during setRoute() doesn't
            // remove the page too early.
            bool armed = false;
            w->setRoute([&](const QString &) {
                if (std::exchange(armed, false))
                    w->removePage(QStringLiteral("a"));
                return QString();
            });
            armed = true;
            edit->setText(QStringLiteral("x"));
            // Without this the row could pass for the wrong reason, with the route never asked by
            // the field's change.
            QVERIFY(!armed); // the change asked the route
        } else if (hook == QLatin1String("appropriate route deletes wizard")) {
            w->setRoute([&](const QString &) {
                // The first question only clears the flag; the wizard is deleted on a later one.
                if (!once)
                    deleteWizard();
                once = false;
                return QString();
            });
            w->setAppropriate(w->page(QStringLiteral("b")), false);
        } else if (hook == QLatin1String("replaced deletes wizard")) {
            // Not in the wizard's context: the wizard lets go of the old page first.
            QObject::connect(a, &QObject::destroyed, deleteWizard);
            w->setPage(QStringLiteral("a"), new RoutedPage(QStringLiteral("new")));
        } else if (hook == QLatin1String("replaced removes new")) {
            // By the time the old page is destroyed, the alias a belongs to the new page, so it is
            // the new one that gets removed, and the wizard moves on to b.
            QObject::connect(a, &QObject::destroyed, [&] { w->removePage(QStringLiteral("a")); });
            w->setPage(QStringLiteral("a"), new RoutedPage(QStringLiteral("new")));
        }
        if (expected == QLatin1String("deleted")) {
            QVERIFY(w.isNull());
            return;
        }
        QVERIFY(w);
        QCOMPARE(w->visitedAliases().join(QLatin1Char(',')), expected);
        // Whatever the callback did, the current alias and the current page have to agree, and
        // that page has to be on show.
        QCOMPARE(w->currentPage(), w->page(w->currentAlias()));
        QVERIFY(w->currentPage() && w->currentPage()->isVisible());
        // The surviving wizard has no parent, so it has to go before cleanup() checks that none is
        // left.
        delete w.data();
    }
};

QTEST_MAIN(tst_WizardOptions)
#include "tst_wizard_options.moc"
