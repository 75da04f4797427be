// SPDX-License-Identifier: MIT
/// @file
/// WizardFramework::Wizard, the wizard as a Qt dialog: any widget as a page,
/// buttons held by role, branching with a history, completeness and
/// validation, translatable texts. Include it as <WizardFramework/Wizard>.
#pragma once

#include <WizardFramework/ProgressBar.h>
#include <WizardFramework/Translations.h>
#include <WizardFramework/wizardframework_export.h>

#include <QDialog>
#include <QFlags>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractButton;

namespace WizardFramework {

class WizardPage;

/// A multi-page wizard dialog.
/// \headerfile Wizard.h <WizardFramework/Wizard>
///
/// Pages are plain widgets (built in code, from a Designer form, or forms of
/// the framework's own layer), added with an alias and a step and owned by
/// the wizard. A step is what the person goes through: a straight wizard has
/// one page per step; pages of one step are its alternatives (branches), of
/// which the route takes one. The step list (the option HaveStepList) shows
/// the steps done, skipped, current and ahead. Which page follows which is decided as the person
/// goes: the route set with setRoute() names the next page, else the page's
/// own WizardPage::nextPage(), else the next appropriate page added after the
/// current one, so a branch needs no ids decided in advance and its pages
/// can even be added by the route itself. back() returns along the history
/// and forgets the page it leaves.
///
/// The route, the validators and the slots of currentPageChanged() may add,
/// remove or delete pages, or delete the wizard: it looks its state up again
/// after each of them. What goes wrong in them (an exception, a route that
/// names no page or one already visited) is logged in the category
/// "wizardframework.wizard" and leaves the wizard on its page with Next and
/// Finish disabled; nothing reaches the application's exception handler or
/// the person at the screen.
///
/// The navigation buttons are held by role (button()); their texts are only
/// texts, free to translate. Their object names are backButton, nextButton,
/// finishButton, cancelButton and helpButton; screen readers hear their
/// captions without the mnemonic marks and the arrows. Which of them a page
/// shows follows from its place in the wizard or from the flags given with
/// setPageFlags().
///
/// Finish accepts the dialog; Cancel, Escape (QKeySequence::Cancel) and the
/// window's close box reject it, each only while the page shows Cancel. A
/// close the program asks for (close(), QApplication::closeAllWindows(), the
/// end of the session) always closes it, rejected. Next (or Finish where
/// Next is hidden) is the default button, so Enter in a line edit presses it.
///
/// The buttons stand in the order the style gives dialog buttons
/// (QStyle::SH_DialogButtonLayout): Help, the action buttons and the progress
/// bar first, then Back, Next or Finish, Cancel on KDE, or Cancel, Back, Next
/// or Finish on GNOME and macOS; on Windows Help comes last, after Cancel, as
/// QDialogButtonBox puts it there. They keep their places
/// from page to page. The window stays within the screen's free area; a page
/// that needs more scrolls. As with any QDialog, the window is placed once,
/// over its parent, before it first shows, and the window manager owns it
/// after; it has no size grip unless setSizeGripEnabled() asks for one.
class WIZARDFRAMEWORK_EXPORT Wizard : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString currentAlias READ currentAlias NOTIFY currentPageChanged)
    Q_PROPERTY(QString startPage READ startPage WRITE setStartPage NOTIFY startPageChanged)
    Q_PROPERTY(WizardOptions options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(bool helpButtonVisible READ isHelpButtonVisible WRITE setHelpButtonVisible NOTIFY
                   helpButtonVisibleChanged)
public:
    /// The wizard's buttons.
    enum Button {
        BackButton,   ///< "< &Back": returns to the page before in the history
        NextButton,   ///< "&Next >": goes to the next page
        FinishButton, ///< "&Finish": accepts the dialog
        CancelButton, ///< "Cancel": rejects the dialog
        HelpButton    ///< "&Help": emits helpRequested(); hidden unless asked for
    };
    Q_ENUM(Button)

    /// Which buttons a page shows, when given explicitly (setPageFlags()).
    enum PageFlag {
        InitialPage = 0x1, ///< the first page: Back hides even when ReturnablePage is set
        MiddlePage = 0x2, ///< a page in the middle (Next shows unless FinalPage is set)
        FinalPage = 0x4, ///< the last page: Finish shows, Next hides
        ReturnablePage = 0x8, ///< Back shows (unless InitialPage is set)
        CancelablePage = 0x10 ///< Cancel shows, and Escape and the close box reject
    };
    /// A combination of PageFlag values.
    Q_DECLARE_FLAGS(PageFlags, PageFlag)
    Q_FLAG(PageFlags)

    /// How the wizard behaves; QWizard's options of the same names, with
    /// QWizard's values.
    enum WizardOption {
        /// Back cleans up no page, and a page is initialised only the first
        /// time it is entered: the pages derive nothing from each other.
        IndependentPages = 0x1,
        /// Enter presses nothing: neither Next nor Finish is the default button.
        NoDefaultButton = 0x8,
        /// No Back on the start page. Back never shows there anyway (there is
        /// nothing to return to); the option is kept for QWizard's users.
        NoBackButtonOnStartPage = 0x10,
        /// No Back on the last page (where Next does not show).
        NoBackButtonOnLastPage = 0x20,
        /// No Cancel on any page; Escape and the close box do nothing then.
        NoCancelButton = 0x200,
        /// Cancel stands before Back, whatever order the style gives.
        CancelButtonOnLeft = 0x400,
        /// The Help button shows (the same as setHelpButtonVisible(true)).
        HaveHelpButton = 0x800,
        /// Help stands at the end of the row instead of at its start (where
        /// it stands on Windows anyway).
        HelpButtonOnRight = 0x1000,
        /// No Cancel on the last page (where Next does not show).
        NoCancelButtonOnLastPage = 0x10000,
        /// The step list shows, beside the pages on their leading side: one
        /// entry per step, done, current, skipped or ahead; a done step is
        /// gone back to by a click on it, or by Enter or Space. Not in
        /// QWizard.
        HaveStepList = 0x100000
    };
    Q_ENUM(WizardOption)
    /// A combination of WizardOption values.
    Q_DECLARE_FLAGS(WizardOptions, WizardOption)
    Q_FLAG(WizardOptions)

    /// An empty wizard; a parent makes it open centred over that window.
    /// @p flags are the window's flags, as for QDialog.
    explicit Wizard(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Wizard() override;

    /// Adds @p page, named @p alias, at @p step (0 or more); the wizard takes
    /// ownership and returns true. The first page added is the one shown
    /// first. An alias already used, an empty alias, lastPage(), a null
    /// page, one already added or a negative step is refused with a
    /// warning: false, and the page stays the caller's. A page deleted, or
    /// taken back with setParent(), leaves the wizard; when it was on show,
    /// the page before it in the history shows.
    /// \code
    /// auto *address = new AddressPage;
    /// if (!wizard.addPage(address, QStringLiteral("address"), 1))
    ///     delete address; // refused: the page is still ours
    /// \endcode
    bool addPage(QWidget *page, const QString &alias, int step);
    /// Adds @p page at the step after the last page added's (0 for the
    /// first page): one step per page.
    bool addPage(QWidget *page, const QString &alias);
    /// Adds @p page named by its objectName(), as uic and QUiLoader add
    /// the pages of a wizard designed in Qt Designer: at the step of a
    /// WizardPage (WizardPage::step()), or of a plain widget's dynamic
    /// property "step", where it has one; else at the step after the last
    /// page added's. A page without an object name is refused, as addPage()
    /// refuses.
    Q_INVOKABLE bool addPage(QWidget *page);
    /// Puts @p page in the place of the page named @p alias (or adds it,
    /// when there is none, as addPage() without a step does): the same
    /// alias, step, place in the order and in the history, and
    /// appropriateness. What was set for
    /// the old page (texts, flags, validator, fields) goes with it: it is
    /// deleted. When it was on show, @p page shows, initialised as a page
    /// entered going forward. Refused, with false and a warning, as
    /// addPage() refuses.
    /// \code
    /// wizard.setPage(QStringLiteral("summary"), new DetailedSummaryPage);
    /// \endcode
    bool setPage(const QString &alias, QWidget *page);
    /// The page named @p alias; nullptr when there is none.
    QWidget *page(const QString &alias) const;
    /// The pages' aliases, in the order they were added.
    QStringList pageAliases() const;
    /// The aliases of the pages added at @p step, in the order they were added.
    QStringList pageAliases(int step) const;
    QString pageAlias(const QWidget *page) const; ///< @p page's alias; empty when it is not a page here.
    int pageStep(const QWidget *page) const; ///< @p page's step; -1 when it is not a page here.
    /// The steps the pages have, each once, in ascending order: the step
    /// list's entries.
    QList<int> steps() const;
    /// The title the step list shows for @p step; an empty one goes back
    /// to the default (stepTitle()).
    void setStepTitle(int step, const QString &title);
    /// @p step's title: what setStepTitle() set, else the title of its page
    /// on the history or of the page Next leads to now, else that of the
    /// first page added at @p step that has one, else "Step 1", "Step 2" ...
    /// by its place among steps().
    QString stepTitle(int step) const;

    /// Removes the page named @p alias and deletes it, with its fields. The
    /// current page is left first, as Back leaves it (or, when it is the
    /// only page of the history, for the start page). Removed while one of
    /// its fields tells of a change (by the route asked then), the page
    /// leaves at once and is deleted later (QObject::deleteLater()): its
    /// editor is still in its signal.
    void removePage(const QString &alias);

    /// The page shown first: @p alias, instead of the first page added.
    void setStartPage(const QString &alias);
    /// The alias of the page shown first; the first page added unless
    /// setStartPage() named another.
    QString startPage() const;

    /// The title shown in bold above the description while @p page is
    /// current (WizardPage::setTitle() for a WizardPage).
    void setPageTitle(QWidget *page, const QString &title);
    QString pageTitle(const QWidget *page) const; ///< What setPageTitle() set.
    /// The text the banner shows while @p page is current
    /// (WizardPage::setSubTitle() for a WizardPage); none when empty.
    void setPageDescription(QWidget *page, const QString &text);
    QString pageDescription(const QWidget *page) const; ///< What setPageDescription() set.
    /// Decides @p page's buttons from @p flags instead of from its place.
    void setPageFlags(QWidget *page, PageFlags flags);
    PageFlags pageFlags(const QWidget *page) const; ///< What setPageFlags() set; none by default.
    bool hasPageFlags(const QWidget *page) const; ///< Whether setPageFlags() decides @p page's buttons.
    void clearPageFlags(QWidget *page); ///< @p page's buttons follow from its place again.
    /// While the current page is not complete, Next and Finish are disabled.
    void setPageComplete(QWidget *page, bool complete);
    /// Whether Next and Finish are enabled on @p page: setPageComplete() did
    /// not say otherwise, and the page's isComplete() (a WizardPage) or its
    /// mandatory fields (any other page) agree. Pages are complete by default.
    bool isPageComplete(const QWidget *page) const;
    /// Makes @p page a commit page: its Next button reads "Commit", and once
    /// the person has gone on from it, Back no longer returns to it or to any
    /// page before it (WizardPage::setCommitPage() for a WizardPage).
    void setCommitPage(QWidget *page, bool commitPage);
    bool isCommitPage(const QWidget *page) const; ///< What setCommitPage() set.
    /// Runs @p check on Next and Finish (validateCurrentPage()); when it
    /// returns false the wizard stays on the page, and the focus where it is
    /// on the page (the field Enter was pressed in, or the one @p check
    /// focused); a focus left on a button goes to the page's first field.
    /// An empty function removes the check.
    void setPageValidator(QWidget *page, std::function<bool()> check);
    /// Whether @p page is appropriate (KAssistantDialog's word): a page that
    /// is not is passed over where Next follows the order the pages were
    /// added in (neither the route nor the page names the next one). A jump
    /// to it, or a route that names it, still goes there. Pages are
    /// appropriate by default.
    /// \code
    /// wizard.setAppropriate(wizard.page(QStringLiteral("proxy")), useProxy->isChecked());
    /// \endcode
    void setAppropriate(QWidget *page, bool appropriate);
    bool isAppropriate(const QWidget *page) const; ///< What setAppropriate() set; false for no page here.
    /// Sets the route (QWizard's nextId(), for the whole wizard): given the
    /// current page's alias, it returns the alias of the page that follows.
    /// An empty string leaves the choice to the page's own
    /// WizardPage::nextPage(), then to the next appropriate page added after
    /// the current one (none when it is the last added); lastPage() says
    /// that the current page is the last, whatever was added after it.
    ///
    /// On Next (a click, Enter, or next()) the page is validated, then the
    /// route is asked once, and Next goes where that answer says, so it may
    /// read anything, the state a validator just set included. It is also
    /// asked when a page is entered going forward, when the page's
    /// completeness changes and when a registered field changes, to show
    /// Next or Finish; never on Back. It may add the page it names.
    /// \code
    /// wizard.setRoute([&](const QString &from) {
    ///     if (from == QLatin1String("kind"))
    ///         return company->isChecked() ? QStringLiteral("company") : QStringLiteral("person");
    ///     return QString(); // the page added next
    /// });
    /// \endcode
    void setRoute(std::function<QString(const QString &currentAlias)> route);
    /// What a route returns to say that the current page is the last one
    /// (QWizard's -1): Finish shows, even where pages were added after it.
    /// No page may have this alias.
    static QString lastPage();

    /// Registers the field @p name, held by @p widget (which lies on one of
    /// the pages), in @p property and announced by @p changedSignal (a
    /// signal's name or SIGNAL(...)). Without them, the editor's usual ones
    /// are taken: text for line and text edits, currentIndex for combo
    /// boxes, checked for buttons, value for spin boxes and sliders, date,
    /// time or dateTime for their edits, currentRow for list widgets, or
    /// what setDefaultProperty() gave. A name ending in '*' is mandatory: the
    /// page is incomplete until the field's value differs from the one it
    /// had when registered (and a QLineEdit has acceptable input); the field
    /// is known by its name without the '*'. A taken name, or a widget on
    /// no page, is refused with a warning.
    void registerField(const QString &name, QWidget *widget, const char *property = nullptr,
                       const char *changedSignal = nullptr);
    /// The value of the field @p name; invalid, with a warning, when there is none.
    QVariant field(const QString &name) const;
    /// Writes @p value into the field @p name, as the person would.
    void setField(const QString &name, const QVariant &value);
    /// The property and change signal registerField() takes by default for
    /// widgets of the class @p className and the classes derived from it.
    void setDefaultProperty(const char *className, const char *property, const char *changedSignal);

    /// Goes to the page named @p alias: one in the history is returned to,
    /// cleaning up each page left on the way (never before a commit page
    /// that was passed); any other is gone to forward, once the current
    /// page validates, and joins the history.
    void setCurrentPage(const QString &alias);
    QWidget *currentPage() const; ///< The page on show; nullptr before the wizard starts.
    QString currentAlias() const; ///< Its alias; empty before the wizard starts.
    int currentStep() const; ///< Its step; -1 before the wizard starts.
    /// The history: the pages visited on the way to the current one, first
    /// page first, current page last. Going back removes the page left.
    QStringList visitedAliases() const;
    bool hasVisitedPage(const QString &alias) const; ///< Whether @p alias is in the history.

    QAbstractButton *button(Button which) const; ///< The button of role @p which.
    /// Replaces @p which's text; an empty text goes back to the translated default.
    void setButtonText(Button which, const QString &text);
    /// @p which's wizard-wide text: what setButtonText() set, else the
    /// translated default, as QWizard::buttonText() answers. A page's own
    /// text, or "Commit" on a commit page, may show instead: what shows now
    /// is button(which)->text().
    QString buttonText(Button which) const;
    /// @p which's text while @p page is on show; an empty text goes back to
    /// the wizard-wide one (WizardPage::setButtonText() for a WizardPage).
    void setButtonText(QWidget *page, Button which, const QString &text);
    /// What setButtonText(page, ...) set for @p page; empty when nothing.
    QString buttonText(const QWidget *page, Button which) const;
    /// Shows the Help button (hidden by default); the same as the option
    /// HaveHelpButton.
    void setHelpButtonVisible(bool visible);
    bool isHelpButtonVisible() const; ///< Whether the Help button shows.

    /// Sets or clears @p option.
    /// \code
    /// wizard.setOption(Wizard::NoCancelButtonOnLastPage);
    /// \endcode
    void setOption(WizardOption option, bool on = true);
    bool testOption(WizardOption option) const; ///< Whether @p option is set.
    void setOptions(WizardOptions options); ///< Sets every option at once.
    WizardOptions options() const; ///< The options set; none by default.
    /// Whether the current page shows @p which (Help: whether it was asked for).
    bool isButtonShown(Button which) const;

    /// The framework's bar, in the button row, hidden by default.
    ProgressBar *progressBar() const;
    /// The picture along the top, behind the page's description.
    void setBannerPicture(const QIcon &picture);
    /// Adds @p button at the start of the row, after Help and the action
    /// buttons added before it; the wizard takes ownership. What it does is
    /// up to its own signals; it shows on every page unless you hide it.
    void addActionButton(QAbstractButton *button);
    /// The buttons addActionButton() added, first to last (those deleted since left out).
    QList<QAbstractButton *> actionButtons() const;

    QSize sizeHint() const override; ///< Room for the largest page's size hint.

public Q_SLOTS:
    /// Back to the page before in the history; does nothing on the first.
    void back();
    /// Validates the current page (validateCurrentPage()), asks the route,
    /// then goes where it says (see setRoute()); where the route leads to no
    /// page (the last page) it stays, as QWizard::next() does. Does nothing
    /// while the page is not complete.
    void next();
    /// Cleans up every page of the history, last first, and shows the start
    /// page again.
    void restart();

Q_SIGNALS:
    /// The wizard shows another page: @p alias at @p step.
    void currentPageChanged(const QString &alias, int step);
    /// The Help button was clicked.
    void helpRequested();
    /// A page named @p alias was added.
    void pageAdded(const QString &alias);
    /// The page named @p alias was removed (or deleted, or taken away).
    void pageRemoved(const QString &alias);
    /// startPage() changed.
    void startPageChanged(const QString &alias);
    /// options() changed.
    void optionsChanged(WizardFramework::Wizard::WizardOptions options);
    /// isHelpButtonVisible() changed.
    void helpButtonVisibleChanged(bool visible);

public:
    /// Decides whether the person may leave the current page by Next or
    /// Finish (QWizard's validateCurrentPage()). The default runs the
    /// page's validator (setPageValidator()), then WizardPage::validatePage()
    /// for a WizardPage; false from either keeps the wizard on the page.
    /// \code
    /// bool MyWizard::validateCurrentPage()
    /// {
    ///     return Wizard::validateCurrentPage() && quotaLeft() > 0;
    /// }
    /// \endcode
    virtual bool validateCurrentPage();

protected:
    /// Called each time the page @p alias is entered going forward (the
    /// start, Next, a jump forward), before it shows. The default calls
    /// WizardPage::initializePage() for a WizardPage.
    virtual void initializePage(const QString &alias);
    /// Called when the page @p alias is left by Back or dropped from the
    /// history by a jump back, restart() or removePage(). The default calls
    /// WizardPage::cleanupPage() for a WizardPage and puts any other page's
    /// fields back to the values they had when registered.
    virtual void cleanupPage(const QString &alias);

    void setVisible(bool visible) override; ///< Starts at the first page when nothing shows yet.
    void keyPressEvent(QKeyEvent *event) override; ///< Escape rejects only while Cancel shows.
    void closeEvent(QCloseEvent *event) override; ///< The close box rejects only while Cancel shows.
    void changeEvent(QEvent *event) override; ///< Retranslates the texts on a language change; follows the style.

private:
    struct WIZARDFRAMEWORK_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Wizard::PageFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(Wizard::WizardOptions)

} // namespace WizardFramework
