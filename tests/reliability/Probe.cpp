// SPDX-License-Identifier: MIT
#include "Probe.h"

#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace probe {

QString Str(const std::string &s)
{
    // Model strings hold UTF-8 bytes; passing the size avoids relying on a terminator.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

namespace {

QString Short(const QString &s)
{
    // 57 characters plus three dots keep a shortened text at 60. Only the report is cut; eq
    // compares the full values.
    return s.size() > 60 ? s.left(57) + QStringLiteral("...") : s;
}

// Collects mismatches for one subject instead of stopping at the first, so a single run reports
// all the differences it reaches. An empty list means program and model agree.
class Diff {
public:
    explicit Diff(QString where) : FWhere(std::move(where)) {}

    template <class A, class B>
    void eq(const char *what, const A &program, const B &model)
    {
        if (program == model)
            return;
        // The four-argument arg() substitutes in one pass, so a percent sign inside a caption is
        // not taken for a placeholder.
        FOut << QStringLiteral("%1 %2: program=%3 model=%4")
                    .arg(FWhere, QString::fromUtf8(what), text(program), text(model));
    }
    void fail(const QString &message) { FOut << FWhere + QLatin1Char(' ') + message; }
    // Moves the list out, so it is the last call on a Diff.
    QStringList take() { return std::move(FOut); }

private:
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(int v) { return QString::number(v); }
    static QString text(qsizetype v) { return QString::number(v); }
    static QString text(const QString &v) { return QLatin1Char('"') + Short(v) + QLatin1Char('"'); }
    static QString text(const QWidget *v)
    {
        return v ? QStringLiteral("%1(%2)").arg(QString::fromLatin1(v->metaObject()->className()),
                                               v->windowTitle())
                 : QStringLiteral("none");
    }

    QString FWhere;
    QStringList FOut;
};

const QWidget *FormOf(const Binding &real, int f)
{
    // An index beyond the binding gives null as well, and callers read null as a form that no
    // longer exists.
    return f >= 0 && size_t(f) < real.forms.size() ? real.forms[size_t(f)].data() : nullptr;
}

// The form lying directly in sheet (what the user sees in front), or none.
const QWidget *HostedForm(const QWidget *sheet)
{
    if (!sheet)
        return nullptr;
    for (QObject *o : sheet->children())
        if (auto *f = qobject_cast<TForm *>(o))
            return f;
    return nullptr;
}

} // namespace

QStringList CompareWizard(const ref::World &model, const Binding &real, int w)
{
    // The index w must name the same wizard in the model and in the binding, and form numbers must
    // correspond likewise. Differences accumulate in d, and the early returns stop only where
    // later reads would need a missing object.
    Diff d(QStringLiteral("wizard %1:").arg(w));
    const ref::Wizard &M = model.wizards[size_t(w)];
    TfrmWizard *W = real.wizards[size_t(w)].data();
    if (!W) {
        d.fail(QStringLiteral("the window was freed, but wizards are never freed"));
        return d.take();
    }

    d.eq("window shown", W->isVisible(), M.shown);
    // Ordered by the ordinals of ref::Button (Cancel 0, Back 1, Next 2, Finish 3), since b indexes
    // this array, the captions and M.button alike.
    const TcxButton *buttons[4] = {W->btnCancelar, W->btnRetroceder, W->btnAvancar, W->btnFinaizar};
    for (int b = 0; b < 4; ++b) {
        const QByteArray what = QByteArray("button ") + ref::kButtonCaption[b] + " visible";
        // isHidden reports the button's own setting. isVisible would also be false whenever the
        // window is closed, and would then disagree with a model that tracks the two separately.
        d.eq(what.constData(), !buttons[b]->isHidden(), M.button[b]);
        d.eq("button caption", buttons[b]->Caption(), QString::fromUtf8(ref::kButtonCaption[b]));
    }
    d.eq("information label", W->lblInfo->Caption(), Str(M.info));
    d.eq("iInfo", W->iInfo(), Str(M.iInfo));
    d.eq("progress bar visible", !W->pbarWizard->isHidden(), M.barVisible);
    d.eq("progress bar minimum", W->pbarWizard->Minimum(), M.barMin);
    d.eq("progress bar maximum", W->pbarWizard->Maximum(), M.barMax);
    d.eq("progress bar position", W->pbarWizard->Position(), M.barPos);
    // Property values are compared apart from the bar itself: after testaPBar the model's bar
    // maximum is 1000000 while iPBarMax is still 0.
    d.eq("iPBarMin", W->iPBarMin(), M.iPBarMin);
    d.eq("iPBarMax", W->iPBarMax(), M.iPBarMax);
    d.eq("iPBarPos", W->iPBarPos(), M.iPBarPos);
    d.eq("iPBarVisible", W->iPBarVisible(), M.iPBarVisible);

    // Sheets and which one is in front.
    TPageControl *pgc = W->pgcWizard;
    d.eq("sheet count", pgc->PageCount(), int(M.sheets.size()));
    d.eq("active sheet", pgc->ActivePageIndex(), M.active);
    // A differing count is already reported; the smaller one keeps the loop inside both lists.
    const int sheets = std::min(pgc->PageCount(), int(M.sheets.size()));
    for (int s = 0; s < sheets; ++s) {
        const TTabSheet *sheet = pgc->Pages(s);
        const ref::Sheet &S = M.sheets[size_t(s)];
        const QByteArray n = QByteArray::number(s);
        d.eq(("sheet " + n + " caption").constData(), sheet->Caption(), Str(S.caption));
        d.eq(("sheet " + n + " visible").constData(), !sheet->isHidden(), S.visible);
        d.eq(("sheet " + n + " tab visible").constData(), sheet->TabVisible(), S.tabVisible);
    }
    const int front = M.frontPage();
    const QWidget *frontForm = nullptr;
    // A form is expected in front only if it is alive and still docked on this very sheet. If it
    // was docked again elsewhere, the page still names it but the sheet should be empty.
    if (front >= 0) {
        const int f = M.pages[size_t(front)].form;
        if (f >= 0 && !model.forms[size_t(f)].freed && model.forms[size_t(f)].wizard == w &&
            model.forms[size_t(f)].sheet == M.active)
            frontForm = FormOf(real, f);
    }
    d.eq("form in front", HostedForm(pgc->ActivePage()), frontForm);

    // Navigator and pages.
    const TPaginasX *nav = W->iPaginas();
    if (!nav) {
        d.fail(QStringLiteral("has no navigator"));
        return d.take();
    }
    d.eq("navigator level", nav->iNivel(), M.navLevel);
    d.eq("navigator index", nav->iIndex(), M.navIndex);
    d.eq("navigator alias", nav->iAlias(), Str(M.navAlias));
    d.eq("page count", nav->Count(), int(M.pages.size()));
    const int pages = std::min(nav->Count(), int(M.pages.size()));
    for (int p = 0; p < pages; ++p) {
        const TPagina *P = nav->Pagina(p);
        const ref::Page &R = M.pages[size_t(p)];
        const QByteArray n = "page " + QByteArray::number(p) + " ";
        d.eq((n + "level").constData(), P->iNivel(), R.level);
        d.eq((n + "alias").constData(), P->iAlias(), Str(R.alias));
        d.eq((n + "description").constData(), P->iDescription(), Str(R.description));
        // The sets are compared as whole bytes and reported as numbers: 6 is psUse (2) plus
        // psShowing (4).
        d.eq((n + "state").constData(), int(P->State().byte()), int(R.state));
        d.eq((n + "return flags").constData(), int(P->PageReturn().byte()), int(R.ret));
        d.eq((n + "buttons").constData(), int(P->Botoes().byte()), int(R.botoes));
        // The model's sheet number is resolved in the program's own page control, so the check is
        // for the same object, not for an equal caption. An unset or out-of-range number expects
        // no sheet.
        const QWidget *sheet = R.sheet >= 0 && R.sheet < pgc->PageCount() ? pgc->Pages(R.sheet) : nullptr;
        d.eq((n + "sheet").constData(), static_cast<const QWidget *>(P->Sheet()), sheet);
        // A model page keeps its form number after the form is freed, so the flag has to be
        // consulted; the program's page is then expected to hold no form.
        const bool formGone = R.form < 0 || model.forms[size_t(R.form)].freed;
        d.eq((n + "form").constData(), static_cast<const QWidget *>(P->Form()),
             formGone ? nullptr : FormOf(real, R.form));
    }

    // The flow's forms of this wizard.
    const int flow[4] = {M.home, M.pf, M.pj, M.ender};
    const char *names[4] = {"home form", "individual-person form", "legal-entity form",
                            "address form"};
    for (int i = 0; i < 4; ++i) {
        const int f = flow[i];
        // A wizard made directly has no flow forms and skips these checks.
        if (f < 0)
            continue;
        const ref::Form &F = model.forms[size_t(f)];
        const QWidget *form = FormOf(real, f);
        const QByteArray n = names[i];
        // Existence is compared first. If either side says the form is gone, there is nothing
        // further to read.
        d.eq((n + " freed").constData(), form == nullptr, F.freed);
        if (!form || F.freed)
            continue;
        d.eq((n + " visible").constData(), !form->isHidden(), F.visible);
        // The host is looked up through the form's own record rather than w, because a form may be
        // docked in another wizard. An undocked form is expected to have no parent.
        const QWidget *host = F.wizard >= 0 && F.sheet >= 0 &&
                                      F.sheet < real.wizards[size_t(F.wizard)]->pgcWizard->PageCount()
                                  ? real.wizards[size_t(F.wizard)]->pgcWizard->Pages(F.sheet)
                                  : nullptr;
        d.eq((n + " host sheet").constData(), static_cast<const QWidget *>(form->parentWidget()), host);
        // One model field, choice, serves both radio groups; the casts pick the widget that shows
        // it, and the two other forms match neither.
        if (auto *home = qobject_cast<const TfrmHome *>(form))
            d.eq("home choice", home->rg1->ItemIndex(), F.choice);
        if (auto *ender = qobject_cast<const TfrmEnder *>(form))
            d.eq("Tipo Pessoa", ender->rgTipoPessoa->ItemIndex(), F.choice);
    }
    return d.take();
}

QStringList CompareLauncher(const ref::World &model, const Binding &real)
{
    Diff d(QStringLiteral("launcher:"));
    // Counts wizard windows across the whole process, hidden ones included. Closing only hides in
    // the model, so each wizard ever made must still be there, and one created without the model
    // knowing shows up as a difference.
    int windows = 0;
    for (TForm *f : TForm::AllForms())
        if (qobject_cast<TfrmWizard *>(f))
            ++windows;
    d.eq("wizard windows alive", windows, int(model.wizards.size()));
    // Until the flow has opened a wizard there is no entry to index, so only the launcher's wizard
    // reference is checked, and it must be null.
    if (model.newest < 0) {
        d.eq("frmWizard", static_cast<const QWidget *>(frmWizard.data()), static_cast<const QWidget *>(nullptr));
        return d.take();
    }
    const ref::Wizard &N = model.wizards[size_t(model.newest)];
    d.eq("frmWizard", static_cast<const QWidget *>(frmWizard.data()),
         static_cast<const QWidget *>(real.wizards[size_t(model.newest)].data()));
    // Index f must be valid, which holds because newest is set only by abrirWizard, together with
    // all four forms. After finalizar, null is expected for home, PF and PJ, while the wizard and
    // the address form must still be referenced.
    const auto ref = [&](int f) -> const QWidget * {
        return model.forms[size_t(f)].freed ? nullptr : FormOf(real, f);
    };
    d.eq("frmHome", static_cast<const QWidget *>(frmHome.data()), ref(N.home));
    d.eq("frmPF", static_cast<const QWidget *>(frmPF.data()), ref(N.pf));
    d.eq("frmPJ", static_cast<const QWidget *>(frmPJ.data()), ref(N.pj));
    d.eq("frmEnder", static_cast<const QWidget *>(frmEnder.data()), ref(N.ender));
    return d.take();
}

} // namespace probe
