// SPDX-License-Identifier: MIT
// Installs the framework's translation for the application's UI languages
// when the application object is made, as the catalogue loaders KDE
// Frameworks generate do: the application loads nothing itself, and the
// catalogue lives in the library's resources, so a moved prefix changes
// nothing. Built with the catalogues' resource (wizard/CMakeLists.txt),
// which every program that links the library gets whole.
#include <QCoreApplication>
#include <QLocale>
#include <QThread>
#include <QTranslator>

namespace {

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
    auto *translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("wizardframework_catalogue"));
    if (loadFor(translator, QLocale().uiLanguages()))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadWizardFrameworkCatalogue)
