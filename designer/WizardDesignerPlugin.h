// SPDX-License-Identifier: MIT
// The framework's widgets in Qt Designer's widget box: Wizard and
// WizardPage (containers), ProgressBar and ImageView, in the group
// "WizardFramework".
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QObject>

#include <functional>

namespace WizardFramework::Designer {

// One widget of the box, described by data: the classes differ only in
// their texts, their icon and how an instance is made.
class WidgetDescription : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    struct Data {
        QString name; // the class, with its namespace
        QString includeFile;
        QString icon; // a resource
        QString toolTip;
        QString whatsThis;
        QString domXml;
        bool container = false;
        std::function<QWidget *(QWidget *parent)> create;
    };
    WidgetDescription(Data data, QObject *parent);

    QString name() const override { return m_data.name; }
    QString group() const override { return QStringLiteral("WizardFramework"); }
    QString toolTip() const override { return m_data.toolTip; }
    QString whatsThis() const override { return m_data.whatsThis; }
    QString includeFile() const override { return m_data.includeFile; }
    QIcon icon() const override { return QIcon(m_data.icon); }
    bool isContainer() const override { return m_data.container; }
    QString domXml() const override { return m_data.domXml; }
    QWidget *createWidget(QWidget *parent) override { return m_data.create(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *core) override;

private:
    Data m_data;
    bool m_initialized = false;
};

class WizardDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit WizardDesignerPlugin(QObject *parent = nullptr);
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_widgets; }

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

} // namespace WizardFramework::Designer
