// SPDX-License-Identifier: MIT
#include <WizardFramework/wizard/Util.h>

#include <WizardFramework/ui/PageControl.h>

namespace WizardFramework {

namespace {
QString upperAscii(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}
} // namespace

void SelecionarPagina(ui::TPageControl *aPages, const QString &aAlias)
{
    if (!aPages)
        return;
    try {
        const QString wanted = upperAscii(aAlias);
        for (int i = 0; i < aPages->PageCount(); ++i)
            if (upperAscii(aPages->Pages(i)->Caption()) == wanted)
                aPages->ActivePageIndex(i);
    } catch (...) {
        // Selecting by caption is best effort: the caller shows the form
        // afterwards, which brings its sheet to the front anyway.
    }
}

} // namespace WizardFramework
