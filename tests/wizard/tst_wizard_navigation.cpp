// SPDX-License-Identifier: MIT
// The way through the Qt dialog, without a widget: the order pages were
// added in and which are appropriate, where Next leads for a route's
// answer, the history Back walks, how far back a passed commit page lets a
// jump go, and what independent pages keep. Built from the navigation's
// source alone with Qt Core: it needs no GUI.
#include "WizardNavigation_p.h"

#include <QCoreApplication>
#include <QTest>

using WizardFramework::WizardNavigation;
using Verdict = WizardNavigation::Verdict;

namespace {

const QString kLast = QStringLiteral("-1");

// a b c d e, added in that order, started at a.
WizardNavigation fivePages()
{
    WizardNavigation nav;
    for (const char *alias : {"a", "b", "c", "d", "e"})
        nav.addPage(QLatin1String(alias));
    nav.begin(nav.startPage());
    return nav;
}

// Runs moves on @p nav: "fwd:x" (Next to x), "commit:x" (Next to x from
// a commit page), "back", "remove:x", "skip:x" (x not appropriate),
// "independent".
void run(WizardNavigation &nav, const QString &moves)
{
    for (const QString &m : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString arg = m.section(QLatin1Char(':'), 1);
        if (m.startsWith(QLatin1String("fwd:")))
            nav.forward(arg, false);
        else if (m.startsWith(QLatin1String("commit:")))
            nav.forward(arg, true);
        else if (m == QLatin1String("back"))
            nav.back();
        else if (m.startsWith(QLatin1String("remove:")))
            QVERIFY(nav.removePage(arg));
        else if (m.startsWith(QLatin1String("skip:")))
            nav.setAppropriate(arg, false);
        else if (m == QLatin1String("independent"))
            nav.setIndependentPages(true);
        else
            QFAIL(qPrintable(QLatin1String("unknown move ") + m));
    }
}

} // namespace

class tst_WizardNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noWidgetsAreLinked()
    {
        // QCoreApplication, not QApplication: the navigation needs no GUI.
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
    }

    // Where Next leads from the current page for what the route answered.
    void whereNextLeads_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("answer"); // the route's (or the page's own)
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("to");

        QTest::newRow("no answer: the page added next") << "" << "" << int(Verdict::Go) << "b";
        QTest::newRow("a page named") << "" << "d" << int(Verdict::Go) << "d";
        QTest::newRow("the last page said") << "" << kLast << int(Verdict::Last) << "";
        QTest::newRow("no answer on the last page added") << "fwd:e" << "" << int(Verdict::Last) << "";
        QTest::newRow("no page of that name") << "" << "nowhere" << int(Verdict::NotAPage) << "nowhere";
        QTest::newRow("a visited page") << "fwd:b fwd:c" << "a" << int(Verdict::Visited) << "a";
        QTest::newRow("the current page") << "fwd:b" << "b" << int(Verdict::Visited) << "b";
        QTest::newRow("not appropriate: passed over") << "skip:b skip:c" << "" << int(Verdict::Go) << "d";
        QTest::newRow("not appropriate, but named") << "skip:b" << "b" << int(Verdict::Go) << "b";
        QTest::newRow("nothing appropriate after it") << "fwd:c skip:d skip:e" << "" << int(Verdict::Last) << "";
        QTest::newRow("the page after it removed") << "remove:b" << "" << int(Verdict::Go) << "c";
        QTest::newRow("a removed page named") << "remove:d" << "d" << int(Verdict::NotAPage) << "d";
        // The order, not the history, gives the page after: one reached by a
        // jump leads to the page added after it.
        QTest::newRow("after a jump") << "fwd:d" << "" << int(Verdict::Go) << "e";
        QTest::newRow("after a jump, to a visited page") << "fwd:c fwd:b" << "" << int(Verdict::Visited) << "c";
    }
    void whereNextLeads()
    {
        QFETCH(QString, moves);
        QFETCH(QString, answer);
        QFETCH(int, verdict);
        QFETCH(QString, to);
        WizardNavigation nav = fivePages();
        run(nav, moves);
        const WizardNavigation::Way way = nav.resolve(nav.current(), answer, kLast);
        QCOMPARE(int(way.verdict), verdict);
        QCOMPARE(way.to, to);
    }

    // The history after a sequence of moves, how far Back and jumps reach.
    void historyAndCommitPages_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("history");
        QTest::addColumn<int>("committed");
        QTest::addColumn<bool>("canGoBack");
        QTest::addColumn<QString>("reachable"); // the pages a jump may return to

        QTest::newRow("started") << "" << "a" << 0 << false << "";
        QTest::newRow("two pages on") << "fwd:b fwd:c" << "a,b,c" << 0 << true << "a,b";
        QTest::newRow("and back") << "fwd:b fwd:c back" << "a,b" << 0 << true << "a";
        QTest::newRow("back to the start") << "fwd:b back" << "a" << 0 << false << "";
        QTest::newRow("past a commit page") << "fwd:b commit:c" << "a,b,c" << 2 << false << "";
        QTest::newRow("one page past it") << "fwd:b commit:c fwd:d" << "a,b,c,d" << 2 << true << "c";
        QTest::newRow("back to it, no further") << "fwd:b commit:c fwd:d back" << "a,b,c" << 2 << false << "";
        QTest::newRow("two commit pages") << "commit:b commit:c fwd:d" << "a,b,c,d" << 2 << true << "c";
        QTest::newRow("a page behind the commit removed")
            << "fwd:b commit:c fwd:d remove:a" << "b,c,d" << 1 << true << "c";
        QTest::newRow("the commit page removed") << "fwd:b commit:c fwd:d remove:c" << "a,b,d" << 2 << false << "";
        QTest::newRow("a page ahead of it removed")
            << "fwd:b commit:c fwd:d fwd:e remove:d" << "a,b,c,e" << 2 << true << "c";
        QTest::newRow("the page before removed") << "fwd:b fwd:c remove:b" << "a,c" << 0 << true << "a";
    }
    void historyAndCommitPages()
    {
        QFETCH(QString, moves);
        QFETCH(QString, history);
        QFETCH(int, committed);
        QFETCH(bool, canGoBack);
        QFETCH(QString, reachable);
        WizardNavigation nav = fivePages();
        run(nav, moves);
        QCOMPARE(nav.history().join(QLatin1Char(',')), history);
        QCOMPARE(nav.committed(), qsizetype(committed));
        QCOMPARE(nav.canGoBack(), canGoBack);
        QStringList canReturn;
        for (const QString &alias : nav.pages())
            if (nav.canReturnTo(alias))
                canReturn << alias;
        QCOMPARE(canReturn.join(QLatin1Char(',')), reachable);
    }

    // Which pages run initializePage() when entered going forward, and
    // whether Back cleans up: every time, or once with independent pages.
    void initialisedPages_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("initialised"); // the pages whose hook runs on entering them next
        QTest::addColumn<bool>("cleansUp");

        QTest::newRow("dependent: every time") << "fwd:b fwd:c back back" << "a,b,c,d,e" << true;
        QTest::newRow("independent: once") << "independent fwd:b fwd:c back back" << "d,e" << false;
        QTest::newRow("independent, a page removed") << "independent fwd:b back remove:b" << "c,d,e" << false;
    }
    void initialisedPages()
    {
        QFETCH(QString, moves);
        QFETCH(QString, initialised);
        QFETCH(bool, cleansUp);
        WizardNavigation nav = fivePages();
        // What the wizard does as it enters pages: a, b, c are entered here.
        nav.setInitialized(QStringLiteral("a"));
        const auto enter = [&nav](const QString &m) {
            if (m.startsWith(QLatin1String("fwd:")))
                nav.setInitialized(m.mid(4));
        };
        for (const QString &m : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            run(nav, m);
            enter(m);
        }
        QStringList needed;
        for (const QString &alias : nav.pages())
            if (nav.needsInitialize(alias))
                needed << alias;
        QCOMPARE(needed.join(QLatin1Char(',')), initialised);
        QCOMPARE(nav.cleansUpOnBack(), cleansUp);
        // Starting again forgets every page's initialisation.
        nav.begin(nav.startPage());
        for (const QString &alias : nav.pages())
            QVERIFY(nav.needsInitialize(alias));
    }

    void pagesAndStartPage()
    {
        WizardNavigation nav;
        QCOMPARE(nav.startPage(), QString());
        QVERIFY(!nav.addPage(QString()));
        QVERIFY(nav.addPage(QStringLiteral("a")));
        QVERIFY(!nav.addPage(QStringLiteral("a")));
        QVERIFY(nav.addPage(QStringLiteral("b")));
        QCOMPARE(nav.startPage(), QStringLiteral("a"));
        QVERIFY(!nav.setStartPage(QStringLiteral("nowhere")));
        QVERIFY(nav.setStartPage(QStringLiteral("b")));
        QCOMPARE(nav.startPage(), QStringLiteral("b"));
        QVERIFY(nav.isAppropriate(QStringLiteral("b")));
        nav.setAppropriate(QStringLiteral("b"), false);
        QVERIFY(!nav.isAppropriate(QStringLiteral("b")));
        nav.setAppropriate(QStringLiteral("nowhere"), false);
        QVERIFY(!nav.isAppropriate(QStringLiteral("nowhere")));
        // The start page removed: the first page added starts again, and a
        // page of the same name added later is appropriate and no start.
        QVERIFY(nav.removePage(QStringLiteral("b")));
        QVERIFY(!nav.removePage(QStringLiteral("b")));
        QCOMPARE(nav.startPage(), QStringLiteral("a"));
        QVERIFY(nav.addPage(QStringLiteral("b")));
        QVERIFY(nav.isAppropriate(QStringLiteral("b")));
        QCOMPARE(nav.startPage(), QStringLiteral("a"));
        QCOMPARE(nav.pages(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        // Nothing shows: no history, nothing to go back to.
        nav.begin(QStringLiteral("a"));
        nav.forward(QStringLiteral("b"), true);
        nav.clear();
        QVERIFY(nav.history().isEmpty());
        QCOMPARE(nav.current(), QString());
        QCOMPARE(nav.committed(), qsizetype(0));
        QVERIFY(!nav.canGoBack());
        QCOMPARE(nav.back(), QString());
    }
};

QTEST_GUILESS_MAIN(tst_WizardNavigation)
#include "tst_wizard_navigation.moc"
