// SPDX-License-Identifier: MIT
// Qt Designer's view of a Wizard as a container: its pages, in the order
// they were added, are the container's widgets.
#pragma once

#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QExtensionFactory>

#include <QObject>
#include <QPointer>

namespace WizardFramework {
class Wizard;
}

namespace WizardFramework::Designer {

class WizardContainerExtension : public QObject, public QDesignerContainerExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)
public:
    WizardContainerExtension(Wizard *wizard, QObject *parent);

    int count() const override;
    QWidget *widget(int index) const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    bool canAddWidget() const override;
    void addWidget(QWidget *widget) override;
    void insertWidget(int index, QWidget *widget) override;
    bool canRemove(int index) const override;
    void remove(int index) override;

private:
    QPointer<Wizard> m_wizard; // the extension lives as long as Designer keeps it
};

class WizardContainerExtensionFactory : public QExtensionFactory {
    Q_OBJECT
public:
    explicit WizardContainerExtensionFactory(QExtensionManager *parent = nullptr);

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};

} // namespace WizardFramework::Designer
