// SPDX-License-Identifier: MIT
// Installs the framework's translation for the application's UI languages
// when the application object is made, as the catalogue loaders KDE
// Frameworks generate do: the application loads nothing itself, and the
// catalogues live in the library's resources, so a moved prefix changes
// nothing. A catalogue in the installed translations folder (found from the
// library's own file) or in Qt's wins over the built-in one, so a language
// can be added without a rebuild. loadTranslations() changes the language
// while the program runs. Built into the library with the catalogues'
// resource (widgets/CMakeLists.txt); a shared library runs the loader when
// it is loaded, a static one once the wizards' reference below links it.
#include "WizardCatalogue_p.h"
#include "WizardLogging_p.h"

#include <WizardFramework/Translations.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTranslator>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

// The catalogues' resource, registered before the loader looks: a library
// loaded while the application object exists (a plugin) runs the loader as
// it is loaded, perhaps before the resource's own initializer has run.
// Registering twice is harmless; the resource's initializer unregisters it
// as the library goes. Q_INIT_RESOURCE must be used outside any namespace.
static void initWizardFrameworkCatalogues()
{
    Q_INIT_RESOURCE(wizard_translations);
}

namespace WizardFramework {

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
    ~InstalledCatalogue() { remove(); }

    void remove()
    {
        if (QTranslator *t = translator.data()) {
            translator.clear();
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

// The layout direction's entry, which Qt reads from every installed
// translator: listed here so that lupdate keeps it in the catalogues.
[[maybe_unused]] const char *const kLayoutDirection =
    //: Write "RTL" in a right-to-left language (Arabic, Hebrew), else "LTR":
    //: Qt mirrors the application by it.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The installed translations folder, relative to the library's file (to the
// program's for a static library, which is linked into it).
QString installedFolder()
{
#if defined(WIZARD_CATALOGUE_DIR_FROM_BINARY) && __has_include(<dlfcn.h>)
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&installedFolder), &info) == 0 || !info.dli_fname)
        return QString();
    const QString binary = QFile::decodeName(info.dli_fname);
    return QDir::cleanPath(QFileInfo(binary).absolutePath() + QLatin1Char('/')
                           + QStringLiteral(WIZARD_CATALOGUE_DIR_FROM_BINARY));
#else
    return QString();
#endif
}

// The catalogue for @p name in the first folder that has one; empty if none.
QString findCatalogue(const QStringList &folders, const QString &name)
{
    const QString file = QStringLiteral("wizardframework_") + name + QStringLiteral(".qm");
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// Installs the catalogue for the first of @p languages that has one in place
// of the one installed before. Returns whether one was found, or the walk
// ended at English.
bool install(const QStringList &languages)
{
    QCoreApplication *app = QCoreApplication::instance();
    const QStringList names = catalogueNames(languages);
    const QStringList folders = names.isEmpty() ? QStringList() : catalogueFolders();
    for (const QString &name : names) {
        const QString path = findCatalogue(folders, name);
        if (path.isEmpty())
            continue;
        // The application's object owns it; a second library copy (a plugin
        // linking the framework too) installs one more, which Qt allows.
        auto *translator = new QTranslator(app);
        translator->setObjectName(QStringLiteral("wizardframework_catalogue"));
        if (!translator->load(path)) {
            qCWarning(lcWizard, "The catalogue %s cannot be read", qPrintable(path));
            delete translator;
            continue;
        }
        installedCatalogue().remove();
        QCoreApplication::installTranslator(translator);
        installedCatalogue().translator = translator;
        return true;
    }
    installedCatalogue().remove();
    // No catalogue: English, which is no failure when the walk ended there.
    for (const QString &language : languages) {
        const QLocale::Language l = QLocale(language).language();
        if (l == QLocale::English)
            return true;
        if (l == QLocale::C)
            break;
    }
    return false;
}

// Translators belong to the main thread's application object.
bool inApplicationThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

void loadWizardFrameworkCatalogue()
{
    if (!inApplicationThread())
        return;
    initWizardFrameworkCatalogues();
    install(QLocale().uiLanguages());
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

QStringList catalogueNames(const QStringList &languages)
{
    QStringList names;
    const auto add = [&names](const QString &name) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    };
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        // As asked ("zh_Hant_TW"), with its territory as QLocale names it
        // ("zh_TW"), then the language alone ("zh").
        QString asked = language;
        asked.replace(QLatin1Char('-'), QLatin1Char('_'));
        add(asked);
        add(locale.name());
        add(QLocale::languageToCode(locale.language()));
    }
    return names;
}

QStringList catalogueFolders()
{
    QStringList folders;
    if (const QString installed = installedFolder(); !installed.isEmpty())
        folders << installed;
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    folders << QStringLiteral(":/wizardframework/i18n");
    return folders;
}

bool loadTranslations(const QLocale &locale)
{
    if (!inApplicationThread()) {
        qCWarning(lcWizard, "loadTranslations() needs the application object and its thread: no language changed");
        return false;
    }
    initWizardFrameworkCatalogues();
    return install(locale.uiLanguages());
}

} // namespace WizardFramework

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
