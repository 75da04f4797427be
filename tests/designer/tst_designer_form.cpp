// SPDX-License-Identifier: MIT
// A wizard designed in Qt Designer: the same .ui file compiled by uic and
// loaded by QUiLoader (with the framework's Designer plugin) builds the same
// wizard, its pages added by their object names at their steps.
#include "ui_designedwizard.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QUiLoader>

#include <functional>
#include <memory>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;

// Makes the function type known to QVariant, so QTest can carry it as a data column. The macro
// belongs at global scope, outside the unnamed namespace, so the type is spelled out here and not
// through the Build alias declared below.
Q_DECLARE_METATYPE(std::function<std::unique_ptr<Wizard>()>)

namespace {

using Build = std::function<std::unique_ptr<Wizard>()>;

std::unique_ptr<Wizard> byUic()
{
    // setupUi() fills a wizard that already exists. The ui object holds just pointers to the
    // widgets, which belong to the wizard's object tree, so it may go out of scope on return.
    auto wizard = std::make_unique<Wizard>();
    Ui::DesignedWizard ui;
    ui.setupUi(wizard.get());
    return wizard;
}

std::unique_ptr<Wizard> byLoader()
{
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(WIZARD_DESIGNER_PLUGIN_DIR));
    QFile file(QStringLiteral(DESIGNED_WIZARD_UI));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // The loaded widget has no parent, so this pointer owns it; a widget of the wrong class is
    // deleted on the early return below.
    std::unique_ptr<QWidget> made(loader.load(&file));
    // A cast of null gives null, so this one check covers both a failed load and a widget of
    // another class.
    if (!qobject_cast<Wizard *>(made.get())) {
        qWarning("QUiLoader made %s: %s", made ? made->metaObject()->className() : "nothing",
                 qPrintable(loader.errorString()));
        return nullptr;
    }
    // The cast above has proved the class, so static_cast is enough; release() hands the widget
    // over without deleting it.
    return std::unique_ptr<Wizard>(static_cast<Wizard *>(made.release()));
}

} // namespace

class tst_DesignerForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsTheDesignedWizard_data()
    {
        QTest::addColumn<Build>("build");
        // The explicit Build matters: a bare byUic would stream as a function pointer, which
        // doesn't match the column's type.
        QTest::newRow("uic") << Build(byUic);
        QTest::newRow("QUiLoader") << Build(byLoader);
    }
    void buildsTheDesignedWizard()
    {
        QFETCH(Build, build);
        const std::unique_ptr<Wizard> w = build();
        QVERIFY(w);
        QCOMPARE(w->pageAliases(), (QStringList{QStringLiteral("name"), QStringLiteral("confirm"),
                                                QStringLiteral("done")}));
        // One step per alias above, in the same order: name at 0, confirm at 2, done at 3. Step 1
        // has no page.
        QCOMPARE(w->steps(), (QList<int>{0, 2, 3}));
        QCOMPARE(w->startPage(), QStringLiteral("name"));
        QVERIFY(w->testOption(Wizard::HaveStepList));
        QVERIFY(w->testOption(Wizard::NoCancelButtonOnLastPage));
        QVERIFY(!w->testOption(Wizard::NoCancelButton));

        auto *name = qobject_cast<WizardPage *>(w->page(QStringLiteral("name")));
        auto *confirm = qobject_cast<WizardPage *>(w->page(QStringLiteral("confirm")));
        QVERIFY(name && confirm);
        QCOMPARE(w->pageTitle(name), QStringLiteral("Your name"));
        QCOMPARE(w->pageDescription(name), QStringLiteral("As it appears on your letters."));
        QCOMPARE(w->pageTitle(confirm), QStringLiteral("Confirm"));
        QVERIFY(w->isCommitPage(confirm));
        QVERIFY(!w->isCommitPage(name));
        // The alias list above has shown that done exists, so a null cast here means its page is
        // some other kind of widget.
        QVERIFY(!qobject_cast<WizardPage *>(w->page(QStringLiteral("done"))));

        // The designed line edit is a field as any other: registered, read,
        // filled by the person.
        auto *edit = w->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        QVERIFY(edit);
        QCOMPARE(edit->window(), w.get());
        // The asterisk marks the field mandatory and isn't part of its name: it is read below as
        // "name".
        name->registerField(QStringLiteral("name*"), edit);
        w->show();
        QCOMPARE(w->currentAlias(), QStringLiteral("name"));
        QVERIFY(!w->isPageComplete(name)); // mandatory and empty
        QTest::keyClicks(edit, QStringLiteral("Ada"));
        QCOMPARE(w->field(QStringLiteral("name")).toString(), QStringLiteral("Ada"));
        QVERIFY(w->isPageComplete(name));
        w->next();
        QCOMPARE(w->currentAlias(), QStringLiteral("confirm"));
        // next() went from step 0 straight to 2, over the empty step 1.
        QCOMPARE(w->currentStep(), 2);
    }
};

QTEST_MAIN(tst_DesignerForm)
#include "tst_designer_form.moc"
