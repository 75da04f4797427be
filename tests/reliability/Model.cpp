// SPDX-License-Identifier: MIT
#include "Model.h"

#include <algorithm>


namespace ref {

namespace {
std::string upperAscii(std::string s)
{
    // Folds a to z only. Bytes of accented UTF-8 letters pass unchanged, so captions differing in
    // the case of an accent do not match.
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}
} // namespace

int Wizard::frontPage() const
{
    if (active < 0)
        return -1;
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].sheet == active)
            return int(i);
    return -1;
}

// ---------------------------------------------------------------- framework

int World::newWizard()
{
    // May reallocate the vector, so a Wizard reference taken before this call must not be used
    // after it.
    wizards.emplace_back();
    return int(wizards.size()) - 1;
}

int World::newForm()
{
    forms.emplace_back();
    return int(forms.size()) - 1;
}

void World::freeForm(int f)
{
    // The entry stays in the vector, which keeps the other form numbers valid; pages still naming
    // this form find the flag set.
    forms[size_t(f)].freed = true;
}

void World::activate(int w, int sheet)
{
    // Keeps the active index and the sheets' visible flags in step. Passing -1 hides the active
    // sheet and leaves none in front; naming the sheet already active changes nothing.
    Wizard &W = wizards[size_t(w)];
    if (sheet == W.active)
        return;
    const int before = W.active;
    W.active = sheet;
    if (sheet >= 0)
        W.sheets[size_t(sheet)].visible = true;
    if (before >= 0)
        W.sheets[size_t(before)].visible = false;
}

void World::selecionar(int w, const std::string &alias)
{
    // Every sheet is compared, so the last match ends up active.
    const std::string wanted = upperAscii(alias);
    Wizard &W = wizards[size_t(w)];
    for (size_t i = 0; i < W.sheets.size(); ++i)
        if (upperAscii(W.sheets[i].caption) == wanted)
            activate(w, int(i));
}

void World::showForm(int f)
{
    // Both checks come before any change, so a raise here leaves the form and the active sheet as
    // they were.
    if (f < 0)
        throw Raised{"show: no form"};
    Form &F = forms[size_t(f)];
    if (F.freed)
        throw Raised{"show: freed form"};
    F.visible = true;
    if (F.wizard >= 0)
        activate(F.wizard, F.sheet); // the sheet holding the form comes to the front
}

void World::exibir(int w, int page, Button b)
{
    // Two records change together: the page's own button set, and the wizard-wide visibility that
    // its pages share.
    wizards[size_t(w)].pages[size_t(page)].botoes |= bit(b);
    wizards[size_t(w)].button[b] = true;
}

void World::ocultar(int w, int page, Button b)
{
    wizards[size_t(w)].button[b] = false;
    wizards[size_t(w)].pages[size_t(page)].botoes &= Bits(~bit(b));
}

void World::setRetornable(int w, int page, Bits ret)
{
    // The tests run in order and later ones override earlier ones. With prInicial and prCancelable
    // (8 + 32 = 40) Cancel is shown, Back and Finish hidden, Next shown, so a new page's botoes
    // becomes 1 + 4 = 5. A button that no test touches keeps the visibility the previous page gave
    // it.
    wizards[size_t(w)].pages[size_t(page)].ret = ret;
    const auto has = [ret](Return r) { return (ret & bit(r)) != 0; };
    if (has(prNonRetornable))
        ocultar(w, page, btVoltar);
    if (has(prRetornable))
        exibir(w, page, btVoltar);
    if (has(prCancelable))
        exibir(w, page, btCancelar);
    else
        ocultar(w, page, btCancelar);
    if (has(prFinal)) {
        exibir(w, page, btFinalizar);
        ocultar(w, page, btAvancar);
    }
    if (has(prMeio) && has(prRetornable))
        exibir(w, page, btAvancar);
    if (has(prInicial)) {
        ocultar(w, page, btVoltar);
        ocultar(w, page, btFinalizar);
        exibir(w, page, btAvancar);
    }
}

void World::usar(int w, int page)
{
    // SetVisivel(true)
    {
        // These steps can raise, so they precede the state changes: a page whose form is gone
        // keeps its old state bits, flags and information text.
        const Page &P = wizards[size_t(w)].pages[size_t(page)];
        if (P.sheet < 0)
            throw Raised{"use: page has no sheet"};
        wizards[size_t(w)].sheets[size_t(P.sheet)].visible = true;
        selecionar(w, P.alias);
        // Runs after the selection by alias and has the last word: a form since docked for another
        // page brings that other sheet to the front.
        showForm(P.form);
    }
    Page &P = wizards[size_t(w)].pages[size_t(page)];
    // A new page goes from 8 (psHidded) to 6 (psShowing and psUse). Moving on to another page does
    // not clear psShowing here.
    P.state |= bit(psShowing);
    P.state &= Bits(~bit(psHidded));
    P.state |= bit(psUse);
    P.state &= Bits(~bit(psDiscard));
    setRetornable(w, page, P.ret);
    wizards[size_t(w)].info = wizards[size_t(w)].pages[size_t(page)].description;
}

void World::addPage(int w, int level, const std::string &alias, const std::string &description,
                    int form, Bits ret)
{
    Wizard &W = wizards[size_t(w)];
    W.pages.emplace_back();
    // The navigator moves before anything can raise, so a failed add still leaves the page, its
    // sheet and the navigator pointing at it.
    W.navIndex = int(W.pages.size()) - 1;
    W.navLevel = level;
    W.navAlias = alias;
    const int page = W.navIndex;
    {
        // TPagina.Add: store, create the sheet, attach it, hide its tab, dock.
        Page &P = W.pages.back();
        P.level = level;
        P.alias = alias;
        P.description = description;
        P.form = form;
        // The requested flags are stored only after docking succeeds; a page whose docking raised
        // keeps this default.
        P.ret = bit(prRetornable);
        W.sheets.push_back(Sheet{alias, false, true});
        P.sheet = int(W.sheets.size()) - 1;
        W.sheets.back().tabVisible = false;
        // Added sheets have hidden tabs, so this normally finds none and drops the active sheet.
        // Docking then brings the new one to the front through showForm.
        const bool anyTab = std::any_of(W.sheets.begin(), W.sheets.end(),
                                        [](const Sheet &s) { return s.tabVisible; });
        if (!anyTab && W.active >= 0) {
            W.sheets[size_t(W.active)].visible = false;
            W.active = -1;
        }
        if (form < 0)
            throw Raised{"add: no form to dock"};
        Form &F = forms[size_t(form)];
        if (F.freed)
            throw Raised{"add: freed form"};
        // A form has one host. Docking it again overwrites the old place, while the earlier page
        // keeps its form number.
        F.wizard = w;
        F.sheet = P.sheet;
        showForm(form);
    }
    setRetornable(w, page, ret);
    usar(w, page);
}

int World::mostrar(int w, int level, const std::string &alias, Action action)
{
    Wizard &W = wizards[size_t(w)];
    // The page being left is marked even when the alias is not found below, so a call that returns
    // 0 can still change state.
    if (!W.pages.empty() && W.navIndex >= 0 && W.navIndex < int(W.pages.size())) {
        Page &cur = W.pages[size_t(W.navIndex)];
        if (action == aAvancar) {
            cur.state |= bit(psUse);
            cur.state &= Bits(~bit(psDiscard));
        } else if (action == aRetroceder) {
            cur.state |= bit(psDiscard);
            cur.state &= Bits(~bit(psUse));
        }
    }
    for (size_t i = 0; i < W.pages.size(); ++i) {
        // Exact, case-sensitive match and the first page wins, unlike selecionar, which ignores
        // ASCII case and lets the last sheet win.
        if (W.pages[i].alias != alias)
            continue;
        // If this raises, the navigator still stands on the page being left.
        usar(w, int(i));
        Wizard &W2 = wizards[size_t(w)];
        W2.navLevel = level;
        W2.navIndex = int(i);
        W2.navAlias = alias;
        return 1;
    }
    return 0;
}

int World::firstUsedOfLevel(int w, int level) const
{
    const Wizard &W = wizards[size_t(w)];
    // Pages are searched in the order they were added, so with several used pages on one level the
    // earliest is chosen.
    for (size_t i = 0; i < W.pages.size(); ++i)
        if (W.pages[i].level == level && (W.pages[i].state & bit(psUse)))
            return int(i);
    return -1;
}

void World::mostrarNivel(int w, int level)
{
    const int i = firstUsedOfLevel(w, level);
    if (i < 0)
        return;
    // Goes straight to usar, without mostrar's marking, so the page being left keeps psUse and
    // still counts as used.
    usar(w, i);
    Wizard &W = wizards[size_t(w)];
    W.navLevel = level;
    W.navIndex = i;
    W.navAlias = W.pages[size_t(i)].alias;
}

std::string World::aliasNivel(int w, int level) const
{
    const int i = firstUsedOfLevel(w, level);
    return i < 0 ? std::string() : wizards[size_t(w)].pages[size_t(i)].alias;
}

void World::setRetornableCurrent(int w, Bits ret)
{
    const Wizard &W = wizards[size_t(w)];
    if (W.navIndex >= 0 && W.navIndex < int(W.pages.size()))
        setRetornable(w, W.navIndex, ret);
}

void World::iMostrar(int w, int level, const std::string &alias, const std::string &description,
                     Action action, int form, Bits ret)
{
    try {
        // Without a page or a form to add, nothing is shown and nothing is raised. A raise may
        // come from mostrar or from addPage: with a freed form and an unknown alias, both adds
        // fail after storing their page, leaving two new pages.
        if (mostrar(w, level, alias, action) == 0 && form >= 0)
            addPage(w, level, alias, description, form, ret);
    } catch (const Raised &) {
        // The fallback adds the page afresh; its own failure reaches the caller.
        addPage(w, level, alias, description, form, ret);
        // The add has just moved the navigator to the new page, so the flags land on that one.
        setRetornableCurrent(w, ret);
    }
}

// ---------------------------------------------------------------- flow

bool World::flowFormsAlive() const
{
    if (newest < 0)
        return false;
    const Wizard &N = wizards[size_t(newest)];
    for (int f : {N.home, N.pf, N.pj, N.ender})
        if (f < 0 || forms[size_t(f)].freed)
            return false;
    return true;
}

void World::abrirWizard()
{
    const int w = newWizard();
    // Form numbers follow this order: in an empty world home is 0, pj 1, pf 2 and ender 3. Growing
    // forms does not disturb the Wizard reference taken below.
    const int home = newForm(), pj = newForm(), pf = newForm(), ender = newForm();
    Wizard &W = wizards[size_t(w)];
    W.home = home;
    W.pj = pj;
    W.pf = pf;
    W.ender = ender;
    newest = w;
    showWizard(w);
    iMostrar(w, 0, "Home", "Teste de inicialização", aAvancar, home,
             Bits(bit(prInicial) | bit(prCancelable)));
}

void World::avancar()
{
    if (!flowFormsAlive())
        return; // an older wizard's button after the newest one ended
    const int w = newest;
    const Wizard &N = wizards[size_t(w)];
    const Bits meio = Bits(bit(prRetornable) | bit(prMeio));
    const Bits final = Bits(bit(prRetornable) | bit(prFinal));
    if (N.navLevel == 0) {
        const int choice = forms[size_t(N.home)].choice;
        if (choice == 0)
            iMostrar(w, 1, "PessoaFisica", "Description", aAvancar, N.pf, meio);
        else if (choice == 1)
            iMostrar(w, 1, "PessoaJuridica", "Description", aAvancar, N.pj, meio);
    } else if (N.navLevel == 1) {
        // The address form takes over the home page's choice before it is shown. Both address
        // pages use this one form.
        forms[size_t(N.ender)].choice = forms[size_t(N.home)].choice;
        const int ender = N.ender;
        // The branch follows the first used page of level 1, not the choice just copied.
        if (aliasNivel(w, 1) == "PessoaFisica")
            iMostrar(w, 2, "EnderPF", "", aAvancar, ender, final);
        if (aliasNivel(w, 1) == "PessoaJuridica")
            iMostrar(w, 2, "EnderPJ", "", aAvancar, ender, final);
    }
}

void World::voltar()
{
    if (!flowFormsAlive())
        return;
    // Level 0 has nothing before it, so no branch handles it.
    const int level = wizards[size_t(newest)].navLevel;
    if (level == 1)
        mostrarNivel(newest, 0);
    else if (level == 2)
        mostrarNivel(newest, 1);
}

void World::finalizar()
{
    if (newest < 0)
        return;
    const Wizard &N = wizards[size_t(newest)];
    // The address form is left alive, yet flowFormsAlive is false from here on, so avancar and
    // voltar do nothing until abrirWizard makes a new set.
    for (int f : {N.home, N.pj, N.pf})
        if (f >= 0 && !forms[size_t(f)].freed)
            freeForm(f);
    closeWizard(newest);
}

void World::choose(int w, int item)
{
    // Needs a wizard opened by abrirWizard; one made directly has home at -1, which is no valid
    // index.
    forms[size_t(wizards[size_t(w)].home)].choice = item;
}

void World::testaPBar(int w)
{
    // Changes the bar as displayed only. The iPBar fields hold the property values and stay
    // untouched.
    Wizard &W = wizards[size_t(w)];
    W.barVisible = true;
    W.barMin = 0;
    W.barMax = 1000000;
    W.barPos = 0;
}

} // namespace ref
