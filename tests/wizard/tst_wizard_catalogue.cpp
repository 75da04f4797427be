// SPDX-License-Identifier: MIT
// The framework's translation loads itself: the test installs no translator
// and the texts are those of the languages in the environment CTest gives
// it (WIZARD_EXPECT says which: "pt_BR" or "en"). Built twice: linked with
// the static library as programs link it, and with the loader and the
// catalogue in a shared library of their own (WIZARD_CATALOGUE_SHARED),
// the way a shared build of the framework carries them.
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#ifndef WIZARD_CATALOGUE_SHARED
#include <WizardFramework/Wizard>

#include <QAbstractButton>
#endif

class tst_WizardCatalogue : public QObject {
    Q_OBJECT

private:
    static bool portuguese() { return qgetenv("WIZARD_EXPECT") == "pt_BR"; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("WIZARD_EXPECT"), "CTest sets WIZARD_EXPECT");
    }

    void theCatalogueIsInstalledAtStartUpOnlyForItsLanguage()
    {
        auto *catalogue = QCoreApplication::instance()->findChild<QTranslator *>(
            QStringLiteral("wizardframework_catalogue"), Qt::FindDirectChildrenOnly);
        QCOMPARE(catalogue != nullptr, portuguese());
        if (catalogue)
            QCOMPARE(catalogue->language(), QStringLiteral("pt_BR"));
        const QString next = QCoreApplication::translate("WizardFramework::Wizard", "&Next >");
        QCOMPARE(next, portuguese() ? QStringLiteral("&Avançar >") : QStringLiteral("&Next >"));
    }

#ifndef WIZARD_CATALOGUE_SHARED
    void aWizardReadsInTheLanguage()
    {
        using WizardFramework::Wizard;
        Wizard w;
        QCOMPARE(w.button(Wizard::BackButton)->text(),
                 portuguese() ? QStringLiteral("< &Voltar") : QStringLiteral("< &Back"));
        QCOMPARE(w.button(Wizard::CancelButton)->text(),
                 portuguese() ? QStringLiteral("Cancelar") : QStringLiteral("Cancel"));
        QCOMPARE(w.windowTitle(), portuguese() ? QStringLiteral("Assistente") : QStringLiteral("Wizard"));
        // The texts added with the page model are translated too.
        auto *commit = new QWidget;
        w.addPage(commit, QStringLiteral("commit"));
        w.addPage(new QWidget, QStringLiteral("after"));
        w.setCommitPage(commit, true);
        w.restart();
        QCOMPARE(w.button(Wizard::NextButton)->text(),
                 portuguese() ? QStringLiteral("&Confirmar") : QStringLiteral("Co&mmit"));
    }
#endif
};

QTEST_MAIN(tst_WizardCatalogue)
#include "tst_wizard_catalogue.moc"
