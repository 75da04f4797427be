// SPDX-License-Identifier: MIT
// The fields of a WizardFramework::Wizard (not installed): which widget
// property holds each named value, which signal says it changed, and
// whether a page's mandatory fields are filled.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace WizardFramework {

/// The property that holds an editor's value and the signal that announces
/// a change of it.
struct FieldEditor {
    QByteArray property;
    QByteArray changedSignal; // a signal's name, or its signature
};

/// What WizardPage::registerField() was asked before the page joined a
/// wizard; the wizard registers it when the page is added.
struct PendingField {
    QString name;
    QPointer<QWidget> widget;
    QByteArray property;
    QByteArray changedSignal;
};

/// The named values of one wizard. A name ending in '*' is mandatory, and
/// the field is known by the name without it. A mandatory field is filled
/// when its value differs from the one it had when registered and, for a
/// QLineEdit, its input is acceptable (QWizard's rule).
class WizardFields : public QObject {
    Q_OBJECT
public:
    struct Field {
        QString name; // without the '*'
        bool mandatory = false;
        QPointer<QWidget> widget;
        QPointer<QWidget> page;
        QByteArray property;
        QVariant initial;
        QString requiredNote; // the accessible description the wizard gave a mandatory field
    };

    explicit WizardFields(QObject *parent = nullptr);

    /// The default property and change signal for @p object's class: the
    /// ones set with setDefaultProperty() first, then the usual editors';
    /// empty when none applies.
    FieldEditor editorFor(const QObject *object) const;
    /// The built-in table alone, most derived classes first.
    static FieldEditor builtInEditorFor(const QObject *object);
    /// Adds (or, with an empty property, replaces) the default for the class
    /// named @p className and the classes derived from it.
    void setDefaultProperty(const char *className, const char *property, const char *changedSignal);

    /// Registers @p name on @p page. Returns false, with a warning naming
    /// @p function, when the name is taken or empty, the widget is null or
    /// its property or signal is unknown.
    bool add(const QString &name, QWidget *widget, QWidget *page, const char *property, const char *changedSignal,
             const char *function);
    bool contains(const QString &name) const;
    const Field *find(const QString &name) const;
    /// The field's current value; invalid, with a warning, when unknown.
    QVariant value(const QString &name, const char *function) const;
    /// Writes the field's value; false, with a warning, when unknown.
    bool setValue(const QString &name, const QVariant &value, const char *function);
    /// Whether every mandatory field registered on @p page is filled.
    bool mandatoryFilled(const QWidget *page) const;
    bool hasMandatory(const QWidget *page) const;
    /// The fields registered on @p page, in the order registered.
    std::vector<const Field *> fieldsOn(const QWidget *page) const;
    /// Forgets the fields registered on @p page.
    void removePage(const QWidget *page);
    /// Gives each mandatory field, in the current language, the accessible
    /// description that says it is required (Qt has no state for that),
    /// unless the application gave the field a description of its own.
    void describeRequired();
    const std::vector<Field> &fields() const { return m_fields; }

    static bool isFilled(const Field &field);

Q_SIGNALS:
    /// A field of @p page changed its value.
    void fieldChanged(QWidget *page);

private Q_SLOTS:
    void onChanged();

private:
    void onDestroyed(QObject *widget);
    Field *findField(const QString &name);
    void reindex();
    void index(std::size_t i);

    std::vector<Field> m_fields;
    // Where each field is in m_fields, by name, by page, and (the first
    // field it holds) by widget: a wizard may have thousands of fields,
    // and a keystroke in one must not walk them all. Rebuilt when fields
    // go, which is rare; the keys are compared, never dereferenced.
    QHash<QString, std::size_t> m_byName;
    QHash<const QWidget *, std::vector<std::size_t>> m_byPage;
    QHash<const QObject *, std::size_t> m_byWidget;
    std::vector<std::pair<QByteArray, FieldEditor>> m_defaults; // by class name, set by the application
};

} // namespace WizardFramework
