// SPDX-License-Identifier: MIT
// Linked into the account example, which stays as it is: once its dialog
// runs, this walks through it with real clicks and typing, in the language
// the framework loaded for itself (English, or Portuguese where the locale
// is pt_BR), and checks what the wizard shows at each step. A failed check ends
// the program with status 1 at once (the dialog's own event loop would
// otherwise return to the example as a cancel); consumer.cmake compares what
// it printed.
#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using WizardFramework::Wizard;

namespace {

int failures = 0;

void expect(bool ok, const QString &what)
{
    if (!ok) {
        std::fprintf(stderr, "account_wizard driver: FAILED: %s\n", qPrintable(what));
        ++failures;
    }
}

// Cancel, Back, Next, Finish: "C.N." is Cancel and Next shown.
QString buttons(Wizard *w)
{
    QString out;
    const Wizard::Button all[] = {Wizard::CancelButton, Wizard::BackButton, Wizard::NextButton, Wizard::FinishButton};
    for (int i = 0; i < 4; ++i)
        out += w->isButtonShown(all[i]) ? QLatin1Char("CBNF"[i]) : QLatin1Char('.');
    return out;
}

template <class T>
T *onPage(Wizard *w, const char *name)
{
    return w->currentPage() ? w->currentPage()->findChild<T *>(QLatin1String(name)) : nullptr;
}

void click(QWidget *w)
{
    if (w)
        QTest::mouseClick(w, Qt::LeftButton);
}

void typeIntoFocus(const QString &text)
{
    if (QWidget *f = QApplication::focusWidget())
        QTest::keyClicks(f, text);
}

void pressEnter()
{
    if (QWidget *f = QApplication::focusWidget())
        QTest::keyClick(f, Qt::Key_Return);
}

void drive()
{
    Wizard *w = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Wizard *>(top))
            w = found;
    if (!w || !QTest::qWaitForWindowActive(w)) {
        expect(false, QStringLiteral("the wizard is on screen"));
        std::exit(1);
    }
    // The example loads no translation: the framework's loads itself.
    const bool pt = QLocale().name() == QLatin1String("pt_BR");
    const auto text = [pt](const char *en, const char *ptBR) { return QString::fromUtf8(pt ? ptBR : en); };
    expect(w->buttonText(Wizard::NextButton) == text("&Next >", "&Avançar >")
               && w->buttonText(Wizard::BackButton) == text("< &Back", "< &Voltar")
               && w->buttonText(Wizard::FinishButton) == text("&Finish", "&Finalizar")
               && w->buttonText(Wizard::CancelButton) == text("Cancel", "Cancelar")
               && w->buttonText(Wizard::HelpButton) == text("&Help", "A&juda"),
           QStringLiteral("the buttons read in the locale's language: ") + w->buttonText(Wizard::NextButton));

    // Who are you: Next waits for the mandatory name; the name field has
    // the focus; the page's title shows.
    expect(w->currentAlias() == QLatin1String("account") && buttons(w) == QLatin1String("C.N."),
           QStringLiteral("it opens on the account page with Cancel and Next: ") + buttons(w));
    expect(w->pageTitle(w->currentPage()) == QLatin1String("Your account"), QStringLiteral("the page has its title"));
    expect(!w->button(Wizard::NextButton)->isEnabled(), QStringLiteral("Next is disabled without a name"));
    expect(QApplication::focusWidget() == onPage<QLineEdit>(w, "name"), QStringLiteral("the name field has the focus"));

    // Help opens beside the wizard and closes again.
    expect(w->isButtonShown(Wizard::HelpButton), QStringLiteral("Help shows"));
    click(w->button(Wizard::HelpButton));
    auto *help = w->findChild<QMessageBox *>(QStringLiteral("help"));
    expect(help && help->isVisible(), QStringLiteral("Help shows its message"));
    if (help)
        click(help->button(QMessageBox::Ok));
    QTest::qWaitForWindowActive(w);

    click(onPage<QLineEdit>(w, "name")); // Help took the focus with the click
    typeIntoFocus(QStringLiteral("Ana"));
    expect(w->button(Wizard::NextButton)->isEnabled(), QStringLiteral("a name enables Next"));

    // A wrong address stops Enter on the page and says why in words, which
    // the address field also carries as its description.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeIntoFocus(QStringLiteral("ana.example.org"));
    pressEnter();
    expect(w->currentAlias() == QLatin1String("account"), QStringLiteral("a wrong address keeps the page"));
    auto *email = onPage<QLineEdit>(w, "email");
    auto *error = onPage<QLabel>(w, "error");
    expect(error && error->isVisible() && error->text().contains(QLatin1String("ana.example.org")),
           QStringLiteral("the error is shown in words"));
    expect(email && error && email->accessibleDescription() == error->text(),
           QStringLiteral("the address has the error as its description"));

    if (email) {
        email->setFocus();
        email->selectAll();
        QTest::keyClick(email, Qt::Key_Backspace);
        QTest::keyClicks(email, QStringLiteral("ana@example.org"));
    }

    // Business first, from the Designer form: its company is mandatory.
    if (auto *business = onPage<QRadioButton>(w, "business"))
        QTest::mouseClick(business, Qt::LeftButton, {}, QPoint(6, business->height() / 2));
    pressEnter(); // Enter presses Next, the default button
    expect(w->currentAlias() == QLatin1String("business") && buttons(w) == QLatin1String("CBN."),
           QStringLiteral("the business branch, with Cancel, Back and Next: ") + w->currentAlias() + buttons(w));
    expect(!w->button(Wizard::NextButton)->isEnabled(), QStringLiteral("Next waits for the company"));
    expect(QApplication::focusWidget() == onPage<QLineEdit>(w, "company"),
           QStringLiteral("the company field has the focus"));
    typeIntoFocus(QStringLiteral("Acme"));
    expect(w->button(Wizard::NextButton)->isEnabled(), QStringLiteral("a company enables Next"));
    click(w->button(Wizard::BackButton));
    expect(w->visitedAliases() == QStringList{QStringLiteral("account")}, QStringLiteral("Back leaves the branch"));
    expect(w->field(QStringLiteral("name")).toString() == QLatin1String("Ana"),
           QStringLiteral("the name is kept on the way back"));

    if (auto *personal = onPage<QRadioButton>(w, "personal"))
        QTest::mouseClick(personal, Qt::LeftButton, {}, QPoint(6, personal->height() / 2));
    click(w->button(Wizard::NextButton));
    expect(w->currentAlias() == QLatin1String("personal"), QStringLiteral("the personal branch"));
    typeIntoFocus(QStringLiteral("ana"));
    pressEnter();

    // The summary is the commit page: its Next reads "Create".
    expect(w->visitedAliases() == QStringList({QStringLiteral("account"), QStringLiteral("personal"), QStringLiteral("summary")})
               && buttons(w) == QLatin1String("CBN."),
           QStringLiteral("the summary follows the way taken: ") + w->visitedAliases().join(QLatin1Char(' ')) + buttons(w));
    expect(w->isCommitPage(w->currentPage()) && w->button(Wizard::NextButton)->text() == QLatin1String("C&reate"),
           QStringLiteral("the summary commits: ") + w->button(Wizard::NextButton)->text());
    auto *summary = onPage<QLabel>(w, "text");
    expect(summary && summary->text().contains(QLatin1String("personal account for Ana")),
           QStringLiteral("the summary tells what will be created"));
    expect(!w->progressBar()->isVisibleTo(w), QStringLiteral("nothing is created before the commit"));

    // Committed: the work runs with the bar; there is no way back, and
    // nothing left to cancel.
    click(w->button(Wizard::NextButton));
    expect(w->currentAlias() == QLatin1String("create") && buttons(w) == QLatin1String("...F"),
           QStringLiteral("the last page, without Back or Cancel: ") + w->currentAlias() + buttons(w));
    expect(w->progressBar()->isVisibleTo(w) && w->progressBar()->value() == w->progressBar()->maximum(),
           QStringLiteral("the progress bar ran to its end"));

    if (failures)
        std::exit(1);
    click(w->button(Wizard::FinishButton)); // the example prints and returns
    if (failures)
        std::exit(1);
}

void start()
{
    QTimer::singleShot(0, qApp, &drive);
    // A hung step fails the run instead of blocking it.
    QTimer::singleShot(60000, qApp, [] {
        std::fprintf(stderr, "account_wizard driver: FAILED: timed out\n");
        std::exit(2);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
