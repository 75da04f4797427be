// SPDX-License-Identifier: MIT
/// @file
/// WizardFramework::Wizard, the wizard as a Qt dialog: any widget as a page,
/// buttons held by role, branching with a history, completeness and
/// validation, translatable texts. Include it as <WizardFramework/Wizard>.
#pragma once

#include <WizardFramework/ProgressBar.h>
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
/// the framework's own layer), added with an alias and an optional level and
/// owned by the wizard. Which page follows which is decided as the person
/// goes: the route set with setNextPage() names the next page, or leaves it
/// to the page added after the current one, so a branch needs no ids
/// decided in advance and its pages can even be added by the route itself.
/// back() returns along the history and forgets the page it leaves.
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
/// bar first, then Back, Next or Finish, Cancel on Windows and KDE, or
/// Cancel, Back, Next or Finish on GNOME and macOS. They keep their places
/// from page to page. The window stays within the screen's free area; a page
/// that needs more scrolls. As with any QDialog, the window is placed once,
/// over its parent, before it first shows, and the window manager owns it
/// after; it has no size grip unless setSizeGripEnabled() asks for one.
class WIZARDFRAMEWORK_EXPORT Wizard : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString currentAlias READ currentAlias NOTIFY currentPageChanged)
    Q_PROPERTY(bool helpButtonVisible READ isHelpButtonVisible WRITE setHelpButtonVisible)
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
        Initial = 0x1,   ///< the first page: Back hides even when Returnable is set
        Middle = 0x2,    ///< a page in the middle (Next shows unless Final is set)
        Final = 0x4,     ///< the last page: Finish shows, Next hides
        Returnable = 0x8, ///< Back shows (unless Initial is set)
        Cancelable = 0x10 ///< Cancel shows, and Escape and the close box reject
    };
    /// A combination of PageFlag values.
    Q_DECLARE_FLAGS(PageFlags, PageFlag)
    Q_FLAG(PageFlags)

    /// An empty wizard; a parent makes it open centred over that window.
    explicit Wizard(QWidget *parent = nullptr);
    ~Wizard() override;

    /// Adds @p page, named @p alias, at @p level; the wizard takes ownership.
    /// The first page added is the one shown first. An alias already used,
    /// an empty alias, lastPage() or a null page is refused with a warning.
    /// A page deleted, or taken back with setParent(), leaves the wizard;
    /// when it was on show, the page before it in the history shows.
    void addPage(QWidget *page, const QString &alias, int level = 0);
    /// The page named @p alias; nullptr when there is none.
    QWidget *page(const QString &alias) const;
    /// The pages' aliases, in the order they were added.
    QStringList pageAliases() const;
    /// The aliases of the pages added at @p level, in the order they were added.
    QStringList pageAliases(int level) const;
    QString pageAlias(const QWidget *page) const; ///< @p page's alias; empty when it is not a page here.
    int pageLevel(const QWidget *page) const; ///< @p page's level; -1 when it is not a page here.

    /// Removes the page named @p alias and deletes it, with its fields. The
    /// current page is left first, as Back leaves it (or, when it is the
    /// only page of the history, for the start page).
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
    /// Runs @p check on Next and Finish; when it returns false the wizard
    /// stays on the page. An empty function removes the check.
    void setPageValidator(QWidget *page, std::function<bool()> check);
    /// Sets the route: given the current page's alias, it returns the alias
    /// of the page that follows; an empty string means the page added after
    /// the current one (none when it is the last added), and lastPage()
    /// that the current page is the last, whatever was added after it.
    ///
    /// The route is asked once per decision: when a page is entered going
    /// forward (to decide between Next and Finish), when its completeness
    /// changes, and on Next only when there is no answer for the page (it
    /// was entered by Back, or has flags) or a value on the page changed
    /// since (the user property of one of its widgets: a line edit's text,
    /// a button's check, a combo box's index, ...). Never on Back. Keep it
    /// cheap and free of side effects; it may add the page it names.
    void setNextPage(std::function<QString(const QString &currentAlias)> route);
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
    int currentLevel() const; ///< Its level; -1 before the wizard starts.
    /// The history: the pages visited on the way to the current one, first
    /// page first, current page last. Going back removes the page left.
    QStringList visitedAliases() const;
    bool hasVisitedPage(const QString &alias) const; ///< Whether @p alias is in the history.

    QAbstractButton *button(Button which) const; ///< The button of role @p which.
    /// Replaces @p which's text; an empty text goes back to the translated default.
    void setButtonText(Button which, const QString &text);
    QString buttonText(Button which) const; ///< @p which's current text.
    /// @p which's text while @p page is on show; an empty text goes back to
    /// the wizard-wide one (WizardPage::setButtonText() for a WizardPage).
    void setButtonText(QWidget *page, Button which, const QString &text);
    /// What setButtonText(page, ...) set for @p page; empty when nothing.
    QString buttonText(const QWidget *page, Button which) const;
    void setHelpButtonVisible(bool visible); ///< Shows the Help button (hidden by default).
    bool isHelpButtonVisible() const; ///< Whether the Help button shows.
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
    /// Validates the current page, then goes to the next one (see
    /// setNextPage()); does nothing on the last page or while the page is
    /// not complete.
    void next();
    /// Cleans up every page of the history, last first, and shows the start
    /// page again.
    void restart();

Q_SIGNALS:
    /// The wizard shows another page: @p alias at @p level.
    void currentPageChanged(const QString &alias, int level);
    /// The Help button was clicked.
    void helpRequested();
    /// A page named @p alias was added.
    void pageAdded(const QString &alias);
    /// The page named @p alias was removed (or deleted, or taken away).
    void pageRemoved(const QString &alias);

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
    void resizeEvent(QResizeEvent *event) override; ///< QDialog's (kept for the binary interface).

private:
    struct WIZARDFRAMEWORK_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Wizard::PageFlags)

} // namespace WizardFramework
