// SPDX-License-Identifier: MIT
// What `cmake --install` puts in the prefix for desktops and for programs
// that use the framework, checked with the freedesktop.org validators.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>


namespace {

// INSTALL_PREFIX, APP_ID and APP_VERSION must be string literals set when this is compiled,
// because QStringLiteral accepts nothing else.
const QString kPrefix = QStringLiteral(INSTALL_PREFIX);
const QString kId = QStringLiteral(APP_ID);
const QString kVersion = QStringLiteral(APP_VERSION);

// Adds the one slash between the prefix and the path, so relative must not start with its own.
QString installed(const QString &relative)
{
    return kPrefix + QLatin1Char('/') + relative;
}

// The [Desktop Entry] group's keys and values.
QHash<QString, QString> desktopEntry(const QString &path)
{
    // A file that cannot be opened gives an empty hash and no error; the caller notices when its
    // first comparison meets an empty value.
    QHash<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Each group header sets the flag anew, so keys of a later group cannot replace those of
        // the main one. The value is all that follows the first equals sign: "Exec=a=b" gives the
        // key "Exec" and the value "a=b".
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// Text of each element of an XML file, by path ("component/id"), plus
// "element@attribute" entries.
QMultiHash<QString, QString> xmlValues(const QString &path, QString *error)
{
    // A multi-hash, because an element may occur several times under one path, as releases do;
    // value() then returns the entry inserted last.
    QMultiHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return out;
    }
    QXmlStreamReader xml(&f);
    // Names of the elements open at this point, outermost first. Joined with slashes they form the
    // key, so an id inside component is stored under "component/id" and the type attribute of
    // component under "component@type".
    QStringList stack;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            stack << xml.name().toString();
            const QString at = stack.join(QLatin1Char('/'));
            for (const QXmlStreamAttribute &a : xml.attributes())
                out.insert(at + QLatin1Char('@') + a.name().toString(), a.value().toString());
        } else if (xml.isEndElement()) {
            stack.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Whitespace between tags is skipped, so indentation adds no entries. Text interrupted
            // by a child element is stored as several entries under the same path.
            out.insert(stack.join(QLatin1Char('/')), xml.text().toString().trimmed());
        }
    }
    // The loop also ends at a parse error, with the values read so far kept in the result. *error
    // is written only on failure, so callers pass an empty string and check it before they trust
    // the values.
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

} // namespace

// Reads the installed tree and changes nothing in it, so the tests do not depend on one another;
// the install must have run first. Qt Test calls each _data slot before the test of the same name
// and runs that test once per row.
class tst_DesktopInstall : public QObject {
    Q_OBJECT

private slots:
    void filesAreInstalled_data();
    void filesAreInstalled();
    void validatorsAccept_data();
    void validatorsAccept();
    void desktopEntryStartsTheInstalledProgram();
    void iconsHaveTheirSizes();
    void metainfoDescribesTheProgramAndVersion();
};

void tst_DesktopInstall::filesAreInstalled_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << "bin/FormTestaWizard" << true;
    QTest::newRow("desktop entry") << "share/applications/" + kId + ".desktop" << false;
    QTest::newRow("icon 32") << "share/icons/hicolor/32x32/apps/" + kId + ".png" << false;
    QTest::newRow("icon 64") << "share/icons/hicolor/64x64/apps/" + kId + ".png" << false;
    QTest::newRow("icon scalable") << "share/icons/hicolor/scalable/apps/" + kId + ".svg" << false;
    QTest::newRow("metainfo") << "share/metainfo/" + kId + ".metainfo.xml" << false;
    // LIB_DIR is joined to the text beside it by the compiler, so it must also be a literal, and
    // relative to the prefix, which installed() puts in front.
    QTest::newRow("package config") << QStringLiteral(LIB_DIR "/cmake/WizardFramework/WizardFrameworkConfig.cmake") << false;
    QTest::newRow("package version") << QStringLiteral(LIB_DIR "/cmake/WizardFramework/WizardFrameworkConfigVersion.cmake") << false;
    QTest::newRow("ui header") << "include/WizardFramework/ui/Forms.h" << false;
    QTest::newRow("wizard header") << "include/WizardFramework/wizard/ufrmWizard.h" << false;
    // The shared libraries, by the name programs load them with; libraries
    // are installed without the execute bit, as Debian has them.
    QTest::newRow("Qt dialog library") << QStringLiteral(LIB_DIR "/libWizardFramework.so.2") << false;
    QTest::newRow("forms library") << QStringLiteral(LIB_DIR "/libWizardFrameworkForms.so.2") << false;
}

void tst_DesktopInstall::filesAreInstalled()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    // QFileInfo follows symbolic links, so a library name that is a link passes only if its target
    // exists, and the execute bit checked is the target's.
    const QFileInfo info(installed(path));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    QCOMPARE(info.isExecutable(), executable);
}

void tst_DesktopInstall::validatorsAccept_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate" << QStringList{installed("share/applications/" + kId + ".desktop")};
    // --no-net keeps the result independent of the network: links in the metainfo are not fetched.
    QTest::newRow("appstreamcli validate")
        << "appstreamcli"
        << QStringList{"validate", "--pedantic", "--no-net",
                       installed("share/metainfo/" + kId + ".metainfo.xml")};
}

void tst_DesktopInstall::validatorsAccept()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // Checked first so that a missing tool is reported by name; otherwise the test would only show
    // that waitForFinished failed.
    QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(),
             qPrintable(program + " is not installed (tools/deps.sh)"));
    QProcess p;
    // Messages on standard error join standard output, so the checks below see all that the tool
    // printed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    QVERIFY(p.waitForFinished(60000));
    const QString output = QString::fromUtf8(p.readAll());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(output));
    // desktop-file-validate prints only what is wrong, hints included;
    // appstreamcli prints one line per issue, pedantic notes included.
    if (program == QLatin1String("desktop-file-validate"))
        QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
    else
        QVERIFY2(output.trimmed() == QStringLiteral("✔ Validation was successful."), qPrintable(output));
}

void tst_DesktopInstall::desktopEntryStartsTheInstalledProgram()
{
    const QHash<QString, QString> entry = desktopEntry(installed("share/applications/" + kId + ".desktop"));
    QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
    QCOMPARE(entry.value("Name"), QStringLiteral("Form Testa Wizard"));
    QCOMPARE(entry.value("Exec"), QStringLiteral("FormTestaWizard"));
    // The whole Exec value serves as a file name under bin, which works because it holds no
    // arguments or field codes.
    QVERIFY(QFileInfo(installed("bin/" + entry.value("Exec"))).isExecutable());
    // A bare name without path or extension is looked up in the icon theme, so it must equal the
    // base name of the installed icon files.
    QCOMPARE(entry.value("Icon"), kId);
    QCOMPARE(entry.value("X-AppVersion"), QStringLiteral("1.0.0.0"));
}

void tst_DesktopInstall::iconsHaveTheirSizes()
{
    for (int size : {32, 64}) {
        // arg() replaces both %1 marks, so 32 gives "32x32/apps/". A missing or unreadable picture
        // loads as a null image of size 0x0 and fails the size comparison.
        const QImage png(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kId + ".png"));
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
    }

    QString error;
    const QMultiHash<QString, QString> svg =
        xmlValues(installed("share/icons/hicolor/scalable/apps/" + kId + ".svg"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(svg.contains("svg@viewBox") || svg.contains("svg@width"));
}

void tst_DesktopInstall::metainfoDescribesTheProgramAndVersion()
{
    QString error;
    const QMultiHash<QString, QString> meta =
        xmlValues(installed("share/metainfo/" + kId + ".metainfo.xml"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(meta.value("component@type"), QStringLiteral("desktop-application"));
    // An absent element yields an empty string, so these comparisons also fail when the tag is
    // missing.
    QCOMPARE(meta.value("component/id"), kId);
    QCOMPARE(meta.value("component/name"), QStringLiteral("Form Testa Wizard"));
    QCOMPARE(meta.value("component/project_license"), QStringLiteral("MIT"));
    QCOMPARE(meta.value("component/metadata_license"), QStringLiteral("CC0-1.0"));
    QCOMPARE(kId, kId.toLower()); // AppStream asks for a lower-case id
    // Ties the metainfo to the desktop entry by its file name, the same one filesAreInstalled
    // looks for.
    QCOMPARE(meta.value("component/launchable"), kId + ".desktop");
    QCOMPARE(meta.value("component/provides/binary"), QStringLiteral("FormTestaWizard"));
    // values() returns every release, so this requires exactly one; a second release element would
    // fail it even if the first matched.
    QCOMPARE(meta.values("component/releases/release@version"), QStringList{"1.0.0.0"});
    QCOMPARE(kVersion, QStringLiteral("1.0.0.0")); // the project's, which the files were made from
}

QTEST_MAIN(tst_DesktopInstall)
#include "tst_desktopinstall.moc"
