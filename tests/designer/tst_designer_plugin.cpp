// SPDX-License-Identifier: MIT
// The framework's Qt Designer plugin, loaded from the build tree as Designer
// loads it: the widgets it offers and how Designer places and makes them,
// and the wizard's pages edited through its container extension.
#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QtDesigner/QDesignerContainerExtension>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

#include <QDir>
#include <QPluginLoader>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;

namespace {

// What a .ui fragment holds: the classes and names of its widgets, first
// the top one, then its children; and the add-page methods it declares.
struct Dom {
    QStringList widgets; // "class name"
    QStringList addPageMethods; // "class method"
    // Stays false until readDom() has reached the end without a parser error.
    bool wellFormed = false;
};

// Reads the XML in one pass, looking at start elements alone, so the widgets come out in document
// order with a parent before its children. An add-page method is paired with the last class
// element read before it: class WizardFramework::Wizard followed by addpagemethod addPage gives
// "WizardFramework::Wizard addPage".
Dom readDom(const QString &xml)
{
    Dom dom;
    QXmlStreamReader r(xml);
    QString customClass;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("widget"))
            dom.widgets << r.attributes().value(QLatin1String("class")).toString() + QLatin1Char(' ')
                    + r.attributes().value(QLatin1String("name")).toString();
        else if (r.name() == QLatin1String("class"))
            customClass = r.readElementText();
        else if (r.name() == QLatin1String("addpagemethod"))
            dom.addPageMethods << customClass + QLatin1Char(' ') + r.readElementText();
    }
    // Asked after the loop, since atEnd() is true after a parse error as well as at a proper end.
    // What was read before the error stays in the lists.
    dom.wellFormed = !r.hasError();
    return dom;
}

// Designer's core, as much of it as the plugin needs: the extension
// manager its initialize() registers the container extension with.
class Core : public QDesignerFormEditorInterface {
public:
    // The manager is a child of the core and goes with it. It has to exist before a plugin's
    // initialize() is given the core.
    Core() { setExtensionManager(new QExtensionManager(this)); }
};

} // namespace

class tst_DesignerPlugin : public QObject {
    Q_OBJECT

    QPluginLoader loader;
    // Keyed by the class name each interface reports. initTestCase() fills it once and the tests
    // look their widgets up here; the interfaces are the plugin's and are not deleted here.
    QHash<QString, QDesignerCustomWidgetInterface *> widgets;
    Core core;

    // Asks the extension manager the way Designer does; null when no registered factory serves the
    // wizard.
    QDesignerContainerExtension *container(Wizard &w)
    {
        return qt_extension<QDesignerContainerExtension *>(core.extensionManager(), &w);
    }
    // A wizard made as Designer makes it, with pages a, b, c.
    std::unique_ptr<Wizard> designed(QWidget *form)
    {
        // With a form given, the wizard is both the form's child and owned by this pointer.
        // Callers must therefore declare the form first: the wizard is then destroyed before it
        // and leaves its child list, where the other order would delete it twice.
        std::unique_ptr<Wizard> w(qobject_cast<Wizard *>(widgets.value(QStringLiteral("WizardFramework::Wizard"))
                                                             ->createWidget(form)));
        if (!w)
            return nullptr;
        for (const char *name : {"a", "b", "c"}) {
            auto *page = new WizardPage;
            // Named before it is added, since addPage() is given no alias and the wizard takes the
            // object name for it.
            page->setObjectName(QLatin1String(name));
            w->addPage(page);
        }
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QDir dir(QStringLiteral(WIZARD_DESIGNER_PLUGIN_DIR));
        const QStringList files = dir.entryList(QDir::Files);
        // The first file found is loaded as the plugin, so the directory must hold exactly one.
        QCOMPARE(files.size(), 1);
        loader.setFileName(dir.filePath(files.first()));
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
        QVERIFY(collection);
        for (QDesignerCustomWidgetInterface *w : collection->customWidgets()) {
            // A second widget of the same name would silently replace the first in the hash.
            QVERIFY(!widgets.contains(w->name()));
            widgets.insert(w->name(), w);
            QVERIFY(!w->isInitialized());
            // Registers the container extension with the core's manager, which container() relies
            // on later. The core must outlast this call, so it is a member and not a local.
            w->initialize(&core);
            QVERIFY(w->isInitialized());
        }
    }

    void widgetBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("container");
        QTest::addColumn<QStringList>("dom"); // the widgets of its XML
        // A wizard dropped on a form brings two pages with it, hence three widgets in its XML; the
        // other rows have one each.
        QTest::newRow("Wizard") << "WizardFramework::Wizard" << "<WizardFramework/Wizard>" << true
                                << QStringList{"WizardFramework::Wizard wizard",
                                               "WizardFramework::WizardPage wizardPage1",
                                               "WizardFramework::WizardPage wizardPage2"};
        QTest::newRow("WizardPage") << "WizardFramework::WizardPage" << "<WizardFramework/WizardPage>" << true
                                    << QStringList{"WizardFramework::WizardPage wizardPage"};
        QTest::newRow("ProgressBar") << "WizardFramework::ProgressBar" << "<WizardFramework/ProgressBar>" << false
                                     << QStringList{"WizardFramework::ProgressBar progressBar"};
        QTest::newRow("ImageView") << "WizardFramework::ImageView" << "<WizardFramework/ImageView>" << false
                                   << QStringList{"WizardFramework::ImageView imageView"};
    }
    void widgetBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, include);
        // Within this function the name hides the container() helper.
        QFETCH(bool, container);
        QFETCH(QStringList, dom);
        QDesignerCustomWidgetInterface *w = widgets.value(name);
        QVERIFY(w);
        QCOMPARE(w->includeFile(), include);
        QCOMPARE(w->group(), QStringLiteral("WizardFramework"));
        QCOMPARE(w->isContainer(), container);
        QVERIFY(!w->toolTip().isEmpty());
        QVERIFY(!w->whatsThis().isEmpty());
        QVERIFY(!w->icon().isNull());
        QVERIFY(!w->icon().pixmap(22).isNull());
        const Dom read = readDom(w->domXml());
        QVERIFY(read.wellFormed);
        // Order counts here: the wizard comes first, then its pages as they stand in the XML.
        QCOMPARE(read.widgets, dom);
        // uic and QUiLoader add a wizard's pages by the method it declares.
        QCOMPARE(read.addPageMethods, name == QLatin1String("WizardFramework::Wizard")
                     ? QStringList{QStringLiteral("WizardFramework::Wizard addPage")}
                     : QStringList());
        // Made in a form, of its class, and no window of its own there.
        QWidget form;
        // The form owns the widget and deletes it at the end of the test, so this pointer only
        // watches it.
        QPointer<QWidget> made = w->createWidget(&form);
        QVERIFY(made);
        QCOMPARE(made->metaObject()->className(), name.toLatin1());
        // Having a parent doesn't prove this: a widget with a window flag, as dialogs have, stays
        // a window of its own even as a child.
        QVERIFY(!made->isWindow());
        QCOMPARE(made->parentWidget(), &form);
    }

    // What Designer's property editor shows and writes, on widgets the
    // plugin made: each property designable, written and read back.
    void designableProperties_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        const QString wizard = QStringLiteral("WizardFramework::Wizard");
        const QString page = QStringLiteral("WizardFramework::WizardPage");
        const QString bar = QStringLiteral("WizardFramework::ProgressBar");
        // Wrapped as the flags type itself, so that the value compares equal to what the property
        // reads back.
        QTest::newRow("Wizard options") << wizard << QByteArray("options")
                                        << QVariant::fromValue(Wizard::WizardOptions(Wizard::HaveStepList
                                                                                     | Wizard::NoCancelButton));
        QTest::newRow("Wizard startPage") << wizard << QByteArray("startPage") << QVariant(QStringLiteral("b"));
        QTest::newRow("Wizard helpButtonVisible") << wizard << QByteArray("helpButtonVisible") << QVariant(true);
        QTest::newRow("WizardPage title") << page << QByteArray("title") << QVariant(QStringLiteral("Address"));
        QTest::newRow("WizardPage subTitle") << page << QByteArray("subTitle") << QVariant(QStringLiteral("Where"));
        QTest::newRow("WizardPage commitPage") << page << QByteArray("commitPage") << QVariant(true);
        QTest::newRow("WizardPage finalPage") << page << QByteArray("finalPage") << QVariant(true);
        QTest::newRow("WizardPage step") << page << QByteArray("step") << QVariant(4);
        QTest::newRow("ProgressBar minimum") << bar << QByteArray("minimum") << QVariant(10);
        QTest::newRow("ProgressBar maximum") << bar << QByteArray("maximum") << QVariant(40);
        // Each row works on a new widget, so the maximum of 40 from the row above doesn't limit
        // this 70.
        QTest::newRow("ProgressBar value") << bar << QByteArray("value") << QVariant(70);
    }
    void designableProperties()
    {
        QFETCH(QString, widget);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QWidget form;
        const std::unique_ptr<Wizard> wizard = designed(&form); // pages a, b, c for startPage
        QVERIFY(wizard);
        // Declared after the form, so it is destroyed first and the form doesn't delete the widget
        // again. It stays empty in the Wizard rows, where the target is the wizard from
        // designed().
        std::unique_ptr<QWidget> made;
        QWidget *target = wizard.get();
        if (widget != QLatin1String("WizardFramework::Wizard")) {
            made.reset(widgets.value(widget)->createWidget(&form));
            target = made.get();
        }
        QVERIFY(target);
        const QMetaObject *mo = target->metaObject();
        // An unknown name gives index -1 and so an invalid property, which the next check reports
        // by name.
        const QMetaProperty p = mo->property(mo->indexOfProperty(property));
        QVERIFY2(p.isValid(), property);
        QVERIFY(p.isDesignable());
        QVERIFY(p.isWritable());
        // The value must differ from the default, or reading it back would prove nothing about the
        // write. A new row needs a value chosen with this in mind.
        QVERIFY(p.read(target) != value);
        QVERIFY(p.write(target, value));
        QCOMPARE(p.read(target), value);
    }

    void addPageIsInvokable()
    {
        QWidget form;
        QDesignerCustomWidgetInterface *w = widgets.value(QStringLiteral("WizardFramework::Wizard"));
        // Made without a parent this time, so the pointer is its sole owner.
        std::unique_ptr<Wizard> wizard(qobject_cast<Wizard *>(w->createWidget(nullptr)));
        QVERIFY(wizard);
        const Dom read = readDom(w->domXml());
        auto *page = new WizardPage(&form);
        page->setObjectName(QStringLiteral("wizardPage1"));
        bool added = false;
        // Calls the method by the name the plugin's XML declares: "WizardFramework::Wizard
        // addPage" is cut at the space and part 1, addPage, is invoked. Arguments are matched by
        // type name, so the page goes as QWidget *, not WizardPage *. The call returns whether
        // such a method was found and run; added is the method's own answer.
        QVERIFY(QMetaObject::invokeMethod(wizard.get(), read.addPageMethods.value(0).section(QLatin1Char(' '), 1)
                                                             .toLatin1(),
                                          Q_RETURN_ARG(bool, added), Q_ARG(QWidget *, page)));
        QVERIFY(added);
        QCOMPARE(wizard->page(QStringLiteral("wizardPage1")), page);
    }

    void containerHasNothingForOtherWidgets()
    {
        WizardPage page;
        // A WizardPage counts as a container in the widget box, yet it gets no page extension:
        // that is for the wizard.
        QVERIFY(!qt_extension<QDesignerContainerExtension *>(core.extensionManager(), &page));
    }

    // Designer's edits through the extension, the wizard's pages following:
    // the order, then the page on show.
    void containerEdits_data()
    {
        // A small command: a verb, then an index, a page name or, for move, the index from and the
        // index to. The pages column is the alias order expected afterwards, starting from a, b,
        // c.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("add") << "add" << QStringList{"a", "b", "c", "n"};
        QTest::newRow("insert first") << "insert 0" << QStringList{"n", "a", "b", "c"};
        QTest::newRow("insert between") << "insert 1" << QStringList{"a", "n", "b", "c"};
        // An index equal to the count, 3, is allowed and appends.
        QTest::newRow("insert at the end") << "insert 3" << QStringList{"a", "b", "c", "n"};
        QTest::newRow("remove the first") << "remove 0" << QStringList{"b", "c"};
        QTest::newRow("remove the last") << "remove 2" << QStringList{"a", "b"};
        QTest::newRow("move the last first") << "move 2 0" << QStringList{"c", "a", "b"};
        // The target index counts after the removal: taking a out leaves b, c, and inserting at 2
        // puts it at their end.
        QTest::newRow("move the first last") << "move 0 2" << QStringList{"b", "c", "a"};
        QTest::newRow("add a page without a name") << "add unnamed" << QStringList{"a", "b", "c", "wizardPage4"};
        // Aliases must be unique, so a page named b is renamed just as one without a name is; as
        // the fourth page it becomes wizardPage4 in both rows.
        QTest::newRow("add a page of a name in use") << "add b" << QStringList{"a", "b", "c", "wizardPage4"};
    }
    void containerEdits()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, pages);
        QWidget form;
        const std::unique_ptr<Wizard> w = designed(&form);
        QVERIFY(w);
        QDesignerContainerExtension *c = container(*w);
        QVERIFY(c);
        QCOMPARE(c->count(), 3);
        QVERIFY(c->canAddWidget());
        QVERIFY(c->canRemove(2));
        // Valid indexes run from 0 to count - 1, here 0 to 2.
        QVERIFY(!c->canRemove(3));
        const QStringList args = edit.split(QLatin1Char(' '));
        QPointer<QWidget> removed;
        if (args[0] == QLatin1String("add") || args[0] == QLatin1String("insert")) {
            auto *n = new WizardPage;
            // The word after add is a name, while after insert it is an index. So "add b" names
            // the page b, "add unnamed" leaves the name empty, and plain "add" or "insert 1" names
            // it n.
            n->setObjectName(args.size() > 1 && args[0] == QLatin1String("add")
                                 ? (args[1] == QLatin1String("unnamed") ? QString() : args[1])
                                 : QStringLiteral("n"));
            if (args[0] == QLatin1String("add"))
                c->addWidget(n);
            else
                c->insertWidget(args[1].toInt(), n);
        } else if (args[0] == QLatin1String("remove")) {
            // Fetched before the removal, after which the index means another page or none. The
            // QPointer would turn null if remove() deleted the page.
            removed = c->widget(args[1].toInt());
            c->remove(args[1].toInt());
        } else { // move: Designer removes the page and inserts it again
            QWidget *page = c->widget(args[1].toInt());
            c->remove(args[1].toInt());
            c->insertWidget(args[2].toInt(), page);
        }
        QCOMPARE(w->pageAliases(), pages);
        QCOMPARE(c->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            // The extension and the wizard must agree on the widget at each place, and its object
            // name must equal its alias, so a name given on adding is written to the page too.
            QCOMPARE(c->widget(i), w->page(pages[i]));
            QCOMPARE(c->widget(i)->objectName(), pages[i]);
        }
        // One past the last index gives null.
        QVERIFY(!c->widget(pages.size()));
        // A removed page stays, for Designer's undo, out of the wizard's pages.
        if (!edit.startsWith(QLatin1String("remove")))
            return;
        QVERIFY(removed);
        QCOMPARE(w->pageAlias(removed), QString());
        // The wizard stays its parent, so the removed page is still owned and is deleted with it
        // unless put back.
        QCOMPARE(removed->parentWidget(), w.get());
        // Putting it back at the index it came from restores the first order: "remove 0" leaves b,
        // c, and a inserted at 0 gives a, b, c.
        c->insertWidget(args[1].toInt(), removed); // undone
        QCOMPARE(w->pageAliases(), (QStringList{"a", "b", "c"}));
    }

    void containerShowsThePageAsked_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("the last") << 2;
        QTest::newRow("the middle") << 1;
        QTest::newRow("the first") << 0;
    }
    void containerShowsThePageAsked()
    {
        QFETCH(int, index);
        // Shown in any order, the pages make no history to complain of.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Wizard")));
        QWidget form;
        const std::unique_ptr<Wizard> w = designed(&form);
        QDesignerContainerExtension *c = container(*w);
        QVERIFY(c);
        QCOMPARE(c->currentIndex(), 0); // not started: the first page is the one that shows
        // The wizard is a child of the form and is shown with it, which starts it on its first
        // page, as the alias check below confirms.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(w->currentAlias(), QStringLiteral("a"));
        // Going to the last page first makes the rows differ: index 2 asks for the page already on
        // show, while 1 and 0 go backwards.
        c->setCurrentIndex(2);
        c->setCurrentIndex(index);
        QCOMPARE(c->currentIndex(), index);
        QCOMPARE(w->currentPage(), c->widget(index));
        // The index alone could change without the view following, so the page itself must be
        // visible.
        QVERIFY(c->widget(index)->isVisible());
        c->setCurrentIndex(7); // no such page: nothing changes
        QCOMPARE(c->currentIndex(), index);
    }
};

// Makes the application object before the test object, then runs initTestCase() ahead of the other
// slots, which need the widgets it collects.
QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designer_plugin.moc"
