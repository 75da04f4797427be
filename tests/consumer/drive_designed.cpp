// SPDX-License-Identifier: MIT
// Linked into the designed example, which stays as it is: walks through the
// wizard its .ui file made, with real typing and clicks, and checks the
// pages the form added, the route and the validator the code set.
// A failed check ends the program with status 1 at once; consumer.cmake
// compares what it printed.
#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using WizardFramework::Wizard;

namespace {

int failures = 0;

// Counts a failure and carries on, so one run can report several; drive() turns the count into an
// exit status before its last click.
void expect(bool ok, const QString &what)
{
    if (!ok) {
        std::fprintf(stderr, "designed_wizard driver: FAILED: %s\n", qPrintable(what));
        ++failures;
    }
}

// Searches the whole wizard, not just the current page, so a name has to be unique across the
// pages. It returns null when nothing matches, which is why the callers test the result.
template <class T>
T *find(Wizard *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

void drive()
{
    Wizard *w = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Wizard *>(top))
            w = found;
    // Everything below uses w, so this failure ends the program here instead of being counted.
    if (!w || !QTest::qWaitForWindowExposed(w)) {
        expect(false, QStringLiteral("the wizard is on screen"));
        std::exit(1);
    }
    expect(w->pageAliases()
               == QStringList{QStringLiteral("member"), QStringLiteral("personDetails"),
                              QStringLiteral("companyDetails"), QStringLiteral("summary")},
           QStringLiteral("the form's pages, by their object names: ") + w->pageAliases().join(QLatin1Char(' ')));
    expect(w->steps() == QList<int>{0, 1, 2} && w->testOption(Wizard::HaveStepList),
           QStringLiteral("the form's steps and options"));
    expect(w->currentAlias() == QLatin1String("member"), QStringLiteral("it opens on the first page"));
    expect(!w->button(Wizard::NextButton)->isEnabled(), QStringLiteral("Next waits for the name"));
    if (auto *name = find<QLineEdit>(w, "name"))
        QTest::keyClicks(name, QStringLiteral("Ana"));
    if (auto *company = find<QRadioButton>(w, "company"))
        company->setChecked(true);
    w->next();
    expect(w->currentAlias() == QLatin1String("companyDetails"), QStringLiteral("the route takes the company's page"));
    // One letter is typed on purpose, so that the validator refuses the next step.
    if (auto *companyName = find<QLineEdit>(w, "companyName"))
        QTest::keyClicks(companyName, QStringLiteral("A"));
    w->next();
    auto *error = find<QLabel>(w, "companyError");
    expect(w->currentAlias() == QLatin1String("companyDetails") && error && error->isVisible(),
           QStringLiteral("the validator keeps a one-letter company, in words"));
    // Adds to the "A" still in the field, making "Acme", the company the summary must name.
    if (auto *companyName = find<QLineEdit>(w, "companyName"))
        QTest::keyClicks(companyName, QStringLiteral("cme"));
    w->next();
    auto *summary = find<QLabel>(w, "summaryText");
    expect(w->currentAlias() == QLatin1String("summary") && summary
               && summary->text() == QLatin1String("Ana joins for Acme."),
           QStringLiteral("the summary: ") + (summary ? summary->text() : QString()));
    expect(w->isCommitPage(w->currentPage()), QStringLiteral("the summary is the form's commit page"));
    // Has to come before the click on Finish: after that the example returns from its own main,
    // and the failures would no longer decide the exit status.
    if (failures)
        std::exit(1);
    QTest::mouseClick(w->button(Wizard::FinishButton), Qt::LeftButton); // the example prints and returns
}

void start()
{
    // The zero timer waits for an event loop, by which time the example has had the chance to
    // build and show its wizard.
    QTimer::singleShot(0, qApp, &drive);
    // A run that hangs ends after 60 seconds with status 2, distinct from the 1 of a failed check.
    QTimer::singleShot(60000, qApp, [] {
        std::fprintf(stderr, "designed_wizard driver: FAILED: timed out\n");
        std::exit(2);
    });
}

} // namespace

// Qt calls start() while the application object is being constructed, so the example's main needs
// no change and qApp is already valid.
Q_COREAPP_STARTUP_FUNCTION(start)
