// SPDX-License-Identifier: MIT
// A pseudo-locale for the tests that measure: with WIZARD_PSEUDO_LOCALE=1 in
// the environment, every text of the framework's libraries reads 40 % longer
// and with accents ("&Next >" becomes "[&Ñéxţ > ]", a
// sentence gains its tildes), as a long
// translation would, so that sizes and clipping are checked for the
// languages no test reads. The translator is installed when the
// application object is made, after the library's catalogue, so it answers
// first. Include it in one file of a test program.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <cmath>

namespace testsupport {

class PseudoTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!context || !source || qstrncmp(context, "WizardFramework::", 17) != 0)
            return QString();
        return pseudo(QString::fromUtf8(source));
    }

    // Accents on the letters, the marks (&, %1) kept, padded to 140 %.
    static QString pseudo(const QString &text)
    {
        static const QString plain = QStringLiteral("aceinosuyACEINOSUYt");
        static const QString accented = QStringLiteral("áçéîñöšüýÅÇÉÎÑÖŠÜÝţ");
        QString out = QStringLiteral("[");
        for (QChar c : text) {
            const qsizetype i = plain.indexOf(c);
            out += i < 0 ? c : accented.at(i);
        }
        // The brackets count towards the 40 %.
        const int pad = std::max(0, int(std::ceil(text.size() * 0.4)) - 3);
        out += QLatin1Char(' ') + QString(pad, QLatin1Char('~')) + QLatin1Char(']');
        return out;
    }
};

// Whether the environment asks for the pseudo-locale.
inline bool pseudoLocale()
{
    return qEnvironmentVariableIntValue("WIZARD_PSEUDO_LOCALE") == 1;
}

inline void installPseudoLocale()
{
    if (!pseudoLocale())
        return;
    auto *translator = new PseudoTranslator(QCoreApplication::instance());
    translator->setObjectName(QStringLiteral("pseudo_locale"));
    QCoreApplication::installTranslator(translator);
}

} // namespace testsupport

// Q_COREAPP_STARTUP_FUNCTION names a function outside any namespace.
static void installWizardPseudoLocale()
{
    testsupport::installPseudoLocale();
}
Q_COREAPP_STARTUP_FUNCTION(installWizardPseudoLocale)
