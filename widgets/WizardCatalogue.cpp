// SPDX-License-Identifier: MIT
// Installs the framework's translation for the application's UI languages
// when the application object is made, as the catalogue loaders KDE
// Frameworks generate do: the application loads nothing itself, and the
// catalogue lives in the library's resources, so a moved prefix changes
// nothing. Built into the library with the catalogues' resource
// (widgets/CMakeLists.txt); a shared library runs the loader when it is
// loaded, a static one once the wizards' reference below links it.
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTranslator>

// The catalogues' resource, registered before the loader looks: a library
// loaded while the application object exists (a plugin) runs the loader as
// it is loaded, perhaps before the resource's own initializer has run.
// Registering twice is harmless; the resource's initializer unregisters it
// as the library goes. Q_INIT_RESOURCE must be used outside any namespace.
static void initWizardFrameworkCatalogues()
{
    Q_INIT_RESOURCE(wizard_translations);
}

namespace {

// The translator this library installed. Its texts are read in place from
// the library's resource, so it must not outlive the library: when a plugin
// that links the framework is unloaded, the translator leaves the
// application with it (at the end of the process the application object has
// taken it already).
struct InstalledCatalogue {
    QPointer<QTranslator> translator;

    InstalledCatalogue() = default;
    InstalledCatalogue(const InstalledCatalogue &) = delete;
    InstalledCatalogue &operator=(const InstalledCatalogue &) = delete;
    ~InstalledCatalogue()
    {
        if (QTranslator *t = translator.data()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

InstalledCatalogue &installedCatalogue()
{
    static InstalledCatalogue catalogue;
    return catalogue;
}

// Walks the languages the person asked for, in their order: the first one
// with a catalogue wins, and English (the sources' language) ends the walk,
// so that "en" before "pt" keeps the English texts.
bool loadFor(QTranslator *translator, const QStringList &languages)
{
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return false;
        if (translator->load(locale, QStringLiteral("wizardframework"), QStringLiteral("_"),
                             QStringLiteral(":/wizardframework/i18n")))
            return true;
    }
    return false;
}

void loadWizardFrameworkCatalogue()
{
    QCoreApplication *app = QCoreApplication::instance();
    // Translators belong to the main thread's application object.
    if (!app || app->thread() != QThread::currentThread())
        return;
    // The application's object owns it; a second library copy (a plugin
    // linking the framework too) installs one more, which Qt allows.
    initWizardFrameworkCatalogues();
    auto *translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("wizardframework_catalogue"));
    if (loadFor(translator, QLocale().uiLanguages())) {
        QCoreApplication::installTranslator(translator);
        installedCatalogue().translator = translator;
    } else {
        delete translator;
    }
}

// Runs the loader as the library is loaded: at once when the application
// object exists (a plugin), else from its constructor. Not
// Q_COREAPP_STARTUP_FUNCTION, which keeps the loader in Qt's list in either
// case, to run again for a later application object: after a plugin was
// unloaded, that would call into unmapped code.
void registerCatalogueLoader()
{
    if (QCoreApplication::instance())
        loadWizardFrameworkCatalogue();
    else
        qAddPreRoutine(loadWizardFrameworkCatalogue);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerCatalogueLoader)

#ifdef WIZARDFRAMEWORK_STATIC_DEFINE
// A static library's objects are linked only when something refers to them:
// the wizards refer to this, which links the loader above and both resources.
// Q_INIT_RESOURCE must be used outside any namespace.
static void initWizardFrameworkResources()
{
    Q_INIT_RESOURCE(wizard_assets);
    initWizardFrameworkCatalogues();
}

namespace WizardFramework {
void LinkStaticResources()
{
    initWizardFrameworkResources();
}
} // namespace WizardFramework
#endif
