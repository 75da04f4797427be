// SPDX-License-Identifier: MIT
// The plugin in Qt Designer's own form editor (its components library, as
// the designer program makes it): a form holding a Wizard is read through
// the plugin and the container extension, and written back with its pages
// in the wizard's order, after Designer moved or added some.
#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerContainerExtension>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerWidgetFactoryInterface>
#include <QtDesigner/QExtensionManager>

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;

namespace {

// The names of the widgets directly inside the form's top widget, in the
// order the form lists them.
QStringList pagesOf(const QString &ui)
{
    QStringList out;
    QXmlStreamReader r(ui);
    int depth = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement && r.name() == QLatin1String("widget")) {
            if (++depth == 2)
                out << r.attributes().value(QLatin1String("name")).toString();
        } else if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("widget")) {
            --depth;
        }
    }
    return r.hasError() ? QStringList{QStringLiteral("malformed")} : out;
}

} // namespace

class tst_DesignerEditor : public QObject {
    Q_OBJECT

    QDesignerFormEditorInterface *core = nullptr;
    QDesignerFormWindowInterface *form = nullptr;

    Wizard *load(const QString &ui)
    {
        form = core->formWindowManager()->createFormWindow();
        form->setContents(ui);
        return qobject_cast<Wizard *>(form->mainContainer());
    }
    QDesignerContainerExtension *container(Wizard *w)
    {
        return qt_extension<QDesignerContainerExtension *>(core->extensionManager(), w);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Designer looks for plugins in the "designer" folders of the
        // library paths: the build tree's holds this one alone.
        QCoreApplication::addLibraryPath(QDir(QStringLiteral(WIZARD_DESIGNER_PLUGIN_DIR)).absoluteFilePath(
            QStringLiteral("..")));
        QDesignerComponents::initializeResources();
        core = QDesignerComponents::createFormEditor(this);
        QDesignerComponents::initializePlugins(core);
        new QDesignerIntegration(core, core);
        QVERIFY(core->widgetFactory());
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    // A form made from the widget box's Wizard: the two pages its XML
    // brings, added through the extension.
    void aFormOfTheWidgetBoxsWizard()
    {
        QDesignerCustomWidgetInterface *box = nullptr;
        QPluginLoader loader(QDir(QStringLiteral(WIZARD_DESIGNER_PLUGIN_DIR))
                                 .absoluteFilePath(QStringLiteral("wizardframework_designer.so")));
        QVERIFY2(loader.instance(), qPrintable(loader.errorString())); // the instance Designer loaded
        if (auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance()))
            for (QDesignerCustomWidgetInterface *w : collection->customWidgets())
                if (w->name() == QLatin1String("WizardFramework::Wizard"))
                    box = w;
        QVERIFY(box);
        QVERIFY(box->isInitialized());
        Wizard *w = load(box->domXml());
        QVERIFY(w);
        QCOMPARE(w->pageAliases(), (QStringList{QStringLiteral("wizardPage1"), QStringLiteral("wizardPage2")}));
        QDesignerContainerExtension *c = container(w);
        QVERIFY(c);
        QCOMPARE(c->count(), 2);
        QCOMPARE(pagesOf(form->contents()), w->pageAliases());
    }

    // A designed form, read and written back as it was.
    void aDesignedForm()
    {
        QFile file(QStringLiteral(DESIGNED_WIZARD_UI));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Wizard *w = load(QString::fromUtf8(file.readAll()));
        QVERIFY(w);
        QCOMPARE(w->pageAliases(), (QStringList{QStringLiteral("name"), QStringLiteral("confirm"),
                                                QStringLiteral("done")}));
        QCOMPARE(w->steps(), (QList<int>{0, 2, 3}));
        QDesignerContainerExtension *c = container(w);
        QVERIFY(c);
        QCOMPARE(c->count(), 3);
        QCOMPARE(pagesOf(form->contents()), w->pageAliases());
    }

    // Designer's edits of the pages, as its commands make them through the
    // extension, and the form it writes: the pages in the new order.
    void editsAreWrittenInTheWizardsOrder_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("the last page moved first") << "move 2 0" << QStringList{"done", "name", "confirm"};
        QTest::newRow("the first page moved last") << "move 0 2" << QStringList{"confirm", "done", "name"};
        QTest::newRow("a page inserted second") << "insert 1" << QStringList{"name", "added", "confirm", "done"};
        QTest::newRow("the middle page removed") << "remove 1" << QStringList{"name", "done"};
    }
    void editsAreWrittenInTheWizardsOrder()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, pages);
        QFile file(QStringLiteral(DESIGNED_WIZARD_UI));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Wizard *w = load(QString::fromUtf8(file.readAll()));
        QVERIFY(w);
        QDesignerContainerExtension *c = container(w);
        QVERIFY(c);
        const QStringList args = edit.split(QLatin1Char(' '));
        if (args[0] == QLatin1String("move")) {
            QWidget *page = c->widget(args[1].toInt());
            c->remove(args[1].toInt());
            c->insertWidget(args[2].toInt(), page);
        } else if (args[0] == QLatin1String("insert")) {
            QWidget *page = core->widgetFactory()->createWidget(QStringLiteral("WizardFramework::WizardPage"), w);
            QVERIFY(qobject_cast<WizardPage *>(page));
            page->setObjectName(QStringLiteral("added"));
            c->insertWidget(args[1].toInt(), page);
            form->manageWidget(page);
        } else {
            QWidget *page = c->widget(args[1].toInt());
            c->remove(args[1].toInt());
            form->unmanageWidget(page);
            page->hide();
        }
        QCOMPARE(w->pageAliases(), pages);
        QCOMPARE(pagesOf(form->contents()), pages);
    }
};

QTEST_MAIN(tst_DesignerEditor)
#include "tst_designer_editor.moc"
