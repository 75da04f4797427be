// SPDX-License-Identifier: MIT
#include <WizardFramework/wizard/ufrmWizard.h>

#include "widgets/Banner_p.h"

#include <QIcon>

#include <algorithm>
#include <utility>

namespace WizardFramework {

using namespace WizardFramework::ui;

QPointer<TfrmWizard> frmWizard;

namespace {

// The caption by which a page finds each navigation button.
const QString &captionOf(TBotao b)
{
    static const QString captions[] = {QStringLiteral("Cancelar"), QStringLiteral("Voltar"),
                                       QStringLiteral("Avançar"), QStringLiteral("Finalizar")};
    return captions[b & 3];
}

template <class T>
T *require(const QPointer<T> &p, const char *what)
{
    if (!p)
        throw ui::Error(std::string("Wizard page: ") + what + " no longer exists");
    return p.data();
}

} // namespace

// ---------------------------------------------------------------- TPagina

TPagina::TPagina() = default;

TPagina::~TPagina()
{
    Release();
}

void TPagina::Release()
{
    if (FForm && FPagina && FForm->parentWidget() == FPagina) {
        // The form belongs to the caller: take it out before the sheet goes.
        FForm->hide();
        FForm->setParent(nullptr);
    }
    delete FPagina.data();
    FPagina.clear();
}

void TPagina::Add(int aNivel, const QString &aAlias, const QString &aDescription, TWinControl *aForm,
                  TPageControl *aPages, TPanel *aControles, TLabel *aLabel,
                  TPageReturnSet aRetornavel)
{
    FControles = aControles;
    FParent = aPages;
    FForm = aForm;
    FInfo = aLabel;
    FDescription = aDescription;
    FNivel = aNivel;
    FAlias = aAlias;
    FPageReturn = aRetornavel;

    TPageControl *pages = require(FParent, "the page control");
    auto *sheet = new TTabSheet(pages);
    FPagina = sheet;
    sheet->Caption(aAlias);
    // Tabless before it joins, so that the page area never makes a tab row
    // (joining tabless is as hiding the tab after joining).
    sheet->TabVisible(false);
    sheet->PageControl(pages);

    // Docking is the step that fails without a form: the sheet already exists.
    TWinControl *form = require(FForm, "the hosted form");
    ui::ManualDock(form, sheet);
    ui::SetAlign(form, alClient);
    ui::Show(form);
}

void TPagina::IncluirEstado(TPageState aEstado)
{
    FState.include(aEstado);
}

void TPagina::ExcluirEstado(TPageState aEstado)
{
    FState.exclude(aEstado);
}

void TPagina::ExibirBotao(TBotao aBotao)
{
    if (!FBotoes.contains(aBotao))
        FBotoes.include(aBotao);
    for (QWidget *c : ui::Controls(require(FControles, "the buttons panel"))) {
        // Buttons of TcxButton's class or any class derived from it.
        auto *b = qobject_cast<TcxButton *>(c);
        if (b && b->Caption() == captionOf(aBotao))
            b->setVisible(true);
    }
}

void TPagina::OcultarBotao(TBotao aBotao)
{
    for (QWidget *c : ui::Controls(require(FControles, "the buttons panel"))) {
        // Only buttons whose class is exactly TcxButton are hidden; the cast
        // keeps a program's own class of that name in another namespace out.
        auto *b = qobject_cast<TcxButton *>(c);
        if (!b || qstrcmp(OwnClassName(c), "TcxButton") != 0)
            continue;
        if (b->Caption() == captionOf(aBotao))
            b->setVisible(false);
    }
    if (FBotoes.contains(aBotao))
        FBotoes.exclude(aBotao);
}

void TPagina::SetVisivel(bool aVisivel)
{
    require(FPagina, "the sheet")->setVisible(aVisivel);
    if (aVisivel) {
        SelecionarPagina(FParent, FAlias);
        // Showing the form brings the sheet that actually holds it to the front.
        ui::Show(require(FForm, "the hosted form"));
        IncluirEstado(psShowing);
        ExcluirEstado(psHidded);
    } else {
        IncluirEstado(psHidded);
        ExcluirEstado(psShowing);
    }
}

void TPagina::SetRetornable(TPageReturnSet aRetornable)
{
    FPageReturn = aRetornable;
    // Later steps override earlier ones for the same button.
    if (aRetornable.contains(prNonRetornable))
        OcultarBotao(btVoltar);
    if (aRetornable.contains(prRetornable))
        ExibirBotao(btVoltar);
    if (aRetornable.contains(prCancelable))
        ExibirBotao(btCancelar);
    else
        OcultarBotao(btCancelar);
    if (aRetornable.contains(prFinal)) {
        ExibirBotao(btFinalizar);
        OcultarBotao(btAvancar);
    }
    if (aRetornable.contains(prMeio) && aRetornable.contains(prRetornable))
        ExibirBotao(btAvancar);
    if (aRetornable.contains(prInicial)) {
        OcultarBotao(btVoltar);
        OcultarBotao(btFinalizar);
        ExibirBotao(btAvancar);
    }
}

void TPagina::Usar()
{
    SetVisivel(true);
    IncluirEstado(psUse);
    ExcluirEstado(psDiscard);
    SetRetornable(FPageReturn);
    require(FInfo, "the information label")->Caption(FDescription);
}

void TPagina::Descartar()
{
    SetVisivel(false);
    IncluirEstado(psDiscard);
    ExcluirEstado(psUse);
}

// ---------------------------------------------------------------- TPaginasX

namespace {
// Uses the page, then tells whoever asked to hear of it.
void UseAndTell(TPagina &page, const TPaginaUsada &aoUsada)
{
    page.Usar();
    if (aoUsada)
        aoUsada(page);
}
} // namespace

TPaginasX::TPaginasX() = default;

TPaginasX::~TPaginasX()
{
    Release();
}

void TPaginasX::Release()
{
    FPaginas.clear(); // each page releases its sheet
    FIndex = 0;
}

TPagina *TPaginasX::Pagina(int index) const
{
    return index >= 0 && index < Count() ? FPaginas[std::size_t(index)].get() : nullptr;
}

void TPaginasX::Add(int aNivel, const QString &aAlias, const QString &aDescription,
                    TWinControl *aForm, TPageControl *aPages, TPanel *aControles, TLabel *aLabel,
                    TPageReturnSet aRetornavel, const TPaginaUsada &aoUsada)
{
    FIndex = Count();
    FNivel = aNivel;
    FAlias = aAlias;
    FPaginas.push_back(std::make_unique<TPagina>());
    TPagina &page = *FPaginas.back();
    page.Add(aNivel, aAlias, aDescription, aForm, aPages, aControles, aLabel, {prRetornable});
    page.SetRetornable(aRetornavel);
    UseAndTell(page, aoUsada);
}

int TPaginasX::Mostrar(int aNivel, const QString &aAlias, TPageAction aAcao,
                       const TPaginaUsada &aoUsada)
{
    if (TPagina *current = Pagina(FIndex)) {
        switch (aAcao) {
        case aAvancar:
            current->IncluirEstado(psUse);
            current->ExcluirEstado(psDiscard);
            break;
        case aRetroceder:
            current->IncluirEstado(psDiscard);
            current->ExcluirEstado(psUse);
            break;
        case aCancelar:
        case aFinalizar:
            break;
        }
    }
    for (int i = 0; i < Count(); ++i) {
        TPagina &page = *FPaginas[std::size_t(i)];
        if (page.iAlias() != aAlias)
            continue;
        UseAndTell(page, aoUsada);
        FNivel = aNivel;
        FIndex = i;
        FAlias = aAlias;
        return 1;
    }
    return 0;
}

int TPaginasX::FirstUsedOfLevel(int aNivel) const
{
    for (int i = 0; i < Count(); ++i) {
        const TPagina &page = *FPaginas[std::size_t(i)];
        if (page.iNivel() == aNivel && page.State().contains(psUse))
            return i;
    }
    return -1;
}

void TPaginasX::MostrarNivel(int aNivel, const TPaginaUsada &aoUsada)
{
    const int i = FirstUsedOfLevel(aNivel);
    if (i < 0)
        return;
    TPagina &page = *FPaginas[std::size_t(i)];
    UseAndTell(page, aoUsada);
    FNivel = aNivel;
    FIndex = i;
    FAlias = page.iAlias();
}

QString TPaginasX::GetAliasNivel(int aNivel) const
{
    const int i = FirstUsedOfLevel(aNivel);
    return i < 0 ? QString() : FPaginas[std::size_t(i)]->iAlias();
}

void TPaginasX::SetRetornable(TPageReturnSet aRetornable)
{
    if (TPagina *current = Pagina(FIndex))
        current->SetRetornable(aRetornable);
}

void TPaginasX::SetButtons(TBotoes aBotoes)
{
    Q_UNUSED(aBotoes); // accepted for callers that pass it; the pages decide
}

// ---------------------------------------------------------------- TfrmWizard

TfrmWizard::TfrmWizard()
{
    Caption(QStringLiteral("Wizard"));
    ClientSize(743, 548);
    Position(poDesigned, 440, 156);

    pgcWizard = new TPageControl(this);
    pnlWizard = new TPanel(this);
    btnCancelar = new TcxButton(pnlWizard);
    btnRetroceder = new TcxButton(pnlWizard);
    btnAvancar = new TcxButton(pnlWizard);
    btnFinaizar = new TcxButton(pnlWizard);
    lblInfo = new TLabel(this);
    lblSite = new TLabel(pnlWizard);
    pbarWizard = new TJvSpecialProgress(pnlWizard);
    jvImg1 = new TJvImage(this);

    ui::SetBounds(jvImg1, 0, 0, 743, 89);
    ui::SetAlign(jvImg1, alTop);
    jvImg1->Picture(BannerPicture());
    jvImg1->Stretch(true);
    jvImg1->setAccessibleName(QStringLiteral("Banner do assistente")); // what screen readers call it
    pbarWizard->setAccessibleName(QStringLiteral("Progresso"));
    pnlWizard->setAccessibleName(QStringLiteral("Navegação do assistente"));

    ui::SetBounds(pgcWizard, 0, 89, 743, 418);
    pgcWizard->Style(tsButtons);
    ui::SetTabOrder(pgcWizard, 0);

    ui::SetBounds(pnlWizard, 0, 507, 743, 41);
    pnlWizard->BevelOuter(bvLowered);
    pnlWizard->Flat(true);
    ui::SetTabOrder(pnlWizard, 1);
    ui::SetAlign(pnlWizard, alBottom);
    ui::SetAlign(pgcWizard, alClient);

    ui::SetBounds(lblInfo, 246, 48, 489, 41);
    ui::SetAnchors(lblInfo, akTop | akRight);
    lblInfo->AutoSize(false);
    lblInfo->Caption(QStringLiteral("Este ajudante irá lhe conduzir na tarefa."));
    lblInfo->FontHeight(13);
    lblInfo->FontColor(Qt::white);
    lblInfo->Transparent(true);
    lblInfo->WordWrap(true);
    lblInfo->raise(); // drawn over the banner

    ui::SetBounds(lblSite, 112, 5, 72, 16);
    lblSite->AutoSize(false);
    lblSite->Caption(QStringLiteral("example.org"));
    lblSite->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSite->FontHeight(13);
    lblSite->FontColor(ui::BtnText());
    lblSite->Transparent(true);
    lblSite->WordWrap(true);

    ui::SetBounds(pbarWizard, 8, 24, 273, 15);
    pbarWizard->Solid(true);
    pbarWizard->TextCentered(true);
    pbarWizard->Caption(QStringLiteral("teste"));
    pbarWizard->Position(50);
    pbarWizard->setVisible(false);

    struct ButtonSpec {
        TcxButton *button;
        int left, width, tabOrder;
        const char *caption;
    };
    for (const ButtonSpec &b : {ButtonSpec{btnCancelar, 290, 75, 3, "Cancelar"},
                                ButtonSpec{btnRetroceder, 415, 75, 1, "Voltar"},
                                ButtonSpec{btnAvancar, 500, 75, 0, "Avançar"},
                                ButtonSpec{btnFinaizar, 591, 141, 2, "Finalizar"}}) {
        ui::SetBounds(b.button, b.left, 8, b.width, 25);
        ui::SetAnchors(b.button, akTop | akRight);
        ui::SetTabOrder(b.button, b.tabOrder);
        b.button->Caption(QString::fromUtf8(b.caption));
    }
    // No smaller than keeps the banner's label and every navigation button
    // whole: they keep their distance from the right edge, so the one that
    // starts furthest left sets the width; the banner and the button panel
    // set the height. A window manager's resize cannot lose a button then.
    int minWidth = 0;
    for (const QWidget *w : {static_cast<QWidget *>(lblInfo), static_cast<QWidget *>(btnCancelar),
                             static_cast<QWidget *>(btnRetroceder), static_cast<QWidget *>(btnAvancar),
                             static_cast<QWidget *>(btnFinaizar)})
        minWidth = std::max(minWidth, ClientWidth() - w->x());
    setMinimumSize(minWidth, jvImg1->height() + pnlWizard->height());

    // Each button's signal comes after its assigned handler (the button ran
    // that one from its own, earlier connection), through the same guarded
    // dispatch: a throwing slot is reported, not unwound through Qt.
    using Signal = void (TfrmWizard::*)();
    for (auto [button, signal] : {std::pair<TcxButton *, Signal>{btnCancelar, &TfrmWizard::cancelarClicked},
                                  {btnRetroceder, &TfrmWizard::voltarClicked},
                                  {btnAvancar, &TfrmWizard::avancarClicked},
                                  {btnFinaizar, &TfrmWizard::finalizarClicked}}) {
        connect(button, &QPushButton::clicked, this, [this, button, signal] {
            ui::Dispatch(button, [this, signal] { Q_EMIT(this->*signal)(); });
        });
    }

    OnCreate([this](TObject *sender) { FormCreate(sender); });
    OnClose([this](TObject *sender, TCloseAction &action) { FormClose(sender, action); });
    // A closed wizard stays allocated and hidden for good: its pixel buffer
    // (about 1.6 MB) need not.
    ReleaseBufferWhenClosed(true);
    DoCreate();
}

TfrmWizard::~TfrmWizard()
{
    // Pages release their sheets and hand back the hosted forms while the
    // page control still exists.
    FPaginas.reset();
}

void TfrmWizard::FormCreate(TObject *)
{
    FPaginas = std::make_unique<TPaginasX>();
}

void TfrmWizard::FormClose(TObject *, TCloseAction &Action)
{
    Action = caHide;
}

TPaginasX &TfrmWizard::Navigator() const
{
    if (!FPaginas)
        throw ui::Error("TfrmWizard: the wizard has no navigator");
    return *FPaginas;
}

namespace {
// Collects the pages the navigator used during one call and announces them
// once it is done: a slot that throws must not reach the navigator's
// fallback in iMostrar, and one that frees the wizard stops the rest.
class UsedPages {
public:
    explicit UsedPages(TfrmWizard *wizard) : FWizard(wizard) {}
    TPaginaUsada Note()
    {
        return [this](const TPagina &page) { FUsed.emplace_back(page.iNivel(), page.iAlias()); };
    }
    void Announce()
    {
        for (const auto &[nivel, alias] : std::exchange(FUsed, {}))
            if (FWizard)
                Q_EMIT FWizard->pageUsed(nivel, alias);
    }

private:
    QPointer<TfrmWizard> FWizard;
    std::vector<std::pair<int, QString>> FUsed;
};
} // namespace

void TfrmWizard::iMostrar(int aNivel, const QString &aAlias, const QString &aDescription,
                          TPageAction aAcao, TWinControl *aWinControl, TPageReturnSet aRetornavel)
{
    UsedPages used(this);
    try {
        if (Navigator().Mostrar(aNivel, aAlias, aAcao, used.Note()) == 0 && aWinControl)
            Navigator().Add(aNivel, aAlias, aDescription, aWinControl, pgcWizard, pnlWizard, lblInfo,
                            aRetornavel, used.Note());
    } catch (...) {
        // Showing failed: add the page afresh with what the caller gave.
        Navigator().Add(aNivel, aAlias, aDescription, aWinControl, pgcWizard, pnlWizard, lblInfo,
                        aRetornavel, used.Note());
        Navigator().SetRetornable(aRetornavel);
    }
    used.Announce();
}

void TfrmWizard::iMostrarNivel(int aNivel)
{
    UsedPages used(this);
    Navigator().MostrarNivel(aNivel, used.Note());
    used.Announce();
}

void TfrmWizard::iInfo(const QString &aInfo)
{
    FInfo = aInfo;
    lblInfo->Caption(aInfo);
}

namespace {
// The stored handler and the button's handler are always the same one.
void storeHandler(TEvento &field, TEvento handler, TcxButton *button)
{
    field = std::move(handler);
    button->OnClick(field);
}
} // namespace

void TfrmWizard::iCancelar(TEvento aEvento)
{
    storeHandler(FCancelar, std::move(aEvento), btnCancelar);
}

void TfrmWizard::iVoltar(TEvento aEvento)
{
    storeHandler(FVoltar, std::move(aEvento), btnRetroceder);
}

void TfrmWizard::iAvancar(TEvento aEvento)
{
    storeHandler(FAvancar, std::move(aEvento), btnAvancar);
}

void TfrmWizard::iFinalizar(TEvento aEvento)
{
    storeHandler(FFinalizar, std::move(aEvento), btnFinaizar);
}

void TfrmWizard::iPBarMin(int aValue)
{
    FPBarMin = aValue;
    pbarWizard->Minimum(aValue);
}

void TfrmWizard::iPBarMax(int aValue)
{
    FPBarMax = aValue;
    pbarWizard->Maximum(aValue);
}

void TfrmWizard::iPBarPos(int aValue)
{
    FPBarPos = aValue;
    pbarWizard->Position(aValue);
}

void TfrmWizard::iPBarVisible(bool aValue)
{
    FPBarVisible = aValue;
    pbarWizard->setVisible(aValue);
}

} // namespace WizardFramework
