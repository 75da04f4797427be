// SPDX-License-Identifier: MIT
// The framework's catalogues: each translates every text the sources have
// (read from the template lupdate makes of them) and leaves nothing
// unfinished; the buttons shown together keep distinct mnemonics; the UI
// languages fall back as they should; loadTranslations() switches open
// wizards while the program runs, and a right-to-left catalogue mirrors
// them. Every catalogue found is checked: a new .ts is tested as it comes.
// Run with LANG=C, so that nothing is installed at start-up.
#include "WizardCatalogue_p.h"

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using WizardFramework::Wizard;

namespace {

// Two sources of truth meet in these tests: the .ts files on disk, parsed into Message records,
// and the compiled .qm catalogues read from the program's resources. The list of languages comes
// from the disk, so a .ts without a compiled counterpart fails when its .qm is loaded. The later
// tests go through loadTranslations() and look at its effect on the application: the translator
// installed, the button texts and the layout direction. That state is global, so cleanup() goes
// back to English after each test, and the tests rely on starting from there.
struct Message {
    QString context, source, comment, translation, type;
};

// The messages of a .ts file; false when it cannot be read.
bool readTs(const QString &path, QList<Message> *out)
{
    // The elements are taken in document order, and a record is stored only when its translation
    // element is reached. Source and comment must therefore come before the translation within a
    // message.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // readElementText() accepts text only: a child element inside, such as a plural form
            // in a translation, raises a parse error, and readTs() then returns false.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh record keeps the comment of the previous message from leaking
            // into one that has none. The context is carried over from the last name element seen.
            m = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves the reader on to the end
            // tag, where no attributes are left.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            *out << m;
        }
    }
    // atEnd() is also true after a parse error, so leaving the loop does not prove success. On
    // failure the messages read so far stay in the list.
    return !xml.hasError();
}

// The language codes of the catalogues in the source tree.
QStringList catalogueLanguages()
{
    QStringList languages;
    // A missing folder gives an empty list here, not an error; everyCatalogueIsComplete_data()
    // turns that into a failure.
    const QStringList files = QDir(QStringLiteral(WIZARD_TS_DIR))
                                  .entryList({QStringLiteral("wizardframework_*.ts")}, QDir::Files, QDir::Name);
    // For "wizardframework_pt_BR.ts", chopped(3) drops ".ts" and mid(16) drops the prefix, which
    // leaves "pt_BR".
    for (QString file : files)
        languages << file.chopped(3).mid(int(qstrlen("wizardframework_")));
    return languages;
}

// Falls back to the source text when the translator has no entry. A translator with nothing loaded
// thus yields the English texts, which the "en" row of the mnemonic test uses.
QString translated(const QTranslator &t, const char *source, const char *comment = nullptr)
{
    const QString text = t.translate("WizardFramework::Wizard", source, comment);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

// The library's catalogue now installed in the application, if any.
QList<QTranslator *> installedCatalogues()
{
    // The search goes by object name among the direct children of the application object, so it
    // sees a catalogue only while it has that name and that parent.
    return qApp->findChildren<QTranslator *>(QStringLiteral("wizardframework_catalogue"), Qt::FindDirectChildrenOnly);
}

// Gives the language when exactly one catalogue is installed, otherwise their number as text: "0"
// for none, "2" if an old one was left beside the new. A leftover thus shows up in the failed
// comparison.
QString languageNow()
{
    const QList<QTranslator *> installed = installedCatalogues();
    return installed.size() == 1 ? installed.front()->language() : QString::number(installed.size());
}

} // namespace

class tst_WizardTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Loading English takes the catalogue out again, and processing events delivers the language
    // change before the next test builds its widgets.
    void cleanup()
    {
        QVERIFY(WizardFramework::loadTranslations(QLocale(QLocale::English)));
        QCoreApplication::processEvents();
    }

    void everyCatalogueIsComplete_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = catalogueLanguages();
        // Without this check an empty list would add no rows, and not one catalogue would be
        // tested.
        QVERIFY2(!languages.isEmpty(), WIZARD_TS_DIR);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyCatalogueIsComplete()
    {
        QFETCH(QString, language);
        QList<Message> template_, messages;
        QVERIFY2(readTs(QStringLiteral(WIZARD_TS_TEMPLATE), &template_), WIZARD_TS_TEMPLATE);
        // An empty template would let the comparison with the compiled catalogue pass without
        // looking at a single text.
        QVERIFY(!template_.isEmpty());
        const QString ts = QStringLiteral(WIZARD_TS_DIR "/wizardframework_%1.ts").arg(language);
        QVERIFY2(readTs(ts, &messages), qPrintable(ts));
        // Faults are gathered and reported together at the end, so one run lists all the texts
        // that need work in a language.
        QStringList faults;
        // Any type attribute counts as a fault, so entries lupdate marked as vanished or obsolete
        // fail just as unfinished ones do.
        for (const Message &m : std::as_const(messages))
            if (!m.type.isEmpty() || m.translation.isEmpty())
                faults << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, m.type.isEmpty() ? QStringLiteral("empty") : m.type);
        // The compiled catalogue, as the library carries it, against the
        // texts the sources have now: a text added since the last lupdate
        // shows up here.
        QTranslator built;
        QVERIFY(built.load(QStringLiteral(":/wizardframework/i18n/wizardframework_%1.qm").arg(language)));
        // The language stored inside the catalogue must equal the code in its file name;
        // languageNow() reports this stored value.
        QCOMPARE(built.language(), language);
        for (const Message &m : std::as_const(template_)) {
            // The comment is part of the lookup key, as with "Cancel" and its "button"; a message
            // without one is looked up with a null pointer.
            const QString text = built.translate(qPrintable(m.context), qPrintable(m.source),
                                                 m.comment.isEmpty() ? nullptr : qPrintable(m.comment));
            if (text.isEmpty())
                faults << QStringLiteral("%1 \"%2\": not translated").arg(m.context, m.source);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Qt mirrors the application by this entry.
        const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
        QCOMPARE(built.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    }

    // The buttons one page shows together (Next or, on a commit page,
    // Commit) answer to different letters; the ones with a mnemonic in
    // English keep one, and Cancel, which Escape stands for, has none.
    void mnemonicsDoNotClashInARow_data()
    {
        QTest::addColumn<QString>("language");
        // The empty language means that no catalogue is loaded, so this row checks the source
        // texts themselves.
        QTest::newRow("en (the sources)") << QString();
        for (const QString &language : catalogueLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void mnemonicsDoNotClashInARow()
    {
        QFETCH(QString, language);
        QTranslator t;
        if (!language.isEmpty())
            QVERIFY(t.load(QStringLiteral(":/wizardframework/i18n/wizardframework_%1.qm").arg(language)));
        const QString back = translated(t, "< &Back"), next = translated(t, "&Next >"),
                      finish = translated(t, "&Finish"), cancel = translated(t, "Cancel", "button"),
                      help = translated(t, "&Help"), commit = translated(t, "Co&mmit");
        // mnemonic() returns the Alt shortcut marked by the ampersand, or an empty sequence when
        // there is none. Two texts without a mnemonic would compare equal below, so this check
        // comes first.
        for (const QString &text : {back, next, finish, help, commit})
            QVERIFY2(!QKeySequence::mnemonic(text).isEmpty(), qPrintable(text + QStringLiteral(": no mnemonic")));
        QVERIFY2(QKeySequence::mnemonic(cancel).isEmpty(), qPrintable(cancel));
        // Next and Commit are never in the same row, so they may share a letter. In English the
        // rows are B, N, F, H and B, M, F, H.
        for (const QString &second : {next, commit}) {
            const QStringList row{back, second, finish, help};
            // Starting j at i + 1 compares each pair once: six pairs for the four buttons of a
            // row.
            for (int i = 0; i < row.size(); ++i)
                for (int j = i + 1; j < row.size(); ++j)
                    QVERIFY2(QKeySequence::mnemonic(row[i]) != QKeySequence::mnemonic(row[j]),
                             qPrintable(row[i] + QStringLiteral(" and ") + row[j]));
        }
    }

    // The names looked for, in order, for the UI languages given.
    void catalogueNamesFollowTheUiLanguages_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("names");
        const auto l = [](const char *s) { return QString::fromLatin1(s).split(QLatin1Char(','), Qt::SkipEmptyParts); };
        QTest::newRow("pt-PT: pt_PT, then pt") << l("pt-PT") << l("pt_PT,pt");
        QTest::newRow("de-AT: de_AT, then de") << l("de-AT") << l("de_AT,de");
        // The full name comes first, then the one without the script, then the bare language.
        QTest::newRow("a script") << l("zh-Hant-TW") << l("zh_Hant_TW,zh_TW,zh");
        QTest::newRow("two languages in order") << l("fr-CA,de-DE") << l("fr_CA,fr,de_DE,de");
        // The walk stops at English, the language of the sources, so pt-BR behind it adds no
        // names: a user who lists English earlier gets English.
        QTest::newRow("English ends the walk") << l("nl-BE,en-US,pt-BR") << l("nl_BE,nl");
        QTest::newRow("English first keeps English") << l("en-US,pt-BR") << QStringList();
        // The list is expected to be empty although "de" follows: an unknown code ends the walk
        // too.
        QTest::newRow("an unknown language") << l("xx,de") << QStringList();
        QTest::newRow("none") << QStringList() << QStringList();
    }
    void catalogueNamesFollowTheUiLanguages()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, names);
        QCOMPARE(WizardFramework::catalogueNames(languages), names);
    }

    // What loadTranslations() installs for a locale, with the catalogues
    // the library carries.
    void localesFindTheirCatalogue_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The expected return value is kept apart from the language because the two differ: en_GB
        // succeeds with no catalogue installed, while sw fails and also leaves none.
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("language"); // empty: no catalogue installed
        QTest::addColumn<QString>("next");
        QTest::newRow("pt_PT") << QLocale(QLocale::Portuguese, QLocale::Portugal) << true << QStringLiteral("pt_PT") << QStringLiteral("&Seguinte >");
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << true << QStringLiteral("pt_BR") << QStringLiteral("&Avançar >");
        QTest::newRow("de_AT: de") << QLocale(QLocale::German, QLocale::Austria) << true << QStringLiteral("de") << QStringLiteral("&Weiter >");
        QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << true << QStringLiteral("zh_TW") << QStringLiteral("下一步(&N) >");
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true << QStringLiteral("") << QStringLiteral("&Next >");
        QTest::newRow("sw: none, English") << QLocale(QLocale::Swahili, QLocale::Kenya) << false << QStringLiteral("") << QStringLiteral("&Next >");
    }
    void localesFindTheirCatalogue()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
        QFETCH(QString, language);
        QFETCH(QString, next);
        // Another language first: each call replaces the one before.
        QVERIFY(WizardFramework::loadTranslations(QLocale(QLocale::French, QLocale::France)));
        // This proves that a catalogue is in place before the call under test. In the sw row the
        // call returns false, yet French must be gone afterwards.
        QCOMPARE(languageNow(), QStringLiteral("fr"));
        QCOMPARE(WizardFramework::loadTranslations(locale), found);
        QCOMPARE(languageNow(), language.isEmpty() ? QStringLiteral("0") : language);
        // The lookup goes through the application, not a translator of the test's own, so it sees
        // what a wizard would see.
        QCOMPARE(QCoreApplication::translate("WizardFramework::Wizard", "&Next >"), next);
        if (!language.isEmpty())
            QVERIFY2(installedCatalogues().front()->filePath().startsWith(QLatin1String(":/wizardframework/")),
                     qPrintable(installedCatalogues().front()->filePath()));
    }

    // Two wizards open while the language changes twice and back: both
    // follow, texts the application gave stay.
    void openWizardsFollowALanguageChange()
    {
        // This wizard sets no button text or title of its own, so everything it shows there must
        // follow the language; the second one mixes its own texts with the wizard's.
        Wizard plain;
        plain.addPage(new QLabel(QStringLiteral("one")), QStringLiteral("one"));
        plain.addPage(new QLabel(QStringLiteral("two")), QStringLiteral("two"));
        Wizard own;
        auto *first = new QLabel(QStringLiteral("first"));
        own.addPage(first, QStringLiteral("first"));
        auto *commit = new QLabel(QStringLiteral("commit"));
        own.addPage(commit, QStringLiteral("commit"));
        own.addPage(new QLabel(QStringLiteral("last")), QStringLiteral("last"));
        own.setCommitPage(commit, true);
        own.setWindowTitle(QStringLiteral("Set up the printer"));
        own.setButtonText(Wizard::CancelButton, QStringLiteral("Stop"));
        // This text belongs to the first page only, whereas "Stop" above applies to the whole
        // wizard. The commit page therefore still shows the wizard's own text on its Next button.
        own.setButtonText(first, Wizard::NextButton, QStringLiteral("Go on"));
        own.setPageTitle(first, QStringLiteral("Printer"));
        plain.show();
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));

        struct Expect {
            QLocale locale;
            QString back, next, cancel, title, commit, progress, navigation;
        };
        // English comes last on purpose: it takes the Japanese catalogue out, which the count
        // after the loop confirms.
        const Expect steps[] = {
            {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("< &Zurück"), QStringLiteral("&Weiter >"),
             QStringLiteral("Abbrechen"), QStringLiteral("Assistent"), QStringLiteral("&Bestätigen"),
             QStringLiteral("Fortschritt"), QStringLiteral("Navigation des Assistenten")},
            {QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("< 戻る(&B)"), QStringLiteral("次へ(&N) >"),
             QStringLiteral("キャンセル"), QStringLiteral("ウィザード"), QStringLiteral("確定(&M)"),
             QStringLiteral("進行状況"), QStringLiteral("ウィザードのナビゲーション")},
            {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("< &Back"), QStringLiteral("&Next >"),
             QStringLiteral("Cancel"), QStringLiteral("Wizard"), QStringLiteral("Co&mmit"), QStringLiteral("Progress"),
             QStringLiteral("Wizard navigation")},
        };
        for (const Expect &e : steps) {
            const QByteArray step = e.locale.name().toLatin1();
            QVERIFY2(WizardFramework::loadTranslations(e.locale), step);
            QCoreApplication::processEvents(); // the LanguageChange Qt posts to the windows
            QCOMPARE(plain.button(Wizard::BackButton)->text(), e.back);
            QCOMPARE(plain.button(Wizard::NextButton)->text(), e.next);
            QCOMPARE(plain.button(Wizard::CancelButton)->text(), e.cancel);
            QCOMPARE(plain.windowTitle(), e.title);
            QStringList names;
            // Names are collected from all descendants, so the check does not depend on which
            // widget carries the progress or navigation name.
            for (const QWidget *w : plain.findChildren<QWidget *>())
                names << w->accessibleName();
            QVERIFY2(names.contains(e.progress), qPrintable(names.join(QLatin1Char('|'))));
            QVERIFY2(names.contains(e.navigation), qPrintable(names.join(QLatin1Char('|'))));
            // The application's texts stay; the wizard's own follow.
            QCOMPARE(own.windowTitle(), QStringLiteral("Set up the printer"));
            QCOMPARE(own.button(Wizard::CancelButton)->text(), QStringLiteral("Stop"));
            QCOMPARE(own.button(Wizard::NextButton)->text(), QStringLiteral("Go on"));
            QCOMPARE(own.button(Wizard::BackButton)->text(), e.back);
            // The commit text appears on the Next button only while the commit page is current.
            // Going back afterwards matters: the next round expects "Go on" again, which only the
            // first page has.
            own.next();
            QCOMPARE(own.button(Wizard::NextButton)->text(), e.commit);
            own.back();
        }
        QCOMPARE(installedCatalogues().size(), 0);
    }

    // Arabic mirrors the application, and the wizard with it: Back sits to
    // the right of Next. English turns it back.
    void aRightToLeftCatalogueMirrorsTheWizard_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("ar") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("he") << QLocale(QLocale::Hebrew, QLocale::Israel);
    }
    void aRightToLeftCatalogueMirrorsTheWizard()
    {
        QFETCH(QLocale, locale);
        Wizard w;
        w.addPage(new QLabel(QStringLiteral("one")), QStringLiteral("one"));
        w.addPage(new QLabel(QStringLiteral("two")), QStringLiteral("two"));
        w.addPage(new QLabel(QStringLiteral("three")), QStringLiteral("three"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The second of three pages has a page on either side, so both Back and Next have
        // somewhere to go.
        w.next();
        // Positions are mapped into the wizard's coordinates, because a button's own x() counts
        // from its parent widget.
        const auto backRightOfNext = [&w] {
            const QWidget *back = w.button(Wizard::BackButton), *next = w.button(Wizard::NextButton);
            return back->mapTo(&w, QPoint()).x() > next->mapTo(&w, QPoint()).x();
        };
        // The starting direction is checked first; otherwise a direction left over from an earlier
        // test could pass for the effect of this catalogue.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(!backRightOfNext());

        QVERIFY(WizardFramework::loadTranslations(locale));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(w.isRightToLeft());
        // The direction changes at once, but the layout may move the buttons only in a later pass
        // of the event loop, so the check is retried until it holds or times out.
        QTRY_VERIFY(backRightOfNext());

        QVERIFY(WizardFramework::loadTranslations(QLocale(QLocale::English)));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QTRY_VERIFY(!backRightOfNext());
    }

    // An application that set its direction keeps it.
    void anApplicationsOwnDirectionStays()
    {
        // Left-to-right is already in force here; what counts is that it is set explicitly, which
        // Qt then keeps in place of the direction the catalogue asks for.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(WizardFramework::loadTranslations(QLocale(QLocale::Arabic, QLocale::Egypt)));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Hands the direction back to Qt. cleanup() does not do this, and a test run afterwards
        // would no longer see a catalogue mirror the application.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }
};

// With Qt Widgets in use this creates a QApplication, which the wizards and the search for
// installed catalogues need. The .moc is included below because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(tst_WizardTranslations)
#include "tst_wizard_translations.moc"
