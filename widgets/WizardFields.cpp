// SPDX-License-Identifier: MIT
// Sections: the editors' table - registering - values - completeness
#include "WizardFields_p.h"
#include "WizardLogging_p.h"

#include <WizardFramework/Wizard.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

#include <algorithm>

namespace WizardFramework {

namespace {

// ---------------------------------------------------------------- the editors' table

struct BuiltIn {
    const QMetaObject *type;
    const char *property;
    const char *changedSignal;
};

// The property a person edits and the signal that says so, most derived
// classes first: a QDateEdit is also a QDateTimeEdit, but its value is the
// date alone. The text edits hold plain text, as a wizard field wants.
const BuiltIn kBuiltIn[] = {
    {&QLineEdit::staticMetaObject, "text", "textChanged"},
    {&QTextEdit::staticMetaObject, "plainText", "textChanged"},
    {&QPlainTextEdit::staticMetaObject, "plainText", "textChanged"},
    {&QComboBox::staticMetaObject, "currentIndex", "currentIndexChanged"},
    {&QAbstractButton::staticMetaObject, "checked", "toggled"},
    {&QSpinBox::staticMetaObject, "value", "valueChanged"},
    {&QDoubleSpinBox::staticMetaObject, "value", "valueChanged"},
    {&QDateEdit::staticMetaObject, "date", "dateChanged"},
    {&QTimeEdit::staticMetaObject, "time", "timeChanged"},
    {&QDateTimeEdit::staticMetaObject, "dateTime", "dateTimeChanged"},
    {&QAbstractSlider::staticMetaObject, "value", "valueChanged"},
    {&QListWidget::staticMetaObject, "currentRow", "currentRowChanged"},
};

// The signal named by @p spec: a signature ("textChanged(QString)"), the
// form SIGNAL() gives ("2textChanged(QString)"), or a bare name, which
// takes the first signal of that name.
QMetaMethod findSignal(const QMetaObject *mo, QByteArray spec)
{
    if (spec.startsWith('2'))
        spec.remove(0, 1);
    if (spec.contains('(')) {
        const int i = mo->indexOfSignal(QMetaObject::normalizedSignature(spec.constData()).constData());
        return i < 0 ? QMetaMethod() : mo->method(i);
    }
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == spec)
            return m;
    }
    return QMetaMethod();
}

} // namespace

WizardFields::WizardFields(QObject *parent)
    : QObject(parent)
{
}

FieldEditor WizardFields::builtInEditorFor(const QObject *object)
{
    if (object)
        for (const BuiltIn &b : kBuiltIn)
            if (object->metaObject()->inherits(b.type))
                return {b.property, b.changedSignal};
    return {};
}

FieldEditor WizardFields::editorFor(const QObject *object) const
{
    if (!object)
        return {};
    // The application's own entries, most recently set first, for the class
    // or any of its bases, before the built-in ones.
    for (auto it = m_defaults.rbegin(); it != m_defaults.rend(); ++it)
        if (object->inherits(it->first.constData()))
            return it->second;
    return builtInEditorFor(object);
}

void WizardFields::setDefaultProperty(const char *className, const char *property, const char *changedSignal)
{
    if (!className || !*className) {
        qCWarning(lcWizard, "Wizard::setDefaultProperty: a class name is needed");
        return;
    }
    const QByteArray name(className);
    std::erase_if(m_defaults, [&](const auto &entry) { return entry.first == name; });
    if (property && *property)
        m_defaults.emplace_back(name, FieldEditor{property, changedSignal ? changedSignal : ""});
}

// ---------------------------------------------------------------- registering

bool WizardFields::add(const QString &spec, QWidget *widget, QWidget *page, const char *property,
                       const char *changedSignal, const char *function)
{
    const bool mandatory = spec.endsWith(QLatin1Char('*'));
    const QString name = mandatory ? spec.chopped(1) : spec;
    if (name.isEmpty() || !widget) {
        qCWarning(lcWizard, "%s: a field needs a name and a widget", function);
        return false;
    }
    if (contains(name)) {
        qCWarning(lcWizard, "%s: a field named \"%s\" exists already", function, qPrintable(name));
        return false;
    }
    const FieldEditor editor = editorFor(widget);
    const QByteArray prop = property && *property ? QByteArray(property) : editor.property;
    if (prop.isEmpty() || widget->metaObject()->indexOfProperty(prop.constData()) < 0) {
        qCWarning(lcWizard, "%s: \"%s\" has no property \"%s\" to hold field \"%s\"", function,
                  widget->metaObject()->className(), prop.constData(), qPrintable(name));
        return false;
    }
    // A field without a change signal is still read and written; it just
    // cannot make its page complete by itself.
    const QByteArray signal = changedSignal && *changedSignal
        ? QByteArray(changedSignal)
        : ((property && *property) && editor.property != prop ? QByteArray() : editor.changedSignal);
    QMetaMethod notify;
    if (!signal.isEmpty()) {
        notify = findSignal(widget->metaObject(), signal);
        if (!notify.isValid()) {
            qCWarning(lcWizard, "%s: \"%s\" has no signal \"%s\" for field \"%s\"", function,
                      widget->metaObject()->className(), signal.constData(), qPrintable(name));
            return false;
        }
    }

    Field f;
    f.name = name;
    f.mandatory = mandatory;
    f.widget = widget;
    f.page = page;
    f.property = prop;
    f.initial = widget->property(prop.constData());
    m_fields.push_back(std::move(f));
    index(m_fields.size() - 1);
    if (mandatory)
        describeRequired();
    if (notify.isValid()) {
        static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("onChanged()"));
        connect(widget, notify, this, slot, Qt::UniqueConnection);
    }
    connect(widget, &QObject::destroyed, this, &WizardFields::onDestroyed, Qt::UniqueConnection);
    return true;
}

bool WizardFields::contains(const QString &name) const
{
    return find(name) != nullptr;
}

const WizardFields::Field *WizardFields::find(const QString &name) const
{
    const auto it = m_byName.constFind(name);
    return it == m_byName.cend() ? nullptr : &m_fields[*it];
}

WizardFields::Field *WizardFields::findField(const QString &name)
{
    const auto it = m_byName.constFind(name);
    return it == m_byName.cend() ? nullptr : &m_fields[*it];
}

void WizardFields::index(std::size_t i)
{
    const Field &f = m_fields[i];
    m_byName.insert(f.name, i);
    m_byPage[f.page.data()].push_back(i);
    if (!m_byWidget.contains(f.widget.data()))
        m_byWidget.insert(f.widget.data(), i);
}

void WizardFields::reindex()
{
    m_byName.clear();
    m_byPage.clear();
    m_byWidget.clear();
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        index(i);
}

std::vector<const WizardFields::Field *> WizardFields::fieldsOn(const QWidget *page) const
{
    std::vector<const Field *> out;
    const auto it = m_byPage.constFind(page);
    if (it != m_byPage.cend())
        for (std::size_t i : *it)
            out.push_back(&m_fields[i]);
    return out;
}

void WizardFields::removePage(const QWidget *page)
{
    for (const Field &f : m_fields)
        if (f.page == page && f.widget) {
            f.widget->disconnect(this);
            // Out of the wizard, nothing is required of it.
            if (!f.requiredNote.isEmpty() && f.widget->accessibleDescription() == f.requiredNote)
                f.widget->setAccessibleDescription(QString());
        }
    if (std::erase_if(m_fields, [page](const Field &f) { return f.page == page || !f.page; }))
        reindex();
}

void WizardFields::describeRequired()
{
    //: What screen readers add to a field that must be filled in before Next.
    const QString note = Wizard::tr("Required", "accessible description of a mandatory field");
    for (Field &f : m_fields) {
        if (!f.mandatory || !f.widget)
            continue;
        const QString now = f.widget->accessibleDescription();
        if (now.isEmpty() || now == f.requiredNote) {
            f.requiredNote = note;
            if (now != note)
                f.widget->setAccessibleDescription(note);
        }
    }
}

// ---------------------------------------------------------------- values

QVariant WizardFields::value(const QString &name, const char *function) const
{
    const Field *f = find(name);
    if (!f || !f->widget) {
        qCWarning(lcWizard, "%s: there is no field named \"%s\"", function, qPrintable(name));
        return QVariant();
    }
    return f->widget->property(f->property.constData());
}

bool WizardFields::setValue(const QString &name, const QVariant &value, const char *function)
{
    const Field *f = find(name);
    if (!f || !f->widget) {
        qCWarning(lcWizard, "%s: there is no field named \"%s\"", function, qPrintable(name));
        return false;
    }
    // The widget's own change signal tells the page, as a person's edit does.
    // The name is copied: the write runs the application's slots, which may
    // add or remove fields.
    const QByteArray property = f->property;
    return f->widget->setProperty(property.constData(), value);
}

// ---------------------------------------------------------------- completeness

bool WizardFields::isFilled(const Field &f)
{
    if (!f.widget)
        return false;
    if (f.widget->property(f.property.constData()) == f.initial)
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(f.widget.data()))
        return edit->hasAcceptableInput();
    return true;
}

bool WizardFields::mandatoryFilled(const QWidget *page) const
{
    for (const Field *f : fieldsOn(page))
        if (f->mandatory && !isFilled(*f))
            return false;
    return true;
}

bool WizardFields::hasMandatory(const QWidget *page) const
{
    const std::vector<const Field *> on = fieldsOn(page);
    return std::any_of(on.cbegin(), on.cend(), [](const Field *f) { return f->mandatory; });
}

void WizardFields::onChanged()
{
    // One edit can change several fields of one widget; the page is told
    // for the first, which re-reads them all.
    const QObject *widget = sender();
    QPointer<QWidget> page;
    if (const auto it = m_byWidget.constFind(widget); it != m_byWidget.cend() && m_fields[*it].widget == widget)
        page = m_fields[*it].page;
    if (page)
        Q_EMIT fieldChanged(page);
}

void WizardFields::onDestroyed(QObject *widget)
{
    // The QPointer is already null by now; forget the fields it held.
    if (std::erase_if(m_fields, [widget](const Field &f) { return f.widget.isNull() || f.widget == widget; }))
        reindex();
}

} // namespace WizardFramework
