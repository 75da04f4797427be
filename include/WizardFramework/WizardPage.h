// SPDX-License-Identifier: MIT
/// @file
/// WizardFramework::WizardPage, a page of WizardFramework::Wizard with
/// QWizardPage's hooks. Include it as <WizardFramework/WizardPage>.
#pragma once

#include <WizardFramework/Wizard.h>

#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace WizardFramework {

/// A page of a Wizard that takes part in the navigation, as a QWizardPage
/// does in a QWizard.
/// \headerfile WizardPage.h <WizardFramework/WizardPage>
///
/// Any widget can be a page of a Wizard; deriving from WizardPage adds the
/// hooks the wizard calls as the person moves: initializePage() each time
/// the page is entered going forward, cleanupPage() when it is left by Back
/// or dropped from the history, isComplete() whenever completeChanged() is
/// emitted, validatePage() on Next and Finish. Fields registered with a name
/// ending in '*' are mandatory: the page is complete only when all of them
/// are filled, and the wizard follows that as the person types.
///
/// The page's title and subtitle show in the wizard's banner (the subtitle
/// is what Wizard::setPageDescription() sets for a plain page); a commit
/// page reads "Commit" on its Next button and cannot be returned to once
/// passed; button texts can be given for this page alone.
///
/// Fields registered before the page is added to a wizard wait, and join
/// the wizard's fields when it is added.
class WIZARDFRAMEWORK_EXPORT WizardPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString subTitle READ subTitle WRITE setSubTitle)
    Q_PROPERTY(bool commitPage READ isCommitPage WRITE setCommitPage)
    Q_PROPERTY(bool finalPage READ isFinalPage WRITE setFinalPage)
    Q_PROPERTY(int step READ step WRITE setStep)
public:
    /// A page in no wizard yet; Wizard::addPage() makes it one of its pages.
    explicit WizardPage(QWidget *parent = nullptr);
    ~WizardPage() override;

    /// The title, shown in bold above the subtitle in the banner.
    void setTitle(const QString &title);
    QString title() const; ///< What setTitle() set; empty by default.
    /// The subtitle, the banner's description while the page is on show.
    void setSubTitle(const QString &subTitle);
    QString subTitle() const; ///< What setSubTitle() set; empty by default.

    /// A commit page: its Next button reads "Commit", and once the person
    /// has gone past it, Back no longer returns to it or to any page before.
    void setCommitPage(bool commitPage);
    bool isCommitPage() const; ///< What setCommitPage() set; false by default.
    /// A final page shows Finish even where a page follows it.
    void setFinalPage(bool finalPage);
    /// True when setFinalPage(true) was called or, while the page is on
    /// show, when the wizard shows Finish for it.
    bool isFinalPage() const;

    /// The step the page stands at. Before it joins a wizard, the step
    /// Wizard::addPage(QWidget *) adds it at: -1, the default, is the step
    /// after the last page added's. In a wizard, the step it has there
    /// (Wizard::pageStep()), which this moves it to; a negative one is
    /// refused there with a warning.
    void setStep(int step);
    int step() const; ///< See setStep().

    /// The text of @p which while this page is on show; an empty text goes
    /// back to the wizard's text for that button.
    void setButtonText(Wizard::Button which, const QString &text);
    /// The text @p which has on this page: its own, else the wizard's.
    QString buttonText(Wizard::Button which) const;

    /// Called each time the page is entered going forward: at the start, by
    /// Next and by a jump forward (Wizard::setCurrentPage()). Fills the page
    /// from what earlier pages hold. Does nothing by default.
    virtual void initializePage();
    /// Called when the page is left by Back, or dropped from the history by
    /// a jump back or Wizard::restart(). By default it puts the page's
    /// fields back to the values they had when they were registered.
    virtual void cleanupPage();
    /// Whether Next and Finish are enabled. By default, whether every
    /// mandatory field registered on this page is filled. Emit
    /// completeChanged() when the answer may have changed.
    virtual bool isComplete() const;
    /// Called on Next and Finish; returning false keeps the wizard on the
    /// page. True by default.
    virtual bool validatePage();
    /// The page's own route (QWizardPage's nextId()): the alias of the page
    /// that follows this one, asked where the wizard's route (see
    /// Wizard::setRoute()) gives no answer for it. Empty, by default, leaves
    /// it to the next appropriate page added; Wizard::lastPage() makes this
    /// page the last.
    /// \code
    /// QString PaymentPage::nextPage() const
    /// {
    ///     return invoice->isChecked() ? QStringLiteral("billing") : QString();
    /// }
    /// \endcode
    virtual QString nextPage() const;

    /// Registers the field @p name, held by @p widget's @p property and
    /// announced by @p changedSignal (a signal's name, or SIGNAL(...)).
    /// Without a property, the editor's usual one is taken (see
    /// Wizard::registerField()). A name ending in '*' is mandatory; the
    /// field is then known by the name without it. Before the page is added
    /// to a wizard, the field waits and is registered when it is added.
    void registerField(const QString &name, QWidget *widget, const char *property = nullptr,
                       const char *changedSignal = nullptr);
    /// The value of the wizard's field @p name (any page's); invalid while
    /// the page is in no wizard.
    QVariant field(const QString &name) const;
    /// Sets the wizard's field @p name to @p value.
    void setField(const QString &name, const QVariant &value);
    /// The wizard the page belongs to; nullptr before it is added.
    Wizard *wizard() const;

Q_SIGNALS:
    /// isComplete() may answer otherwise now; the wizard asks again.
    void completeChanged();

private:
    friend class Wizard;
    struct WIZARDFRAMEWORK_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

} // namespace WizardFramework
