// SPDX-License-Identifier: MIT
#include "WizardDesignerPlugin.h"

#include "WizardContainerExtension.h"

#include <WizardFramework/ImageView>
#include <WizardFramework/ProgressBar>
#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace WizardFramework::Designer {

namespace {

// A form's widget: Designer makes the wizard inside its form window, so it
// must not be a window of its own there (a Wizard is a QDialog).
Wizard *makeWizard(QWidget *parent)
{
    auto *wizard = new Wizard(parent);
    // The flags can only be replaced after construction. Without a parent the wizard keeps its
    // dialog flags and stays a window.
    if (parent)
        wizard->setWindowFlags(Qt::Widget); // QDialog makes itself a window whatever flags it is given
    return wizard;
}

// uic and QUiLoader add the pages by calling addPage(QWidget *), which
// takes the alias from the page's object name.
const char wizardXml[] = R"(<ui language="c++">
 <widget class="WizardFramework::Wizard" name="wizard">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>520</width>
    <height>400</height>
   </rect>
  </property>
  <widget class="WizardFramework::WizardPage" name="wizardPage1"/>
  <widget class="WizardFramework::WizardPage" name="wizardPage2"/>
 </widget>
 <customwidgets>
  <customwidget>
   <class>WizardFramework::Wizard</class>
   <extends>QDialog</extends>
   <addpagemethod>addPage</addpagemethod>
  </customwidget>
 </customwidgets>
</ui>
)";

// Makes the XML for a widget that needs no preset geometry or child pages. For example,
// "ImageView" and "imageView" give the class WizardFramework::ImageView with the object name
// imageView. Both markers are filled by one arg() call, so a percent sign in the first text is not
// taken for a marker.
QString simpleXml(const char *className, const char *name)
{
    return QStringLiteral("<ui language=\"c++\">\n <widget class=\"WizardFramework::%1\" name=\"%2\"/>\n</ui>\n")
        .arg(QLatin1String(className), QLatin1String(name));
}

} // namespace

// Holds its own Data, moved from the by-value parameter, so it does not depend on the caller's
// table afterwards.
WidgetDescription::WidgetDescription(Data data, QObject *parent)
    : QObject(parent)
    , m_data(std::move(data))
{
}

// Does its work on the first call only. The name test matters as well as the container flag:
// WizardPage is a container too, but the extension serves Wizard objects alone.
void WidgetDescription::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    // Set whatever follows, so isInitialized() turns true for widgets that register nothing, and
    // also when core is null.
    m_initialized = true;
    // The wizard's pages as Designer's container pages: Designer adds,
    // inserts, removes and shows them through the extension.
    if (m_data.container && m_data.name == QLatin1String("WizardFramework::Wizard") && core) {
        // The manager is also the factory's parent, so the factory is deleted with it. The
        // interface id must be the one createExtension() compares against, or no extension is
        // made.
        if (QExtensionManager *manager = core->extensionManager())
            manager->registerExtensions(new WizardContainerExtensionFactory(manager),
                                        Q_TYPEID(QDesignerContainerExtension));
    }
}

// Turns each row of one table into a WidgetDescription, and customWidgets() hands out the
// resulting list in row order. Offering another widget takes one more row.
WizardDesignerPlugin::WizardDesignerPlugin(QObject *parent)
    : QObject(parent)
{
    using Data = WidgetDescription::Data;
    // Rows are filled by position, so they must follow the member order of Data; the bool before
    // each lambda is the container flag.
    const Data all[] = {
        {QStringLiteral("WizardFramework::Wizard"), QStringLiteral("<WizardFramework/Wizard>"),
         QStringLiteral(":/wizardframework/designer/wizard.svg"), tr("A multi-page wizard dialog"),
         tr("A wizard whose pages are any widgets, added with an alias (the page's object name) and a step; "
            "the pages follow one another by the route, the pages' own choice, or the order they were added in."),
         QString::fromUtf8(wizardXml), true, [](QWidget *parent) -> QWidget * { return makeWizard(parent); }},
        {QStringLiteral("WizardFramework::WizardPage"), QStringLiteral("<WizardFramework/WizardPage>"),
         QStringLiteral(":/wizardframework/designer/wizardpage.svg"), tr("A page of a wizard"),
         tr("A page of a WizardFramework::Wizard with a title, a subtitle, a step and the hooks of the "
            "navigation; its object name is its alias in the wizard."),
         simpleXml("WizardPage", "wizardPage"), true,
         [](QWidget *parent) -> QWidget * { return new WizardPage(parent); }},
        {QStringLiteral("WizardFramework::ProgressBar"), QStringLiteral("<WizardFramework/ProgressBar>"),
         QStringLiteral(":/wizardframework/designer/progressbar.svg"), tr("The wizard's progress bar"),
         tr("A progress bar with a range and a value, drawn by the style or as blocks."),
         simpleXml("ProgressBar", "progressBar"), false,
         [](QWidget *parent) -> QWidget * { return new ProgressBar(parent); }},
        {QStringLiteral("WizardFramework::ImageView"), QStringLiteral("<WizardFramework/ImageView>"),
         QStringLiteral(":/wizardframework/designer/imageview.svg"), tr("A picture"),
         tr("Shows a picture, stretched to its size or at its own, at the screen's pixel ratio."), simpleXml("ImageView", "imageView"), false,
         [](QWidget *parent) -> QWidget * { return new ImageView(parent); }},
    };
    // Each description copies its row, since the table ends with this constructor. The plugin owns
    // the descriptions as their parent; the list only points to them.
    for (const Data &data : all)
        m_widgets << new WidgetDescription(data, this);
}

} // namespace WizardFramework::Designer
