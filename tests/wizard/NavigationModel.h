// SPDX-License-Identifier: MIT
// Reference model of WizardFramework::Wizard's navigation, written from its
// documentation (Wizard.h, WizardPage.h) as plain data: the pages with their
// settings, the history with the pages a passed commit page put out of
// reach, the options, and the hooks the wizard runs, in order. It calls
// nothing of the library; tst_wizard_model runs the same steps on both and
// compares after every step.
//
// What the test's own code does inside the wizard's callbacks (the route's
// answers, the validators, hooks that remove a page) is part of the model,
// as the test side's table of behaviours.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

namespace navmodel {

// The documented values of Wizard::PageFlag and Wizard::WizardOption.
enum Flag : int { Initial = 0x1, Middle = 0x2, Final = 0x4, Returnable = 0x8, Cancelable = 0x10 };
enum Option : int {
    IndependentPages = 0x1,
    NoDefaultButton = 0x8,
    NoBackButtonOnStartPage = 0x10,
    NoBackButtonOnLastPage = 0x20,
    NoCancelButton = 0x200,
    HaveHelpButton = 0x800,
    NoCancelButtonOnLastPage = 0x10000
};
enum Button : int { Back, Next, Finish, Cancel, Help, kButtons };

// What the route answers for a page (the test's table).
enum class Answer {
    Follow, // an empty answer: the page's place decides
    Name, // a page's alias (any: missing, visited, inappropriate)
    Last, // Wizard::lastPage()
    Throw, // an exception
    RemoveThenFollow // removes another page, then answers empty
};
// A page's validator (setPageValidator()).
enum class Check { None, Accept, Refuse, Close, Delete };
// What the wizard's initializePage()/cleanupPage() do besides logging.
enum class Hook { None, InitRemoves, CleanupRemoves };

struct Behaviour {
    Answer answer = Answer::Follow;
    QString answerAlias; // Name: the page named; RemoveThenFollow: the page removed
    Hook hook = Hook::None;
    QString hookAlias; // the page the hook removes
};

struct Page {
    QString alias;
    bool appropriate = true;
    bool commit = false;
    bool hasFlags = false;
    int flags = 0;
    bool complete = true; // setPageComplete()
    bool mandatory = false; // its one field is mandatory
    QString text; // the field's text; registered empty
    Check check = Check::None;
    bool initialized = false; // initializePage() ran since it was last left or dropped
};

struct Entry {
    QString alias;
    bool outOfReach = false; // a commit page was passed after it
};

// What the wizard shows; `shown`/`enabled`/`isDefault` per Button.
struct View {
    bool gone = false;
    bool visible = false;
    QString current;
    QStringList history;
    QStringList pages;
    QString start;
    bool shown[kButtons] = {};
    bool enabled[kButtons] = {};
    bool isDefault[kButtons] = {};
    bool commitText = false; // Next reads "Commit"
};

class Model {
public:
    // A deliberately broken model, for showing that the check can fail:
    // leaving a commit page puts nothing out of Back's reach.
    bool forgetCommitStop = false;

    // ------------------------------------------------ the program's calls
    void create(const QStringList &aliases, const QList<bool> &mandatory);
    void addPage(const QString &alias, bool mandatory);
    void removePage(const QString &alias);
    void setPage(const QString &alias, bool mandatory);
    void setAppropriate(const QString &alias, bool on);
    void setCommitPage(const QString &alias, bool on);
    void setPageFlags(const QString &alias, int flags);
    void clearPageFlags(const QString &alias);
    void setPageComplete(const QString &alias, bool on);
    void setStartPage(const QString &alias);
    void setValidator(const QString &alias, Check check);
    void setFieldText(const QString &alias, const QString &text);
    void setOption(int option, bool on);
    void setCurrentPage(const QString &alias);
    void restart();
    void next(); // the slot
    void back(); // the slot
    void show();
    // ------------------------------------------------ the test's table
    void setRoute(const QString &alias, Answer answer, const QString &named)
    {
        behaviours[alias].answer = answer;
        behaviours[alias].answerAlias = named;
    }
    void setHook(const QString &alias, Hook hook, const QString &removed)
    {
        behaviours[alias].hook = hook;
        behaviours[alias].hookAlias = removed;
    }
    // ------------------------------------------------ the person
    void clickNext();
    void clickBack();
    void clickFinish();
    void clickCancel();
    void escape();

    View view() const;
    // The hooks run since the last take, "init:p1", "route:p1", ...
    QStringList takeLog();
    bool gone() const { return FGone; }
    bool visible() const { return FVisible; }

private:
    Page *find(const QString &alias);
    const Page *find(const QString &alias) const;
    QString current() const { return history.isEmpty() ? QString() : history.constLast().alias; }
    QString startAlias() const;
    int historyIndex(const QString &alias) const;
    bool canGoBack() const;
    bool blocked() const;
    bool mandatoryFilled(const Page &p) const { return !p.mandatory || !p.text.isEmpty(); }
    void computeButtons(bool shown[kButtons]) const;

    void begin(const QString &alias);
    void initialize(const QString &alias);
    void enter(const QString &alias, bool askRoute);
    void decide();
    void redecide();
    bool validate();
    void cleanup(const QString &alias);
    bool leave();
    void forward(const QString &to);
    void forget(const QString &alias); // a page that is not the current one leaves
    void removeFromHook(const QString &alias);
    void finished(int result);

    QList<Page> pages; // in the order added
    QList<Entry> history;
    QString startSet;
    int options = 0;
    struct Decision {
        QString from;
        QString to;
        bool failed = false;
    } decision;
    std::map<QString, Behaviour> behaviours;
    QStringList log;
    bool FVisible = false;
    bool FGone = true; // no wizard until create()
};

} // namespace navmodel
