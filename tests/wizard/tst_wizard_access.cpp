// SPDX-License-Identifier: MIT
// WizardFramework::Wizard as people meet it: large fonts on small screens
// (CTest runs this on an 800 x 600 and a 1280 x 1024 screen, and at a pixel
// ratio of 2), the button row in each desktop's order with buttons that
// keep their places, Tab along the row, a page change that a screen reader
// can follow, pages with height-for-width, action buttons, and the banner's
// text in light, dark and right-to-left.
#include "WizardFixture.h"
#include "PseudoLocale.h"
#include "Contrast.h"

#include "widgets/WizardBanner_p.h"
#include "widgets/WizardPageArea_p.h"

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using testsupport::ButtonOrderStyle;
using WizardFramework::Wizard;

Q_DECLARE_METATYPE(QDialogButtonBox::ButtonLayout)

namespace {

// Descriptions as long as a translation 40 % longer than English makes them.
const char *const kDescriptions[] = {
    "Tell us who you are and how we can reach you; the e-mail address is where the confirmation of "
    "the new account will be sent, so please check it twice before going on.",
    "Choose the kind of account. A business account needs the company's registration number, which "
    "is printed on every invoice the company issues.",
    "Where the account's letters and cards are sent: the address as the post office knows it.",
    "Check what you entered. Nothing is created until you press the last button of the wizard.",
};

QLineEdit *field(QFormLayout *form, const QString &label, const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    form->addRow(label, edit);
    return edit;
}

// The account pages: fields, a page of radio buttons and a long
// word-wrapped label, a tall page of fields, and a summary of text only.
void addAccountPages(Wizard &w)
{
    auto *who = new QWidget;
    auto *form = new QFormLayout(who);
    field(form, QStringLiteral("Full name:"), QStringLiteral("name"));
    field(form, QStringLiteral("E-mail:"), QStringLiteral("email"));
    w.addPage(who, QStringLiteral("who"));

    auto *kind = new QWidget;
    auto *kindLayout = new QVBoxLayout(kind);
    auto *explain = new QLabel(QStringLiteral(
        "A personal account is for one person, who alone can use it and answers for it. A business "
        "account belongs to a company: several people can use it, each with a login of their own, and "
        "the company's registration number appears on every statement. You can turn a personal account "
        "into a business account later, but not the other way round."));
    explain->setObjectName(QStringLiteral("explain"));
    explain->setWordWrap(true);
    kindLayout->addWidget(explain);
    auto *personal = new QRadioButton(QStringLiteral("Personal account"));
    personal->setObjectName(QStringLiteral("personal"));
    personal->setChecked(true);
    kindLayout->addWidget(personal);
    kindLayout->addWidget(new QRadioButton(QStringLiteral("Business account")));
    kindLayout->addStretch(1);
    w.addPage(kind, QStringLiteral("kind"));

    auto *address = new QWidget;
    auto *addressForm = new QFormLayout(address);
    for (const char *f : {"Street:", "Number:", "Flat:", "District:", "City:", "State:", "Postcode:", "Country:",
                          "Phone:", "Mobile:"})
        field(addressForm, QString::fromLatin1(f), QString::fromLatin1(f).chopped(1).toLower());
    w.addPage(address, QStringLiteral("address"));

    auto *summary = new QWidget;
    auto *summaryLayout = new QVBoxLayout(summary);
    auto *text = new QLabel(QStringLiteral("Ana Lima, ana@example.org, a personal account sent to "
                                           "Rua das Flores 12, Recife."));
    text->setObjectName(QStringLiteral("summary"));
    text->setWordWrap(true);
    summaryLayout->addWidget(text);
    summaryLayout->addStretch(1);
    w.addPage(summary, QStringLiteral("summary"));

    const QStringList aliases{QStringLiteral("who"), QStringLiteral("kind"), QStringLiteral("address"),
                              QStringLiteral("summary")};
    for (int i = 0; i < aliases.size(); ++i)
        w.setPageDescription(w.page(aliases[i]), QString::fromLatin1(kDescriptions[i]));
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Every button the row can show (Help and an action button among them), in
// the order @p style gives, in the direction asked.
void withFullRow(Wizard &w, QStyle *style, bool rightToLeft)
{
    w.setStyle(style);
    w.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    w.setHelpButtonVisible(true);
    w.addActionButton(new QPushButton(QStringLiteral("Import…")));
}

// The row's visible buttons, leftmost first, as role letters: H(elp),
// A(ction), B(ack), N(ext), F(inish), C(ancel).
QString rowFromLeft(const Wizard &w)
{
    QList<QPair<int, QChar>> seen;
    const std::pair<Wizard::Button, QChar> roles[] = {{Wizard::HelpButton, QLatin1Char('H')},
                                                      {Wizard::BackButton, QLatin1Char('B')},
                                                      {Wizard::NextButton, QLatin1Char('N')},
                                                      {Wizard::FinishButton, QLatin1Char('F')},
                                                      {Wizard::CancelButton, QLatin1Char('C')}};
    for (auto [b, c] : roles)
        if (w.isButtonShown(b))
            seen << qMakePair(globalRect(w.button(b)).center().x(), c);
    for (QAbstractButton *a : w.actionButtons())
        if (a->isVisible())
            seen << qMakePair(globalRect(a).center().x(), QLatin1Char('A'));
    std::sort(seen.begin(), seen.end(), [](auto a, auto b) { return a.first < b.first; });
    QString out;
    for (auto p : seen)
        out += p.second;
    return out;
}

QString describe(QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        // The wizard's own buttons by their English text, whatever the
        // language they speak (the test runs in others too).
        QString text = b->text();
        const std::pair<const char *, const char *> own[] = {
            {"< &Back", nullptr}, {"&Next >", nullptr}, {"&Finish", nullptr}, {"&Help", nullptr},
            {"Co&mmit", nullptr}, {"Cancel", "button"}};
        for (auto [source, comment] : own)
            if (text == QCoreApplication::translate("WizardFramework::Wizard", source, comment))
                text = QString::fromUtf8(source);
        return QStringLiteral("button ") + text.remove(QLatin1Char('&'));
    }
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

class tst_WizardAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QApplication::setFont(QFont());
        QApplication::setLayoutDirection(Qt::LeftToRight);
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
    }

    // Every label whole (scrolled to, maybe, but never cut) and every button
    // and the whole window on the screen, on every page.
    void fitsTheScreenAtEveryFont_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("16 pt") << 16;
        QTest::newRow("20 pt") << 20;
    }
    void fitsTheScreenAtEveryFont()
    {
        QFETCH(int, points);
        if (points) {
            QFont f = QApplication::font();
            f.setPointSize(points);
            QApplication::setFont(f);
        }
        Wizard w;
        addAccountPages(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = w.screen()->availableGeometry();
        auto *banner = w.findChild<WizardFramework::WizardBanner *>();
        QVERIFY(banner);
        for (int page = 0; page < w.pageAliases().size(); ++page) {
            const QByteArray where = w.currentAlias().toLatin1() + " on " + QByteArray::number(screen.width()) + "x"
                                     + QByteArray::number(screen.height());
            QTRY_VERIFY2(screen.contains(w.frameGeometry()), where);
            QTRY_COMPARE(banner->height(), banner->heightForWidth(banner->width()));
            for (Wizard::Button b : {Wizard::BackButton, Wizard::NextButton, Wizard::FinishButton, Wizard::CancelButton})
                if (w.isButtonShown(b))
                    QVERIFY2(screen.contains(globalRect(w.button(b))), where + " " + w.buttonText(b).toLatin1());
            const QList<QLabel *> labels = w.findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (!label->isVisible())
                    continue;
                const QByteArray what = where + ": " + label->text().left(30).toLatin1();
                const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->minimumSizeHint().height();
                QVERIFY2(label->height() >= needed, what + " " + QByteArray::number(label->height()) + " of "
                                                        + QByteArray::number(needed));
                if (!label->wordWrap())
                    QVERIFY2(label->width() >= label->minimumSizeHint().width(), what);
            }
            // Whatever of a page the window has no room for scrolls, and the
            // area says so to a screen reader; nothing else is cut.
            auto *scroller = w.findChild<WizardFramework::WizardPageScroller *>();
            QVERIFY(scroller);
            QWidget *current = w.currentPage();
            const bool scrolls = current->height() > scroller->viewportSize().height();
            QCOMPARE(!scroller->area()->accessibleDescription().isEmpty(), scrolls);
            if (!scrolls)
                QVERIFY2(w.rect().contains(QRect(current->mapTo(&w, QPoint(0, 0)), current->size())), where);
            QVERIFY(current->height() >= WizardFramework::WizardPageArea::minimumFor(current, current->width()).height());
            if (page + 1 < w.pageAliases().size())
                w.next();
        }
        w.close();
    }

    // The banner's height is logical: the same at every pixel ratio.
    void bannerIsAsTallAtEveryScale()
    {
        Wizard w;
        w.addPage(new QWidget, QStringLiteral("p"));
        w.setPageDescription(w.page(QStringLiteral("p")), QStringLiteral("Short."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *banner = w.findChild<WizardFramework::WizardBanner *>();
        QCOMPARE(QImage(QStringLiteral(":/wizardframework/banner.png")).height(), 81);
        QTRY_COMPARE(banner->height(), 81); // the 1x picture's, in logical pixels
        w.close();
    }

    void buttonsFollowTheDesktopsOrder_data()
    {
        QTest::addColumn<QDialogButtonBox::ButtonLayout>("layout");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("first"); // from the left on the first page, then the middle, then the last
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::newRow("Windows") << QDialogButtonBox::WinLayout << false << "ANCH" << "ABNCH" << "ABFCH";
        QTest::newRow("KDE") << QDialogButtonBox::KdeLayout << false << "HANC" << "HABNC" << "HABFC";
        QTest::newRow("GNOME") << QDialogButtonBox::GnomeLayout << false << "HACN" << "HACBN" << "HACBF";
        QTest::newRow("macOS") << QDialogButtonBox::MacLayout << false << "HACN" << "HACBN" << "HACBF";
        QTest::newRow("Windows, right to left") << QDialogButtonBox::WinLayout << true << "HCNA" << "HCNBA" << "HCFBA";
        QTest::newRow("GNOME, right to left") << QDialogButtonBox::GnomeLayout << true << "NCAH" << "NBCAH" << "FBCAH";
    }
    // The order the style gives, and every button keeps its place: the spot
    // of Back on one page is never another button's on the next (a double
    // click on Next went forward and back), Next and Finish share theirs.
    void buttonsFollowTheDesktopsOrder()
    {
        QFETCH(QDialogButtonBox::ButtonLayout, layout);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        ButtonOrderStyle style(layout);
        Wizard w;
        withFullRow(w, &style, rightToLeft);
        addAccountPages(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QMap<QChar, QRect> placeOf; // by role, N and F as one
        const auto check = [&](const QString &expected) {
            QTRY_COMPARE(rowFromLeft(w), expected);
            const std::pair<Wizard::Button, QChar> roles[] = {{Wizard::HelpButton, QLatin1Char('H')},
                                                              {Wizard::BackButton, QLatin1Char('B')},
                                                              {Wizard::NextButton, QLatin1Char('N')},
                                                              {Wizard::FinishButton, QLatin1Char('N')},
                                                              {Wizard::CancelButton, QLatin1Char('C')}};
            for (auto [b, role] : roles) {
                if (!w.isButtonShown(b))
                    continue;
                const QRect r = globalRect(w.button(b));
                if (placeOf.contains(role))
                    QCOMPARE(r, placeOf.value(role));
                placeOf.insert(role, r);
                for (auto it = placeOf.cbegin(); it != placeOf.cend(); ++it)
                    if (it.key() != role)
                        QVERIFY2(!it.value().intersects(r), qPrintable(QString(role) + it.key()));
            }
        };
        check(first);
        QTest::mouseClick(w.button(Wizard::NextButton), Qt::LeftButton);
        check(middle);
        w.next();
        QTest::mouseClick(w.button(Wizard::NextButton), Qt::LeftButton);
        QCOMPARE(w.currentAlias(), QStringLiteral("summary"));
        check(last);
        QTest::mouseClick(w.button(Wizard::BackButton), Qt::LeftButton);
        check(middle);
        w.close();
    }

    void tabFollowsTheRow_data()
    {
        QTest::addColumn<QDialogButtonBox::ButtonLayout>("layout");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("walk");
        // Windows puts Help at the far right, as QDialogButtonBox does there.
        const QStringList windows{"name",          "email",          "button Import…", "button < Back",
                                  "button Next >", "button Cancel", "button Help",    "name"};
        const QStringList kde{"name",          "email",         "button Help", "button Import…",
                              "button < Back", "button Next >", "button Cancel", "name"};
        const QStringList gnome{"name",          "email",         "button Help",   "button Import…",
                                "button Cancel", "button < Back", "button Next >", "name"};
        QTest::newRow("Windows") << QDialogButtonBox::WinLayout << false << windows;
        QTest::newRow("KDE") << QDialogButtonBox::KdeLayout << false << kde;
        QTest::newRow("GNOME") << QDialogButtonBox::GnomeLayout << false << gnome;
        QTest::newRow("macOS") << QDialogButtonBox::MacLayout << false << gnome;
        // Right to left the row reads from the right: Tab still goes the
        // way the row is read.
        QTest::newRow("Windows, right to left") << QDialogButtonBox::WinLayout << true << windows;
    }
    // Tab: the page's fields, then the row as it reads, on every page.
    void tabFollowsTheRow()
    {
        QFETCH(QDialogButtonBox::ButtonLayout, layout);
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, walk);
        ButtonOrderStyle style(layout);
        Wizard w;
        withFullRow(w, &style, rightToLeft);
        w.addPage(new QLabel(QStringLiteral("Welcome.")), QStringLiteral("intro"));
        addAccountPages(w); // pages added after the row: their fields still come first
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.next(); // a page with Back
        QTRY_COMPARE(describe(QApplication::focusWidget()), QStringLiteral("name"));
        QStringList seen{describe(QApplication::focusWidget())};
        for (int i = 1; i < walk.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << describe(QApplication::focusWidget());
        }
        QCOMPARE(seen, walk);
        // Backwards, the same way back.
        QStringList back{describe(QApplication::focusWidget())};
        for (int i = 1; i < walk.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            back.prepend(describe(QApplication::focusWidget()));
        }
        QCOMPARE(back, walk);
        w.close();
    }

    void pageChangeReadsAsOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("from"); // page index
        QTest::addColumn<QString>("focus"); // where the focus lands
        QTest::newRow("Enter in a field") << "enter" << 0 << "page-area";
        QTest::newRow("click on Next") << "next" << 0 << "page-area";
        QTest::newRow("click on Next to the fields") << "next" << 1 << "street";
        QTest::newRow("click on Next to the summary") << "next" << 2 << "page-area";
        QTest::newRow("click on Back") << "back" << 1 << "name";
    }
    // The focus goes from the old page straight to the new page's first
    // field (or the page area, named, so the page is read), never through the
    // buttons on the way, and the page area is renamed before it arrives.
    void pageChangeReadsAsOne()
    {
        QFETCH(QString, how);
        QFETCH(int, from);
        QFETCH(QString, focus);
        Wizard w;
        addAccountPages(w);
        // Where the focus goes on the pages of text only, named for the test.
        w.page(QStringLiteral("kind"))->parentWidget()->setObjectName(QStringLiteral("page-area"));
        for (QRadioButton *r : w.page(QStringLiteral("kind"))->findChildren<QRadioButton *>())
            r->setFocusPolicy(Qt::NoFocus);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (int i = 0; i < from; ++i)
            w.next();
        const QString target = how == QLatin1String("back") ? w.pageAliases().at(from - 1)
                                                             : w.pageAliases().at(from + 1);
        const QString targetDescription = QString::fromLatin1(kDescriptions[w.pageAliases().indexOf(target)]);
        QWidget *area = w.page(target)->parentWidget();

        QStringList moves;
        QString nameWhenArrived;
        auto connection = connect(qApp, &QApplication::focusChanged, &w, [&](QWidget *, QWidget *now) {
            moves << describe(now);
            if (now && w.currentPage() && (now == area || w.currentPage()->isAncestorOf(now)))
                nameWhenArrived = QAccessible::queryAccessibleInterface(area)->text(QAccessible::Name);
        });

        if (how == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QAbstractButton *b = w.button(how == QLatin1String("back") ? Wizard::BackButton : Wizard::NextButton);
            // The press gives the button the focus, as a click does; what
            // follows it is the page change.
            QTest::mousePress(b, Qt::LeftButton);
            moves.clear();
            QTest::mouseRelease(b, Qt::LeftButton);
        }
        disconnect(connection);
        QCOMPARE(w.currentAlias(), target);
        QVERIFY2(!moves.isEmpty(), "the focus did not move");
        QCOMPARE(moves.constLast(), focus);
        for (const QString &m : std::as_const(moves))
            QVERIFY2(!m.startsWith(QLatin1String("button")), qPrintable(moves.join(QLatin1String(" > "))));
        QCOMPARE(nameWhenArrived, targetDescription);

        w.close();
    }

    // A page taller than the screen scrolls inside a window that fits it,
    // whether it is the first page or one reached later (when the area
    // starts scrolling under a page already on show), and says so; a page
    // that fits, shown again, no longer says so.
    void aPageTallerThanTheScreenScrolls_data()
    {
        QTest::addColumn<int>("tallAt");
        QTest::newRow("the first page") << 0;
        QTest::newRow("a later page") << 1;
    }
    void aPageTallerThanTheScreenScrolls()
    {
        QFETCH(int, tallAt);
        Wizard w;
        const QRect screen = w.screen()->availableGeometry();
        auto *tall = new QWidget;
        auto *form = new QFormLayout(tall);
        QLineEdit *first = nullptr;
        for (int i = 0; i < 80; ++i) {
            auto *edit = new QLineEdit;
            form->addRow(QStringLiteral("Field %1").arg(i), edit);
            if (!first)
                first = edit;
        }
        QVERIFY(tall->minimumSizeHint().height() > screen.height());
        auto *small = new QWidget;
        (new QVBoxLayout(small))->addWidget(new QLineEdit);
        const QList<QWidget *> pages = tallAt == 0 ? QList<QWidget *>{tall, small} : QList<QWidget *>{small, tall};
        w.addPage(pages[0], QStringLiteral("one"), 0);
        w.addPage(pages[1], QStringLiteral("two"), 1);
        w.setPageFlags(pages[0], Wizard::InitialPage | Wizard::CancelablePage);
        w.setPageFlags(pages[1], Wizard::ReturnablePage | Wizard::FinalPage);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (tallAt == 1)
            w.next();
        QCOMPARE(w.currentPage(), tall);
        auto *scroller = w.findChild<WizardFramework::WizardPageScroller *>();
        QVERIFY(scroller);
        QTRY_VERIFY(scroller->isScrolling());
        QVERIFY(scroller->findChild<QScrollArea *>());
        QVERIFY(!scroller->area()->accessibleDescription().isEmpty());
        // The window fits the screen: placed on it before it first shows;
        // grown later, no larger than the screen, where the window manager
        // keeps it.
        if (tallAt == 0)
            QTRY_VERIFY(screen.contains(w.frameGeometry()));
        QTRY_VERIFY(w.frameGeometry().width() <= screen.width() && w.frameGeometry().height() <= screen.height());
        QVERIFY(scroller->viewportSize().height() < tall->height());
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Read from its top: the first field shows.
        QVERIFY(QRect(QPoint(0, 0), scroller->viewportSize())
                    .contains(QRect(first->mapTo(scroller, QPoint(0, 0)), first->size())));
        if (tallAt == 1) {
            w.back();
            QCOMPARE(w.currentPage(), small);
            QTRY_VERIFY(!scroller->isScrolling());
            QVERIFY(scroller->area()->accessibleDescription().isEmpty());
            QTRY_VERIFY(small->isVisible());
        }
        w.close();
    }

    // A page with a long word-wrapped text gets the height that text needs
    // at the window's width, and the largest page still sets the minimum.
    // Pages that fit the window are never put in a scroll area: not the
    // first, which the wizard enters before the window has its size, nor
    // one after it. (Screen readers would list the scroll area and its
    // bars, and making it is a good part of an open.)
    void pagesThatFitDoNotScroll_data()
    {
        QTest::addColumn<int>("nexts");
        QTest::addColumn<bool>("sized");
        QTest::newRow("the first page") << 0 << false;
        QTest::newRow("the first page, the window sized by the application") << 0 << true;
        QTest::newRow("a later page") << 1 << false;
        QTest::newRow("a later page, the window sized by the application") << 1 << true;
    }
    void pagesThatFitDoNotScroll()
    {
        QFETCH(int, nexts);
        QFETCH(bool, sized);
        Wizard w;
        if (sized)
            w.resize(600, 400);
        for (int p = 0; p < 2; ++p) {
            auto *page = new QWidget;
            auto *form = new QFormLayout(page);
            for (int i = 0; i < 3; ++i)
                form->addRow(QStringLiteral("Field %1").arg(i), new QLineEdit);
            QVERIFY(page->minimumSizeHint().height() > 0);
            w.addPage(page, QStringLiteral("page%1").arg(p));
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < nexts; ++i)
            w.next();
        QCOMPARE(w.currentAlias(), QStringLiteral("page%1").arg(nexts));
        auto *scroller = w.findChild<WizardFramework::WizardPageScroller *>();
        QVERIFY(scroller);
        QVERIFY(!scroller->isScrolling());
        QVERIFY(!scroller->findChild<QScrollArea *>());
        QVERIFY(scroller->accessibleDescription().isEmpty());
        QVERIFY(w.currentPage()->isVisible());
        w.close();
    }

    void heightForWidthPagesGetTheirHeight()
    {
        Wizard w;
        addAccountPages(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(w.minimumSize());
        w.next();
        auto *explain = w.page(QStringLiteral("kind"))->findChild<QLabel *>(QStringLiteral("explain"));
        QTRY_VERIFY(explain->isVisible());
        QTRY_VERIFY2(explain->height() >= explain->heightForWidth(explain->width()),
                     qPrintable(QStringLiteral("%1 of %2").arg(explain->height()).arg(explain->heightForWidth(explain->width()))));
        QVERIFY(explain->heightForWidth(explain->width()) > 4 * explain->fontMetrics().height()); // it does wrap
        QWidget *tall = w.page(QStringLiteral("address"));
        auto *scroller = w.findChild<WizardFramework::WizardPageScroller *>();
        QVERIFY(scroller);
        const bool fits = scroller->viewportSize().height() >= tall->minimumSizeHint().height();
        // Where the screen has room, the tallest page fits without scrolling.
        if (w.screen()->availableGeometry().height() >= 1000)
            QVERIFY(fits);
        w.close();
    }

    void actionButtonsBelongToTheWizard()
    {
        QPointer<QPushButton> import = new QPushButton(QStringLiteral("Import…"));
        QPointer<QPushButton> other = new QPushButton(QStringLiteral("Other"));
        {
            Wizard w;
            addAccountPages(w);
            w.addActionButton(import);
            w.addActionButton(other);
            QCOMPARE(w.actionButtons(), (QList<QAbstractButton *>{import.data(), other.data()}));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(import->window(), &w);
            QVERIFY(import->isVisible());
            QVERIFY(globalRect(import).right() < globalRect(other).left());
            QVERIFY(globalRect(other).right() < globalRect(w.button(Wizard::BackButton)).left());
            QSignalSpy clicked(import.data(), &QAbstractButton::clicked);
            QTest::mouseClick(import, Qt::LeftButton);
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(w.currentAlias(), QStringLiteral("who")); // it does only what it is connected to

            delete other; // its owner may take it back
            QCOMPARE(w.actionButtons(), (QList<QAbstractButton *>{import.data()}));
            QTest::ignoreMessage(QtWarningMsg, "Wizard::addActionButton: the button is null");
            w.addActionButton(nullptr);
            QTest::ignoreMessage(QtWarningMsg,
                                 "Wizard::addActionButton: the button is in the row already");
            w.addActionButton(import);
            QTest::ignoreMessage(QtWarningMsg,
                                 "Wizard::addActionButton: the button is in the row already");
            w.addActionButton(w.button(Wizard::NextButton));
            QCOMPARE(w.actionButtons().size(), 1);
            w.close();
        }
        QVERIFY(import.isNull()); // deleted with the wizard
    }

    void bannerTextReadsInTheWizard_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("right to left") << false << true;
        QTest::newRow("dark, right to left") << true << true;
    }
    // The contrast of the banner's description as the wizard shows it.
    void bannerTextReadsInTheWizard()
    {
        QFETCH(bool, dark);
        QFETCH(bool, rightToLeft);
        Wizard w;
        addAccountPages(w);
        if (dark)
            w.setPalette(testsupport::darkPalette());
        w.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *banner = w.findChild<WizardFramework::WizardBanner *>();
        QTRY_COMPARE(banner->height(), banner->heightForWidth(banner->width()));
        QLabel *label = banner->descriptionLabel();
        QImage withText = banner->grab().toImage();
        withText.setDevicePixelRatio(1);
        const QColor colour = label->palette().color(QPalette::WindowText);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::transparent);
        label->setPalette(p);
        QImage behind = banner->grab().toImage();
        behind.setDevicePixelRatio(1);
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
        const qreal dpr = banner->devicePixelRatioF();
        const QRect r(label->mapTo(banner, QPoint(0, 0)), label->size());
        const QRect device = QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
        const double lowest = testsupport::lowestTextContrast(withText, behind, device);
        QVERIFY2(lowest >= 4.5, qPrintable(QString::number(lowest)));
        w.close();
    }
};

QTEST_MAIN(tst_WizardAccess)
#include "tst_wizard_access.moc"
