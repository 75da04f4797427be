// SPDX-License-Identifier: MIT
// Random sequences of the program's calls and the person's clicks on a
// WizardFramework::Wizard, checked after every step against the reference
// model (NavigationModel.h): the page on show, the history, the buttons that
// show and are enabled, the default button, "Commit" on Next, and the hooks
// run, in order. A disagreement prints the shortest sequence that still
// disagrees, as lines to paste into a table test (NavigationHarness.h).
//
// WIZARD_MODEL_SEEDS ("1-5" or "3,8") and WIZARD_MODEL_STEPS (steps per
// seed) override the default rows; tools/soak uses them for the long run.
// WIZARD_MODEL_BREAK=commit runs a model that forgets the commit stop: the
// check must report it (the test tst_wizard_model_catches_a_broken_model).
// WIZARD_MODEL_TRACE=1 prints each step before it runs (for a crash, which
// leaves no report); WIZARD_MODEL_NEXT=anywhere also calls next() where
// Next does not show.
#include "NavigationHarness.h"
#include "Seeds.h"
#include "NavigationModel.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

#include <cstdio>
#include <functional>

using navmodel::Answer;
using navmodel::Check;
using navmodel::Hook;
using WizardFramework::Wizard;

namespace {

// splitmix64: the same sequence on every platform and standard library.
class Rng {
public:
    // Any seed will do, 0 included, because next() adds its constant before it mixes.
    explicit Rng(quint64 seed) : FState(seed) {}
    // The state only counts up by an odd constant, so it passes through all 64-bit values before
    // it repeats; the mixing happens on a copy. The sums and products are meant to wrap, which
    // unsigned arithmetic allows.
    quint64 next()
    {
        quint64 z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above zero, since it is a divisor; callers that pass a list's size check for an
    // empty list first. The result lies in 0 to n - 1.
    int below(int n) { return int(next() % quint64(n)); }
    // below(100) gives 0 to 99, so 0 percent is never true and 100 always is. A number is drawn in
    // either case, so even chance(0) moves the sequence on.
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 FState;
};

// kKinds is no step but the number of kinds, and sizes the counters in randomSequences(), so it
// stays last. A new kind needs a case in code() and in apply(), and a weight in Generator::pick()
// to be chosen at all.
enum Kind {
    kCreate, kAddPage, kRemovePage, kSetPage, kAppropriate, kCommit, kFlags, kClearFlags, kComplete, kStart,
    kValidator, kType, kOption, kRoute, kHook, kJump, kRestart, kNextSlot, kBackSlot, kShow,
    kClickNext, kClickBack, kClickFinish, kClickCancel, kEscape, kKinds
};

// One step, with everything it needs: a sequence replays without the seed.
struct Op {
    // The generator relies on this default: for a wizard that is gone it fills in only the
    // aliases.
    Kind kind = kCreate;
    // For kCreate the aliases are joined by commas and a trailing asterisk marks a mandatory page:
    // "p0,p1*,p2" makes three pages with p1 mandatory.
    QString a; // an alias, or the pages of kCreate
    QString b; // a second alias (route, hook) or the text typed
    int n = 0; // a flag set, an option, or an enum's value
    bool on = false; // added mandatory, appropriate, commit, complete, option set
};

// Nothing is escaped, so the text must hold no quote or backslash if the printed line is to
// compile. The aliases and typed texts the generator makes hold neither.
QString quoted(const QString &s)
{
    return QStringLiteral("QStringLiteral(\"%1\")").arg(s);
}

QString quotedList(const QStringList &l)
{
    QStringList out;
    for (const QString &s : l)
        out << quoted(s);
    return out.join(QStringLiteral(", "));
}

QString pageOf(const QString &alias)
{
    return QStringLiteral("h.w()->page(%1)").arg(quoted(alias));
}

// Indexed by the number stored in Op::n, so the names must stand in the order of navmodel::Answer,
// and a new answer needs an entry here or the lookup runs past the end.
const char *answerName(int a)
{
    static const char *names[] = {"Follow", "Name", "Last", "Throw", "RemoveThenFollow"};
    return names[a];
}

// Indexed by the value of navmodel::Check, under the same rule as answerName().
const char *checkName(int c)
{
    static const char *names[] = {"None", "Accept", "Refuse", "Close", "Delete"};
    return names[c];
}

// The last option has no case of its own and comes out of the default, so an option added later
// would be printed under that name until it gets a case.
const char *optionName(int o)
{
    switch (o) {
    case navmodel::IndependentPages:
        return "IndependentPages";
    case navmodel::NoDefaultButton:
        return "NoDefaultButton";
    case navmodel::NoBackButtonOnStartPage:
        return "NoBackButtonOnStartPage";
    case navmodel::NoBackButtonOnLastPage:
        return "NoBackButtonOnLastPage";
    case navmodel::NoCancelButton:
        return "NoCancelButton";
    case navmodel::HaveHelpButton:
        return "HaveHelpButton";
    default:
        return "NoCancelButtonOnLastPage";
    }
}

// The step as a line of a table test on NavigationHarness.h.
QString code(const Op &op)
{
    // Each case prints the call that apply() makes on the harness or its wizard for the same kind.
    // If the two drift apart, the printed sequence no longer reproduces what was run.
    switch (op.kind) {
    case kCreate: {
        QStringList specs;
        // The asterisks are left in, because Harness::create() takes them: "p0,p1*" prints as
        // h.create({QStringLiteral("p0"), QStringLiteral("p1*")}).
        for (const QString &s : op.a.split(QLatin1Char(','), Qt::SkipEmptyParts))
            specs << quoted(s);
        return QStringLiteral("h.create({%1});").arg(specs.join(QStringLiteral(", ")));
    }
    case kAddPage:
        return QStringLiteral("h.addPage(%1, %2);").arg(quoted(op.a), op.on ? "true" : "false");
    case kRemovePage:
        return QStringLiteral("h.w()->removePage(%1);").arg(quoted(op.a));
    case kSetPage:
        return QStringLiteral("h.setPage(%1, %2);").arg(quoted(op.a), op.on ? "true" : "false");
    case kAppropriate:
        return QStringLiteral("h.w()->setAppropriate(%1, %2);").arg(pageOf(op.a), op.on ? "true" : "false");
    case kCommit:
        return QStringLiteral("h.w()->setCommitPage(%1, %2);").arg(pageOf(op.a), op.on ? "true" : "false");
    case kFlags:
        // The flag set is printed in hexadecimal, so an n of 27 becomes Wizard::PageFlags(0x1b).
        return QStringLiteral("h.w()->setPageFlags(%1, Wizard::PageFlags(0x%2));").arg(pageOf(op.a)).arg(op.n, 0, 16);
    case kClearFlags:
        return QStringLiteral("h.w()->clearPageFlags(%1);").arg(pageOf(op.a));
    case kComplete:
        return QStringLiteral("h.w()->setPageComplete(%1, %2);").arg(pageOf(op.a), op.on ? "true" : "false");
    case kStart:
        return QStringLiteral("h.w()->setStartPage(%1);").arg(quoted(op.a));
    case kValidator:
        return QStringLiteral("h.validator(%1, Check::%2);").arg(quoted(op.a), checkName(op.n));
    case kType:
        return QStringLiteral("h.type(%1, %2);").arg(quoted(op.a), quoted(op.b));
    case kOption:
        return QStringLiteral("h.w()->setOption(Wizard::%1, %2);").arg(optionName(op.n), op.on ? "true" : "false");
    // The third argument is printed only when there is a second alias; an answer such as Follow,
    // which names no page, leaves it out.
    case kRoute:
        return QStringLiteral("h.route(%1, Answer::%2%3);")
            .arg(quoted(op.a), answerName(op.n), op.b.isEmpty() ? QString() : QStringLiteral(", ") + quoted(op.b));
    // n is matched against InitRemoves first; any other value but 0 prints as CleanupRemoves, and
    // 0 as None.
    case kHook:
        return QStringLiteral("h.hook(%1, Hook::%2, %3);")
            .arg(quoted(op.a), op.n == int(Hook::InitRemoves) ? "InitRemoves" : op.n ? "CleanupRemoves" : "None",
                 quoted(op.b));
    case kJump:
        return QStringLiteral("h.w()->setCurrentPage(%1);").arg(quoted(op.a));
    case kRestart:
        return QStringLiteral("h.w()->restart();");
    case kNextSlot:
        return QStringLiteral("h.w()->next();");
    case kBackSlot:
        return QStringLiteral("h.w()->back();");
    case kShow:
        return QStringLiteral("h.w()->show();");
    case kClickNext:
        return QStringLiteral("h.click(Wizard::NextButton);");
    case kClickBack:
        return QStringLiteral("h.click(Wizard::BackButton);");
    case kClickFinish:
        return QStringLiteral("h.click(Wizard::FinishButton);");
    case kClickCancel:
        return QStringLiteral("h.click(Wizard::CancelButton);");
    case kEscape:
        return QStringLiteral("h.escape();");
    case kKinds:
        break;
    }
    return {};
}

// "C.N." as testsupport::shown() writes it: Cancel, Back, Next, Finish
// shown, the enabled ones in capitals.
QString buttons(const navmodel::View &v)
{
    QString out;
    const std::pair<navmodel::Button, char> order[] = {
        {navmodel::Cancel, 'C'}, {navmodel::Back, 'B'}, {navmodel::Next, 'N'}, {navmodel::Finish, 'F'}};
    // A hidden button gives a dot whatever its enabled state, so differences() does not report a
    // button that is enabled in one and disabled in the other while neither shows it.
    for (auto [b, c] : order) {
        if (!v.shown[b])
            out += QLatin1Char('.');
        else
            out += v.enabled[b] ? QChar(QLatin1Char(c)) : QChar(QLatin1Char(c)).toLower();
    }
    return out;
}

// Only Next and Finish count, and only while shown: the result is empty, "N", "F" or "NF". A
// default flag left on a hidden button is thus no disagreement.
QString defaults(const navmodel::View &v)
{
    QString out;
    if (v.shown[navmodel::Next] && v.isDefault[navmodel::Next])
        out += QLatin1Char('N');
    if (v.shown[navmodel::Finish] && v.isDefault[navmodel::Finish])
        out += QLatin1Char('F');
    return out;
}

// What the real wizard shows, in the model's terms.
navmodel::View observe(const navtest::Harness &h)
{
    navmodel::View v;
    const Wizard *w = h.w();
    // With the wizard deleted there is nothing to ask. Only gone is set, and differences()
    // compares nothing past it.
    if (!w) {
        v.gone = true;
        return v;
    }
    v.visible = w->isVisible();
    v.current = w->currentAlias();
    v.history = w->visitedAliases();
    v.pages = w->pageAliases();
    v.start = w->startPage();
    // Position b here must be the button that navmodel numbers b, since the model's arrays are
    // indexed by its own constants; a different order would compare one button with another.
    const Wizard::Button which[] = {Wizard::BackButton, Wizard::NextButton, Wizard::FinishButton,
                                    Wizard::CancelButton, Wizard::HelpButton};
    for (int b = 0; b < navmodel::kButtons; ++b) {
        // isButtonShown() and not QWidget::isVisible(), which is false for each child of a hidden
        // window and would make the buttons disagree before the wizard is shown.
        v.shown[b] = w->isButtonShown(which[b]);
        v.enabled[b] = w->button(which[b])->isEnabled();
        // Only a QPushButton can be a default button; one of another class counts as not default.
        auto *push = qobject_cast<QPushButton *>(w->button(which[b]));
        v.isDefault[b] = push && push->isDefault();
    }
    // Compared with the translated text, so the check also holds with a translation loaded. The
    // context and source text, with the ampersand, must match the wizard's own.
    v.commitText = w->button(Wizard::NextButton)->text()
        == QCoreApplication::translate("WizardFramework::Wizard", "Co&mmit");
    return v;
}

// What differs between the model's view and log and the wizard's.
QStringList differences(const navmodel::View &m, const QStringList &mLog, const navmodel::View &r,
                        const QStringList &rLog)
{
    QStringList out;
    // Both sides come in as text, so that any kind of value can be compared and printed by the
    // same few lines.
    auto check = [&](const char *what, const QString &model, const QString &real) {
        if (model != real)
            out << QStringLiteral("%1: the model says %2, the wizard %3").arg(QLatin1String(what), model, real);
    };
    auto yes = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    auto list = [](const QStringList &l) { return QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']'); };
    // The hooks are compared before the early return below, so the ones that ran during the step
    // that deleted the wizard are still checked.
    check("hooks", list(mLog), list(rLog));
    check("gone", yes(m.gone), yes(r.gone));
    // Once either side is gone its other values mean nothing, and comparing them would bury the
    // one difference that matters.
    if (m.gone || r.gone)
        return out;
    check("visible", yes(m.visible), yes(r.visible));
    check("current page", m.current, r.current);
    check("history", list(m.history), list(r.history));
    check("pages", list(m.pages), list(r.pages));
    check("start page", m.start, r.start);
    check("buttons (Cancel Back Next Finish)", buttons(m), buttons(r));
    check("Help shown", yes(m.shown[navmodel::Help]), yes(r.shown[navmodel::Help]));
    check("default button", defaults(m), defaults(r));
    check("Next reads Commit", yes(m.commitText), yes(r.commitText));
    return out;
}

// Runs @p ops on a model and a wizard side by side; returns the index of
// the first step after which they disagree (-1: none) and what differs.
struct Outcome {
    // The other members are filled in only when a step disagrees; with -1 they stay empty, and
    // report() does not read them.
    int step = -1;
    QStringList diffs;
    navmodel::View model;
    QStringList modelLog;
};

// True when WIZARD_MODEL_NEXT is "anywhere", which lifts the limit that apply() puts on kNextSlot.
bool strictNext()
{
    return qEnvironmentVariable("WIZARD_MODEL_NEXT") == QLatin1String("anywhere");
}

// Gives one step to the model and then to the wizard. Calls that need an existing page are skipped
// on the wizard when it has none of that alias but still reach the model, which must then change
// nothing, or the next comparison fails.
void apply(const Op &op, navmodel::Model &m, navtest::Harness &h)
{
    // Taken before the step changes the model: whether a click counts depends on the buttons the
    // person saw when clicking.
    const navmodel::View v = m.view();
    const bool clickable = !v.gone && v.visible;
    switch (op.kind) {
    case kCreate: {
        QStringList aliases;
        QList<bool> mandatory;
        const QStringList specs = op.a.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &s : specs) {
            // The model takes the aliases and the mandatory marks as two parallel lists, while the
            // harness reads the marks itself. "p1*" becomes the alias p1 with true.
            aliases << QString(s).remove(QLatin1Char('*'));
            mandatory << s.endsWith(QLatin1Char('*'));
        }
        m.create(aliases, mandatory);
        h.create(specs);
        break;
    }
    case kAddPage:
        m.addPage(op.a, op.on);
        h.addPage(op.a, op.on);
        break;
    case kRemovePage:
        m.removePage(op.a);
        if (h.w() && h.w()->page(op.a))
            h.w()->removePage(op.a);
        break;
    case kSetPage:
        m.setPage(op.a, op.on);
        h.setPage(op.a, op.on);
        break;
    case kAppropriate:
        m.setAppropriate(op.a, op.on);
        if (h.w() && h.w()->page(op.a))
            h.w()->setAppropriate(h.w()->page(op.a), op.on);
        break;
    case kCommit:
        m.setCommitPage(op.a, op.on);
        if (h.w() && h.w()->page(op.a))
            h.w()->setCommitPage(h.w()->page(op.a), op.on);
        break;
    // The generator builds n from navmodel's flags and it is cast here unchanged, so both enums
    // must use the same values. The options in kOption depend on the same match.
    case kFlags:
        m.setPageFlags(op.a, op.n);
        if (h.w() && h.w()->page(op.a))
            h.w()->setPageFlags(h.w()->page(op.a), Wizard::PageFlags(op.n));
        break;
    case kClearFlags:
        m.clearPageFlags(op.a);
        if (h.w() && h.w()->page(op.a))
            h.w()->clearPageFlags(h.w()->page(op.a));
        break;
    case kComplete:
        m.setPageComplete(op.a, op.on);
        if (h.w() && h.w()->page(op.a))
            h.w()->setPageComplete(h.w()->page(op.a), op.on);
        break;
    case kStart:
        m.setStartPage(op.a);
        if (h.w() && h.w()->page(op.a))
            h.w()->setStartPage(op.a);
        break;
    case kValidator:
        // Goes to the harness without a page check, unlike the calls above that need the page's
        // widget.
        m.setValidator(op.a, Check(op.n));
        h.validator(op.a, Check(op.n));
        break;
    case kType:
        m.setFieldText(op.a, op.b);
        h.type(op.a, op.b);
        break;
    case kOption:
        m.setOption(op.n, op.on);
        if (h.w())
            h.w()->setOption(Wizard::WizardOption(op.n), op.on);
        break;
    case kRoute:
        m.setRoute(op.a, Answer(op.n), op.b);
        h.route(op.a, Answer(op.n), op.b);
        break;
    case kHook:
        m.setHook(op.a, Hook(op.n), op.b);
        h.hook(op.a, Hook(op.n), op.b);
        break;
    case kJump:
        m.setCurrentPage(op.a);
        if (h.w() && h.w()->page(op.a))
            h.w()->setCurrentPage(op.a);
        break;
    case kRestart:
        m.restart();
        if (h.w())
            h.w()->restart();
        break;
    case kNextSlot:
        // The documentation says next() does nothing on the last page; the
        // wizard validates there first (reported): called only where Next
        // shows, unless WIZARD_MODEL_NEXT=anywhere.
        if (v.gone || (!v.shown[navmodel::Next] && !strictNext()))
            break;
        // The wizard is used without a null check here: the model says it exists, and a
        // disagreement on that would have ended the run at an earlier step.
        m.next();
        h.w()->next();
        break;
    case kBackSlot:
        m.back();
        if (h.w())
            h.w()->back();
        break;
    case kShow:
        m.show();
        if (h.w())
            h.w()->show();
        break;
    // The model hears only of a click on a button that is shown and enabled in a visible wizard,
    // but the harness makes the click regardless. A wizard that reacts to a hidden or disabled
    // button is therefore caught. Back and Finish work the same way.
    case kClickNext:
        if (clickable && v.shown[navmodel::Next] && v.enabled[navmodel::Next])
            m.clickNext();
        h.click(Wizard::NextButton);
        break;
    case kClickBack:
        if (clickable && v.shown[navmodel::Back] && v.enabled[navmodel::Back])
            m.clickBack();
        h.click(Wizard::BackButton);
        break;
    case kClickFinish:
        if (clickable && v.shown[navmodel::Finish] && v.enabled[navmodel::Finish])
            m.clickFinish();
        h.click(Wizard::FinishButton);
        break;
    // Only being shown is required of Cancel; a Cancel that is enabled on one side alone already
    // shows up in the comparison of the buttons.
    case kClickCancel:
        if (clickable && v.shown[navmodel::Cancel])
            m.clickCancel();
        h.click(Wizard::CancelButton);
        break;
    // Does not depend on the Cancel button: what Escape does in a wizard without one is left to
    // the model to say.
    case kEscape:
        if (clickable)
            m.escape();
        h.escape();
        break;
    case kKinds:
        break;
    }
}

// Starts from a fresh model and harness each time, so the result depends on the steps alone.
// brokenModel must be the same as in the run that failed, or the disagreement may not come back.
Outcome run(const QList<Op> &ops, bool brokenModel, const std::function<void(int)> &afterStep = {})
{
    navmodel::Model m;
    m.forgetCommitStop = brokenModel;
    navtest::Harness h;
    Outcome out;
    // WIZARD_MODEL_TRACE=1 prints each replayed step before it runs: the
    // sequence that led to a crash.
    static const bool trace = qEnvironmentVariableIsSet("WIZARD_MODEL_TRACE");
    if (trace)
        std::fputs("-- replay\n", stderr);
    for (int i = 0; i < ops.size(); ++i) {
        if (trace)
            std::fprintf(stderr, "    %s\n", qPrintable(code(ops.at(i))));
        apply(ops.at(i), m, h);
        // Both logs are emptied after each step, so a hook that is missing or extra is put down to
        // the step that caused it.
        const QStringList mLog = m.takeLog();
        const navmodel::View mView = m.view();
        const QStringList diffs = differences(mView, mLog, observe(h), h.takeLog());
        if (afterStep)
            afterStep(i);
        // Stops at the first disagreement, as later steps would start from two different states
        // and differ for no reason of their own.
        if (!diffs.isEmpty()) {
            out.step = i;
            out.diffs = diffs;
            out.model = mView;
            out.modelLog = mLog;
            return out;
        }
    }
    return out;
}

// ---------------------------------------------------------------- the steps

const QString kPool[] = {QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                         QStringLiteral("p4"), QStringLiteral("p5")};
// Must equal the number of aliases in kPool; it is the bound for random indexes into it.
constexpr int kPoolSize = 6;
const QString kNowhere = QStringLiteral("nowhere"); // never a page

// Decides from its random numbers and the model's view alone. The same seed therefore gives the
// same steps, until a weight, the model's behaviour or the number or order of the draws changes.
class Generator {
public:
    explicit Generator(quint64 seed) : FRng(seed) {}

    // A step for the wizard as the model sees it now.
    Op pick(const navmodel::View &v)
    {
        Op op;
        if (v.gone) {
            // Three to six pages, the first ones of the pool: a draw of 2 makes five, p0 to p4.
            // The upper bound must not pass kPoolSize. What is left of the pool is there for
            // kAddPage.
            const int n = 3 + FRng.below(4);
            QStringList specs;
            for (int i = 0; i < n; ++i)
                specs << kPool[i] + (FRng.chance(25) ? QStringLiteral("*") : QString());
            op.a = specs.join(QLatin1Char(','));
            return op;
        }
        // A hidden wizard is shown three times in ten; otherwise a step comes from the table as
        // usual, so calls and clicks on a hidden wizard are exercised too.
        if (!v.visible && FRng.chance(30)) {
            op.kind = kShow;
            return op;
        }
        struct Weighted {
            Kind kind;
            int weight;
        };
        // The weights are relative and add up to 105 now, so a click on Next comes 30 times in
        // 105. kCreate is absent on purpose: a new wizard is made only when the last one is gone.
        static const Weighted table[] = {
            {kClickNext, 30}, {kClickBack, 8}, {kClickFinish, 3}, {kClickCancel, 1}, {kEscape, 1},
            {kNextSlot, 2}, {kBackSlot, 2}, {kJump, 6}, {kRestart, 2}, {kShow, 1},
            {kAddPage, 4}, {kRemovePage, 2}, {kSetPage, 2}, {kAppropriate, 5}, {kCommit, 4},
            {kFlags, 2}, {kClearFlags, 2}, {kComplete, 3}, {kStart, 1}, {kValidator, 5},
            {kType, 7}, {kOption, 3}, {kRoute, 7}, {kHook, 2},
        };
        int total = 0;
        for (const Weighted &w : table)
            total += w.weight;
        // Walks the table, taking off each weight passed. A draw of 35 is not below 30, leaves 5,
        // and 5 is below 8, so the step is kClickBack. The draw is below the total, so some entry
        // is always hit.
        int r = FRng.below(total);
        for (const Weighted &w : table) {
            if (r < w.weight) {
                op.kind = w.kind;
                break;
            }
            r -= w.weight;
        }
        switch (op.kind) {
        case kAddPage:
            // One time in five the alias is taken from the existing pages, to try adding a
            // duplicate.
            op.a = FRng.chance(80) ? missing(v) : alias(v, 0);
            op.on = FRng.chance(30);
            break;
        case kSetPage:
            // The 20 lets in aliases from the whole pool, so setPage() also meets some that name
            // no page.
            op.a = alias(v, 20);
            op.on = FRng.chance(30);
            break;
        case kRemovePage:
        case kClearFlags:
        case kStart:
            op.a = alias(v, 0);
            break;
        case kAppropriate:
            op.a = alias(v, 0);
            op.on = FRng.chance(55);
            break;
        case kCommit:
            op.a = alias(v, 0);
            op.on = FRng.chance(60);
            break;
        case kComplete:
            op.a = alias(v, 0);
            op.on = FRng.chance(75);
            break;
        case kFlags: {
            op.a = alias(v, 0);
            static const int flags[] = {navmodel::Initial, navmodel::Middle, navmodel::Final, navmodel::Returnable,
                                        navmodel::Cancelable};
            // Each flag is drawn on its own at 45 percent, so about one set in twenty is empty
            // (0.55 to the fifth power).
            for (int f : flags)
                if (FRng.chance(45))
                    op.n |= f;
            break;
        }
        case kValidator: {
            op.a = alias(v, 0);
            // The limits add up: 35 percent None, 30 Accept, 28 Refuse, 4 Close and 3 Delete. A
            // draw of 95, for example, gives Close.
            const int r = FRng.below(100);
            op.n = int(r < 35 ? Check::None : r < 65 ? Check::Accept : r < 93 ? Check::Refuse
                                                      : r < 97 ? Check::Close : Check::Delete);
            break;
        }
        case kType:
            // Favours the page on show, where the text can matter to the next click; the check for
            // an empty alias covers a wizard without a current page.
            op.a = FRng.chance(70) && !v.current.isEmpty() ? v.current : alias(v, 0);
            // Either the empty text or one of t0, t1 and t2, so fields are often cleared and
            // sometimes get the text they already have.
            op.b = FRng.chance(40) ? QString() : QStringLiteral("t%1").arg(FRng.below(3));
            break;
        case kOption: {
            static const int options[] = {navmodel::IndependentPages, navmodel::NoDefaultButton,
                                          navmodel::NoBackButtonOnStartPage, navmodel::NoBackButtonOnLastPage,
                                          navmodel::NoCancelButton, navmodel::HaveHelpButton,
                                          navmodel::NoCancelButtonOnLastPage};
            // The 7 is the length of the array above and has to grow with it, or a new option is
            // never drawn.
            op.n = options[FRng.below(7)];
            op.on = FRng.chance(45);
            break;
        }
        case kRoute: {
            op.a = FRng.chance(60) && !v.current.isEmpty() ? v.current : alias(v, 0);
            // Half the routes are Follow, 25 percent Name, 7 Last, 8 Throw and 10
            // RemoveThenFollow. Only Name and RemoveThenFollow take a second alias.
            const int r = FRng.below(100);
            if (r < 50) {
                op.n = int(Answer::Follow);
            } else if (r < 75) {
                op.n = int(Answer::Name);
                // Out of 100 names about 10 are no page at all and about 67 a page not yet
                // visited; the rest are mostly existing pages, which may be visited ones that a
                // route must not name.
                op.b = FRng.chance(10) ? kNowhere : FRng.chance(75) ? unvisited(v) : alias(v, 10);
            } else if (r < 82) {
                op.n = int(Answer::Last);
            } else if (r < 90) {
                op.n = int(Answer::Throw);
            } else {
                op.n = int(Answer::RemoveThenFollow);
                op.b = alias(v, 0);
            }
            break;
        }
        case kHook:
            // The two aliases are drawn independently, so a hook may be told to remove the very
            // page it belongs to.
            op.a = alias(v, 0);
            op.n = FRng.below(3);
            op.b = alias(v, 0);
            break;
        case kJump:
            // Half the jumps go back into the history when it holds more than one page, the
            // current page included; the others go to any page, and now and then to an alias that
            // may be none.
            op.a = FRng.chance(50) && v.history.size() > 1 ? v.history.at(FRng.below(int(v.history.size())))
                                                            : alias(v, 5);
            break;
        // The clicks, Escape and the calls without arguments need nothing but their kind.
        default:
            break;
        }
        return op;
    }

private:
    // An alias of the pool that is no page; any when all are.
    QString missing(const navmodel::View &v)
    {
        QStringList out;
        for (const QString &a : kPool)
            if (!v.pages.contains(a))
                out << a;
        // With the whole pool in use the alias is an existing page after all, and the step becomes
        // one more duplicate. The test for an empty list also keeps below() from being called with
        // 0.
        return out.isEmpty() ? kPool[FRng.below(kPoolSize)] : out.at(FRng.below(int(out.size())));
    }
    // A page not in the history: somewhere the route may lead.
    QString unvisited(const navmodel::View &v)
    {
        QStringList out;
        for (const QString &a : v.pages)
            if (!v.history.contains(a))
                out << a;
        // When each page has been visited, falls back on any of them, so the step is still made.
        return out.isEmpty() ? alias(v, 0) : out.at(FRng.below(int(out.size())));
    }
    // One of the wizard's pages mostly; @p otherPercent of the time any
    // alias of the pool (a page or not).
    QString alias(const navmodel::View &v, int otherPercent)
    {
        // With no pages left the pool is the only source, and asking first keeps below() from
        // getting 0. An otherPercent of 0 yields an existing page whenever there is one.
        if (v.pages.isEmpty() || FRng.chance(otherPercent))
            return kPool[FRng.below(kPoolSize)];
        return v.pages.at(FRng.below(int(v.pages.size())));
    }

    Rng FRng;
};

// ---------------------------------------------------------------- shrinking

// Delta debugging: removes chunks of steps, then single steps, as long as
// the rest still disagrees.
QList<Op> shrink(QList<Op> ops, bool brokenModel)
{
    // Any disagreement counts, not only the one first found, so the shrunk sequence may end in a
    // different one. Each try replays its candidate from the start.
    auto fails = [&](const QList<Op> &candidate) { return run(candidate, brokenModel).step >= 0; };
    int chunks = 2;
    while (ops.size() >= 2) {
        // Rounded up, so that the chunks cover the whole list: 10 steps in 4 chunks make a size of
        // 3, hence chunks of 3, 3, 3 and 1.
        const int size = int((ops.size() + chunks - 1) / chunks);
        bool removed = false;
        for (int start = 0; start < ops.size(); start += size) {
            QList<Op> candidate = ops;
            // The last chunk can be shorter than the others, so its length is cut to what is left.
            candidate.remove(start, std::min<qsizetype>(size, ops.size() - start));
            if (!candidate.isEmpty() && fails(candidate)) {
                ops = candidate;
                // After a success the chunks get a little coarser and the search begins again at
                // the front, since a step that was needed before may not be any more.
                chunks = std::max(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            // With as many chunks as steps the size is 1, so each single step has just been tried
            // and none could go: the result is minimal in that sense. Until then the chunks
            // double, for 10 steps from 2 to 4, 8 and 10.
            if (chunks >= ops.size())
                break;
            chunks = std::min<int>(int(ops.size()), chunks * 2);
        }
    }
    return ops;
}

// seed and step describe the original run, while the printed steps are the shrunk ones. step
// counts from 0 and is printed from 1.
QString report(quint64 seed, int step, const QList<Op> &shrunk, bool brokenModel)
{
    // Run once more to get the model's state and hooks at the disagreement, which shrink() does
    // not keep.
    const Outcome o = run(shrunk, brokenModel);
    QStringList lines;
    lines << QStringLiteral("the wizard and the model disagree: seed %1, step %2").arg(seed).arg(step + 1);
    lines << QStringLiteral("shortest sequence that still disagrees (%1 steps; NavigationHarness.h):").arg(shrunk.size());
    lines << QStringLiteral("    navtest::Harness h;");
    for (int i = 0; i < shrunk.size(); ++i)
        lines << QStringLiteral("    ") + code(shrunk.at(i));
    // If the replay does not disagree, there is no expectation to print, and the report ends with
    // the steps.
    if (o.step >= 0) {
        lines << QStringLiteral("    // what the model expects after the last step:");
        lines << QStringLiteral("    QCOMPARE(h.takeLog(), QStringList({%1}));").arg(quotedList(o.modelLog));
        // A deleted wizard cannot be asked for its page or buttons, so the only check printed for
        // it is that it is gone.
        if (!o.model.gone) {
            lines << QStringLiteral("    QCOMPARE(h.w()->currentAlias(), %1);").arg(quoted(o.model.current));
            lines << QStringLiteral("    QCOMPARE(h.w()->visitedAliases(), QStringList({%1}));")
                         .arg(quotedList(o.model.history));
            lines << QStringLiteral("    QCOMPARE(testsupport::shown(*h.w()), %1);").arg(quoted(buttons(o.model)));
        } else {
            lines << QStringLiteral("    QVERIFY(!h.w());");
        }
        lines << QStringLiteral("  what differs:");
        for (const QString &d : o.diffs)
            lines << QStringLiteral("    ") + d;
    }
    return lines.join(QLatin1Char('\n'));
}

// An empty list means that the default rows are used.
QList<quint64> seedsFromEnv()
{
    return testsupport::seedsFromEnvironment("WIZARD_MODEL_SEEDS");
}

} // namespace

// One row is one seed. The steps are generated and checked as they run; only a failure goes on to
// shrink(), which replays them, and report().
class tst_WizardModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The route failures and refused calls the steps provoke are logged
        // by design; thousands of them would bury a disagreement.
        QLoggingCategory::setFilterRules(QStringLiteral("wizardframework.*.warning=false"));
        // Kept in a static, which the lambda can use without capturing it; a lambda with captures
        // would not convert to the plain function pointer that Qt wants.
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
            if (t == QtWarningMsg && m.contains(QLatin1String("does not support propagateSizeHints()")))
                return; // the offscreen platform's, on each wizard shown
            // The rest goes to the handler found here, so the summary line of each seed still
            // comes out.
            previous(t, c, m);
        });
    }

    void randomSequences_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        QList<quint64> seeds = seedsFromEnv();
        // Gives 0 when the variable is unset or no number; that and negative values lead to the
        // default of 1000 steps below.
        const int steps = qEnvironmentVariableIntValue("WIZARD_MODEL_STEPS");
        if (seeds.isEmpty())
            seeds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        for (quint64 seed : seeds)
            QTest::addRow("seed %llu", seed) << seed << (steps > 0 ? steps : 1000);
    }

    void randomSequences()
    {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        // Passed on to shrink() and report() as well, because a disagreement that comes from the
        // broken model shows only with the same model.
        const bool broken = qEnvironmentVariable("WIZARD_MODEL_BREAK") == QLatin1String("commit");
        QElapsedTimer clock;
        clock.start();

        // The steps are picked as the run goes, each for the wizard as the
        // model sees it; they are kept to replay and shrink.
        Generator gen(seed);
        QList<Op> ops;
        navmodel::Model m;
        m.forgetCommitStop = broken;
        navtest::Harness h;
        int failedAt = -1;
        QStringList diffs;
        qint64 byKind[kKinds] = {};
        int wizards = 0, deepest = 0;
        for (int i = 0; i < steps; ++i) {
            // Chosen from the model's view and not from the wizard's; the two have agreed up to
            // here, so the step fits both.
            const Op op = gen.pick(m.view());
            ops << op;
            // Printed before the step runs, so that after a crash the last line is the step that
            // caused it.
            if (qEnvironmentVariableIsSet("WIZARD_MODEL_TRACE"))
                std::fprintf(stderr, "    %s\n", qPrintable(code(op)));
            ++byKind[op.kind];
            wizards += op.kind == kCreate;
            // This and the comparison after it must do the same as the loop in run(), or a failure
            // found here would not come back when it is replayed.
            apply(op, m, h);
            const QStringList mLog = m.takeLog();
            const navmodel::View mv = m.view();
            diffs = differences(mv, mLog, observe(h), h.takeLog());
            deepest = std::max(deepest, int(mv.history.size()));
            if (!diffs.isEmpty()) {
                // Stopping here leaves the failing step as the last one in ops, so the list given
                // to shrink() holds nothing beyond it.
                failedAt = i;
                break;
            }
        }
        // Read before shrinking, whose many replays would otherwise count as time spent on the
        // random steps.
        const qint64 ran = clock.elapsed();
        QString failure;
        if (failedAt >= 0) {
            const QList<Op> shrunk = shrink(ops, broken);
            failure = report(seed, failedAt, shrunk, broken);
        }
        // The counts are of steps chosen, whether or not they had an effect: a click on a hidden
        // Next still counts under "next", together with the direct calls of next().
        qInfo().noquote() << QStringLiteral("seed %1: %2 steps in %3 ms (next %4, back %5, finish %6, jumps %7, "
                                            "restarts %8, removals %9, routes %10, validators %11); %12 wizards; "
                                            "longest history %13")
                                 .arg(seed)
                                 .arg(failedAt >= 0 ? failedAt + 1 : steps)
                                 .arg(ran)
                                 .arg(byKind[kClickNext] + byKind[kNextSlot])
                                 .arg(byKind[kClickBack] + byKind[kBackSlot])
                                 .arg(byKind[kClickFinish])
                                 .arg(byKind[kJump])
                                 .arg(byKind[kRestart])
                                 .arg(byKind[kRemovePage])
                                 .arg(byKind[kRoute])
                                 .arg(byKind[kValidator])
                                 .arg(wizards)
                                 .arg(deepest);
        if (!failure.isEmpty()) {
            // In full: QTest cuts a long failure message short.
            std::fputs(qPrintable(failure + QLatin1Char('\n')), stderr);
            QFAIL("the wizard and the model disagree (the sequence is printed above)");
        }
        // Guards against a run that agrees because it hardly moved. Shorter runs are let off, as
        // they may not get three pages deep by chance alone.
        if (steps >= 500)
            QVERIFY2(deepest >= 3, "the steps never went three pages deep: the check saw too little");
    }
};

QTEST_MAIN(tst_WizardModel)
#include "tst_wizard_model.moc"
