// SPDX-License-Identifier: MIT
// What the Qt-native wizard says about a misuse goes to the library's
// logging categories, so that an application can silence them with a rule
// ("wizardframework.*=false") and nothing reaches its output; with the
// categories on, each misuse does say something there.
#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;

namespace {

// A wizard of two pages ("a", a WizardPage with a field "name", and "b"),
// started, and a page that belongs to no wizard.
struct Fixture {
    // Declared first and so destroyed last: members go in reverse order, and the pages added in
    // the constructor are still the wizard's then.
    Wizard wizard;
    WizardPage *a = new WizardPage;
    QLineEdit *nameEdit = new QLineEdit(a);
    // Never added to the wizard, so the fixture keeps ownership of it through the unique_ptr.
    std::unique_ptr<WizardPage> stray = std::make_unique<WizardPage>();
    // Has no parent widget, so no page contains it; the row "a field on no page" depends on that.
    QLineEdit outside;

    Fixture()
    {
        // The order matters: nameEdit sits on page a, so a goes into the wizard before the field
        // is registered, and setCurrentPage needs its alias to exist.
        wizard.addPage(a, QStringLiteral("a"));
        wizard.addPage(new QLabel(QStringLiteral("b")), QStringLiteral("b"));
        wizard.registerField(QStringLiteral("name"), nameEdit);
        wizard.setCurrentPage(QStringLiteral("a"));
    }
};

using Misuse = std::function<void(Fixture &)>;

// The category is copied into a QByteArray, so a Message does not depend on the logging context
// after the handler returns.
struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Where capture() appends. It is set only while messagesOf() has capture() installed, and
// capture() does not test it for null.
QList<Message> *captured = nullptr;

// A message without a category is stored with an empty one, which later fails the
// "wizardframework." prefix check instead of crashing on a null pointer.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    captured->append({type, QByteArray(context.category ? context.category : ""), text});
}

// The messages @p misuse prints with the library's categories @p enabled.
QList<Message> messagesOf(const Misuse &misuse, bool enabled)
{
    // "=true" switches on debug and info too, so a library message of those levels would also be
    // captured, and would fail the test's check for warnings.
    QLoggingCategory::setFilterRules(enabled ? QStringLiteral("wizardframework.*=true")
                                             : QStringLiteral("wizardframework.*=false"));
    Fixture f; // made before capturing: only the misuse is measured
    QList<Message> out;
    captured = &out;
    // The order around the misuse matters: captured is set before the handler goes in and cleared
    // after it comes out, so capture() never sees null. The misuse must not throw either, or the
    // handler would stay installed with a pointer to a list that is gone.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    misuse(f);
    qInstallMessageHandler(previous);
    captured = nullptr;
    // The filter rules are global to the process. They are dropped here so that they do not reach
    // the next call or the test's own qWarning().
    QLoggingCategory::setFilterRules(QString());
    return out;
}

} // namespace

// Lets QTest carry a Misuse in a data column and QFETCH it back. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Misuse)

class tst_WizardMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each closure runs twice, on two different fixtures. It must therefore take what it needs
    // from its argument, create its own widgets on each run and keep no state between runs.
    void misuseIsLoggedInTheLibrarysCategories_data()
    {
        QTest::addColumn<Misuse>("misuse");
        QTest::newRow("addActionButton(nullptr)") << Misuse([](Fixture &f) { f.wizard.addActionButton(nullptr); });
        QTest::newRow("the same action button twice") << Misuse([](Fixture &f) {
            auto *button = new QPushButton(QStringLiteral("Import"));
            f.wizard.addActionButton(button);
            f.wizard.addActionButton(button);
        });
        QTest::newRow("a standard button as an action button")
            << Misuse([](Fixture &f) { f.wizard.addActionButton(f.wizard.button(Wizard::NextButton)); });
        // The label is made a child of the wizard, so it is deleted with the wizard even though
        // the page is refused.
        QTest::newRow("addPage with an empty alias")
            << Misuse([](Fixture &f) { f.wizard.addPage(new QLabel(&f.wizard), QString()); });
        QTest::newRow("addPage of a duplicate alias")
            << Misuse([](Fixture &f) { f.wizard.addPage(new QLabel(&f.wizard), QStringLiteral("a")); });
        // The alias "c" is free, so the only thing wrong is that the widget is a page already.
        QTest::newRow("addPage of a page twice") << Misuse([](Fixture &f) { f.wizard.addPage(f.a, QStringLiteral("c")); });
        QTest::newRow("addPage of a page without an object name")
            << Misuse([](Fixture &f) { f.wizard.addPage(new QLabel(&f.wizard)); });
        // The object name gives the page a usable alias, which leaves the step, text that is no
        // number, as the only fault.
        QTest::newRow("addPage of a page whose step is no number") << Misuse([](Fixture &f) {
            auto *page = new QLabel(&f.wizard);
            page->setObjectName(QStringLiteral("c"));
            page->setProperty("step", QStringLiteral("third"));
            f.wizard.addPage(page);
        });
        QTest::newRow("WizardPage::setStep negative in a wizard") << Misuse([](Fixture &f) { f.a->setStep(-1); });
        QTest::newRow("removePage of an unknown alias")
            << Misuse([](Fixture &f) { f.wizard.removePage(QStringLiteral("nowhere")); });
        QTest::newRow("field() of an unknown name")
            << Misuse([](Fixture &f) { (void)f.wizard.field(QStringLiteral("nothing")); });
        QTest::newRow("setField() of an unknown name")
            << Misuse([](Fixture &f) { f.wizard.setField(QStringLiteral("nothing"), 1); });
        // The new line edit sits on page a, a valid place for a field, so only the name "name" is
        // a duplicate.
        QTest::newRow("a field registered twice")
            << Misuse([](Fixture &f) { f.wizard.registerField(QStringLiteral("name"), new QLineEdit(f.a)); });
        QTest::newRow("a field on no page")
            << Misuse([](Fixture &f) { f.wizard.registerField(QStringLiteral("other"), &f.outside); });
        QTest::newRow("setStartPage of an unknown alias")
            << Misuse([](Fixture &f) { f.wizard.setStartPage(QStringLiteral("nowhere")); });
        QTest::newRow("setCurrentPage of an unknown alias")
            << Misuse([](Fixture &f) { f.wizard.setCurrentPage(QStringLiteral("nowhere")); });
        QTest::newRow("setButtonText of no button")
            << Misuse([](Fixture &f) { f.wizard.setButtonText(Wizard::Button(42), QStringLiteral("?")); });
        QTest::newRow("setButtonText for a page of no wizard") << Misuse([](Fixture &f) {
            f.wizard.setButtonText(f.stray.get(), Wizard::NextButton, QStringLiteral("?"));
        });
        QTest::newRow("setDefaultProperty without a class")
            << Misuse([](Fixture &f) { f.wizard.setDefaultProperty("", "text", nullptr); });
        QTest::newRow("WizardPage::field() in no wizard")
            << Misuse([](Fixture &f) { (void)f.stray->field(QStringLiteral("name")); });
        QTest::newRow("WizardPage::setButtonText of no button")
            << Misuse([](Fixture &f) { f.a->setButtonText(Wizard::Button(-1), QStringLiteral("?")); });
        // The closure is measured as a whole: a warning from either setRoute() or next() would
        // satisfy this row.
        QTest::newRow("a route naming an unknown page") << Misuse([](Fixture &f) {
            f.wizard.setRoute([](const QString &) { return QStringLiteral("nowhere"); });
            f.wizard.next();
        });
        QTest::newRow("setPage with no widget")
            << Misuse([](Fixture &f) { f.wizard.setPage(QStringLiteral("a"), nullptr); });
        QTest::newRow("setAppropriate for a page of no wizard")
            << Misuse([](Fixture &f) { f.wizard.setAppropriate(f.stray.get(), false); });
        QTest::newRow("setPageFlags for a page of no wizard")
            << Misuse([](Fixture &f) { f.wizard.setPageFlags(f.stray.get(), Wizard::FinalPage); });
        // The exception has to be caught inside next(); one that got out would skip the clean-up
        // in messagesOf().
        QTest::newRow("a validator that throws") << Misuse([](Fixture &f) {
            f.wizard.setPageValidator(f.a, []() -> bool { throw std::runtime_error("no"); });
            f.wizard.next();
        });
    }
    void misuseIsLoggedInTheLibrarysCategories()
    {
        QFETCH(Misuse, misuse);
        // The silenced run lists whatever got through before it fails, since QVERIFY alone would
        // not say which message it was.
        const QList<Message> silenced = messagesOf(misuse, false);
        for (const Message &m : silenced)
            qWarning("printed with the categories off, in \"%s\": %s", m.category.constData(), qPrintable(m.text));
        QVERIFY(silenced.isEmpty());

        // The control: the same misuse with the categories on is reported,
        // and only there.
        const QList<Message> spoken = messagesOf(misuse, true);
        // Without this, a row whose call stopped being a misuse would pass the silent half for the
        // wrong reason.
        QVERIFY(!spoken.isEmpty());
        for (const Message &m : spoken) {
            // A plain qWarning() in the library would land in Qt's default category and fail here,
            // as the application's rule could not silence it.
            QVERIFY2(m.category.startsWith("wizardframework."), m.category.constData());
            QCOMPARE(m.type, QtWarningMsg);
        }
    }
};

QTEST_MAIN(tst_WizardMessages)
#include "tst_wizard_messages.moc"
