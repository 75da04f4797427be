// SPDX-License-Identifier: MIT
// Sections: texts and flags - hooks - fields
#include <WizardFramework/WizardPage.h>

#include "WizardLogging_p.h"
#include "WizardPage_p.h"


namespace WizardFramework {

namespace {

// Guards the index into Private::buttonTexts, so both button text methods call it before they
// touch the array. A value outside BackButton to HelpButton is logged under the caller's name.
bool validButton(Wizard::Button which, const char *function)
{
    if (which >= Wizard::BackButton && which <= Wizard::HelpButton)
        return true;
    qCWarning(lcWizard, "WizardPage::%s: %d is not a button of the wizard", function, int(which));
    return false;
}
} // namespace

WizardPage::WizardPage(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
}

// Defaulted here and not in the class, because deleting d needs the complete Private type.
WizardPage::~WizardPage() = default;

// ---------------------------------------------------------------- texts and flags

void WizardPage::setTitle(const QString &title)
{
    // An unchanged text returns before notify(), which spares the wizard a needless refresh; the
    // other text and flag setters do the same.
    if (title == d->title)
        return;
    d->title = title;
    d->notify();
}

QString WizardPage::title() const
{
    return d->title;
}

void WizardPage::setSubTitle(const QString &subTitle)
{
    if (subTitle == d->subTitle)
        return;
    d->subTitle = subTitle;
    d->notify();
}

QString WizardPage::subTitle() const
{
    return d->subTitle;
}

void WizardPage::setCommitPage(bool commitPage)
{
    if (commitPage == d->commit)
        return;
    d->commit = commitPage;
    d->notify();
}

bool WizardPage::isCommitPage() const
{
    return d->commit;
}

void WizardPage::setFinalPage(bool finalPage)
{
    if (finalPage == d->final)
        return;
    d->final = finalPage;
    d->notify();
}

void WizardPage::setStep(int step)
{
    // A free page also accepts -1, the initial value, which withdraws an earlier request. Once
    // d->wizard is set the lowest step is 0, so -1 is refused there, while -2 is refused in both
    // cases.
    if (step < (d->wizard ? 0 : -1)) {
        qCWarning(lcWizard, "WizardPage::setStep: the step is negative (%d)", step);
        return;
    }
    d->step = step;
    if (d->moved) {
        const auto call = d->moved; // a copy: the wizard may drop the page
        call(step);
    }
}

int WizardPage::step() const
{
    // d->step answers only while the page is in no wizard; after that the wizard's own record
    // counts.
    return d->wizard ? d->wizard->pageStep(this) : d->step;
}

// The explicit flag wins even outside a wizard. Otherwise only the current page can be final, and
// not while Next is shown beside Finish.
bool WizardPage::isFinalPage() const
{
    if (d->final)
        return true;
    // The wizard decided the buttons when the page was entered; asking it
    // again would run the route once more.
    const Wizard *w = d->wizard;
    return w && w->currentPage() == this && w->isButtonShown(Wizard::FinishButton)
        && !w->isButtonShown(Wizard::NextButton);
}

void WizardPage::setButtonText(Wizard::Button which, const QString &text)
{
    // The order matters: the array is indexed only after the check has passed.
    if (!validButton(which, "setButtonText") || d->buttonTexts[which] == text)
        return;
    d->buttonTexts[which] = text;
    d->notify();
}

QString WizardPage::buttonText(Wizard::Button which) const
{
    if (!validButton(which, "buttonText"))
        return QString();
    // An empty text means none of the page's own, so setting one brings the wizard's text back.
    if (!d->buttonTexts[which].isEmpty())
        return d->buttonTexts[which];
    return d->wizard ? d->wizard->buttonText(which) : QString();
}

// ---------------------------------------------------------------- hooks

void WizardPage::initializePage()
{
}

void WizardPage::cleanupPage()
{
    // QWizardPage's default: the page's fields go back to their first values.
    if (!d->fields)
        return;
    // Copied out before the first write, so a slot that changes the registered fields cannot
    // disturb the loop over them. The QPointer turns null if a widget is deleted meanwhile.
    std::vector<std::pair<QPointer<QWidget>, std::pair<QByteArray, QVariant>>> reset;
    for (const WizardFields::Field *f : d->fields->fieldsOn(this))
        if (f->widget)
            reset.push_back({f->widget, {f->property, f->initial}});
    // Each write may run the application's slots; only what is still there
    // is written.
    for (const auto &[widget, value] : reset)
        if (widget)
            widget->setProperty(value.first.constData(), value.second);
}

bool WizardPage::isComplete() const
{
    if (d->fields)
        return d->fields->mandatoryFilled(this);
    // Not in a wizard yet: the fields waiting to join decide alone.
    return true;
}

bool WizardPage::validatePage()
{
    return true;
}

QString WizardPage::nextPage() const
{
    return QString();
}

// ---------------------------------------------------------------- fields

void WizardPage::registerField(const QString &name, QWidget *widget, const char *property, const char *changedSignal)
{
    // In a wizard the registry takes the field at once; before that it waits in pending.
    if (d->fields) {
        d->fields->add(name, widget, this, property, changedSignal, "WizardPage::registerField");
        return;
    }
    // In QWizardPage's convention a trailing star marks a mandatory field, so a lone star leaves
    // no name.
    if (name.isEmpty() || name == QLatin1String("*") || !widget) {
        qCWarning(lcWizard, "WizardPage::registerField: a field needs a name and a widget");
        return;
    }
    // QByteArray copies the characters, so the caller's strings need not outlive this call; a null
    // pointer is kept as an empty array.
    d->pending.push_back({name, widget, property ? QByteArray(property) : QByteArray(),
                          changedSignal ? QByteArray(changedSignal) : QByteArray()});
}

QVariant WizardPage::field(const QString &name) const
{
    // Fields still in pending cannot be read: the result is an invalid QVariant.
    if (!d->fields) {
        qCWarning(lcWizard, "WizardPage::field: the page is in no wizard yet");
        return QVariant();
    }
    return d->fields->value(name, "WizardPage::field");
}

void WizardPage::setField(const QString &name, const QVariant &value)
{
    // The value is dropped, not queued for later as registerField() does with a field.
    if (!d->fields) {
        qCWarning(lcWizard, "WizardPage::setField: the page is in no wizard yet");
        return;
    }
    d->fields->setValue(name, value, "WizardPage::setField");
}

Wizard *WizardPage::wizard() const
{
    return d->wizard;
}

} // namespace WizardFramework
