// SPDX-License-Identifier: MIT
// A host that links Qt alone: it loads the plugin (wizard_plugin.cpp) after
// its application object exists, lets it show a wizard, unloads it, and
// goes on with ordinary widgets. Whatever the framework left installed in
// Qt (accessibility factories, a translator reading the library's
// resources, an event filter) would be called into unmapped code here.
//
// Usage: plugin_host PLUGIN EXPECT   (EXPECT: pt_BR or en, the captions the
// environment's language should give; de: the host sets a German default
// locale before it loads the plugin, as a program's own language option
// does). Exits 0 when all is well.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

int failures = 0;

void check(bool ok, const char *what, const QString &detail = QString())
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s %s\n", what, qPrintable(detail));
    }
}

// The framework's libraries mapped into this process now.
QStringList frameworkMappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList out;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(/proc/self/maps unreadable)")};
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("libWizardFramework"))
            out << QString::fromLocal8Bit(line);
    return out;
}

int catalogueTranslators()
{
    int n = 0;
    for (const QTranslator *t : qApp->findChildren<QTranslator *>())
        n += t->objectName() == QLatin1String("wizardframework_catalogue");
    return n;
}

// Ordinary widgets: a caption (which tells accessibility), their
// interfaces (every installed factory is asked), a paint, events.
void useOrdinaryWidgets()
{
    QWidget window;
    auto *button = new QPushButton(&window);
    button->setText(QStringLiteral("&Go"));
    window.show();
    QApplication::processEvents();
    button->setText(QStringLiteral("&Stop"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    check(iface && iface->role() == QAccessible::Button, "the host's button has no button interface");
    check(iface && iface->text(QAccessible::Name) == QLatin1String("Stop"), "the host's button's name",
          iface ? iface->text(QAccessible::Name) : QString());
    check(QAccessible::queryAccessibleInterface(&window) != nullptr, "the host's window has no interface");
    QPixmap pixmap(window.size());
    QPainter painter(&pixmap);
    window.render(&painter);
    painter.end();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    auto app = std::make_unique<QApplication>(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: plugin_host PLUGIN pt_BR|de|en\n");
        return 2;
    }
    const bool portuguese = qstrcmp(argv[2], "pt_BR") == 0;
    const bool german = qstrcmp(argv[2], "de") == 0;
    if (german)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    check(frameworkMappings().isEmpty(), "the framework is mapped before the plugin is loaded");

    QLibrary plugin(QString::fromLocal8Bit(argv[1]));
    if (!plugin.load()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(plugin.errorString()));
        return 1;
    }
    using Run = int (*)(QStringList *);
    const auto run = reinterpret_cast<Run>(plugin.resolve("wizardPluginRun"));
    check(run, "the plugin has no wizardPluginRun");
    if (!run)
        return 1;
    QStringList captions;
    check(run(&captions) > 0, "accessibility did not see the wizard and the panel");
    // The library's catalogue, loaded although the application object was
    // there first.
    const QStringList expected = portuguese
        ? QStringList{QStringLiteral("< &Voltar"), QStringLiteral("&Avançar >"), QStringLiteral("&Finalizar"),
                      QStringLiteral("Cancelar"), QStringLiteral("Avançar")}
        : german
        ? QStringList{QStringLiteral("< &Zurück"), QStringLiteral("&Weiter >"), QStringLiteral("&Fertigstellen"),
                      QStringLiteral("Abbrechen"), QStringLiteral("Weiter")}
        : QStringList{QStringLiteral("< &Back"), QStringLiteral("&Next >"), QStringLiteral("&Finish"),
                      QStringLiteral("Cancel"), QStringLiteral("Next")};
    check(captions == expected, "captions", captions.join(QLatin1Char('|')));
    check(catalogueTranslators() == (portuguese || german ? 1 : 0), "translators while loaded",
          QString::number(catalogueTranslators()));

    check(plugin.unload(), "unload", plugin.errorString());
    const QStringList left = frameworkMappings();
    check(left.isEmpty(), "the framework stayed mapped:", left.join(QLatin1Char('\n')));
    check(catalogueTranslators() == 0, "the catalogue's translator outlived the library");
    // No translator of the library answers any more.
    check(QCoreApplication::translate("WizardFramework::Wizard", "&Next >") == QLatin1String("&Next >"),
          "a translation outlived the library");

    useOrdinaryWidgets();

    // A later application object of the same process: its constructor runs
    // the start-up routines libraries left with Qt.
    app.reset();
    app = std::make_unique<QApplication>(argc, argv);
    QPushButton again;
    again.setText(QStringLiteral("&Again"));
    again.show();
    QApplication::processEvents();
    check(QAccessible::queryAccessibleInterface(&again) != nullptr, "the second application's button has no interface");
    return failures == 0 ? 0 : 1;
}
