// SPDX-License-Identifier: MIT
/// @file
/// The wizard: pages (TPagina), the navigator (TPaginasX) and the window that
/// hosts them (TfrmWizard).
//
// Sections: TPagina - TPaginasX - TfrmWizard - frmWizard
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/wizard/Util.h>

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/JvControls.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace WizardFramework {

class TPaginasX;

/// One hosted form shown in a sheet of its own.
///
/// The page refers to, and does not own, the page control, the buttons
/// panel, the label and the form; any of them may be freed first, and the
/// page then raises ui::Error when it needs it.
class WIZARDFRAMEWORKFORMS_EXPORT TPagina {
public:
    TPagina(); ///< An empty page; Add() gives it its sheet and form.
    ~TPagina(); ///< Releases the sheet (see Release()).
    TPagina(const TPagina &) = delete;
    TPagina &operator=(const TPagina &) = delete;

    /// Creates the page's sheet (captioned @p aAlias, tab hidden) in
    /// @p aPages and docks @p aForm into it, filling the sheet.
    /// @param aNivel the page's level
    /// @param aAlias the page's name, also its sheet's caption
    /// @param aDescription the text Usar() shows in @p aLabel
    /// @param aForm the form to host
    /// @param aPages the wizard's page control
    /// @param aControles the panel holding the navigation buttons
    /// @param aLabel the wizard's information label
    /// @param aRetornavel the page's return flags
    // Each argument is kept as given (the page works on the controls it was
    // added with), hence the long list; its order is the one callers know.
    void Add(int aNivel, const QString &aAlias, const QString &aDescription, ui::TWinControl *aForm,
             ui::TPageControl *aPages, ui::TPanel *aControles, ui::TLabel *aLabel,
             TPageReturnSet aRetornavel);
    /// Uses the page: shows its sheet and form, marks it psUse and
    /// psShowing, shows the buttons its return flags ask for and its
    /// description in the information label.
    void Usar();
    /// Discards the page: hides its sheet and marks it psDiscard and psHidded.
    void Descartar();
    /// Stores the return flags and shows or hides the navigation buttons
    /// accordingly; later flags override earlier ones for the same button.
    void SetRetornable(TPageReturnSet aRetornable);
    /// Tear-down: releases the page's sheet; the form docked there is
    /// undocked first and left alive, hidden, for its owner.
    void Release();

    int iNivel() const { return FNivel; } ///< The page's level.
    void iNivel(int aNivel) { FNivel = aNivel; } ///< Sets the page's level.
    QString iAlias() const { return FAlias; } ///< The page's alias (its name).
    void iAlias(const QString &aAlias) { FAlias = aAlias; } ///< Sets the page's alias.
    QString iDescription() const { return FDescription; } ///< The text shown when the page is used.
    void iDescription(const QString &aDescription) { FDescription = aDescription; } ///< Sets that text.

    TPageStateSet State() const { return FState; } ///< The page's states (psUse, psShowing, ...).
    TPageReturnSet PageReturn() const { return FPageReturn; } ///< The page's return flags.
    TBotoes Botoes() const { return FBotoes; } ///< The navigation buttons the page showed last.
    ui::TTabSheet *Sheet() const { return FPagina; } ///< The page's sheet; nullptr once freed.
    ui::TWinControl *Form() const { return FForm; } ///< The hosted form; nullptr once freed.

private:
    friend class TPaginasX;
    void SetVisivel(bool aVisivel);
    void IncluirEstado(TPageState aEstado);
    void ExcluirEstado(TPageState aEstado);
    void ExibirBotao(TBotao aBotao);
    void OcultarBotao(TBotao aBotao);

    // The stored copies the i* accessors and the navigator's Add() read and
    // write, kept as the form-based API defines them. Everything below can be
    // freed by its owner while the page lives on.
    QPointer<ui::TPageControl> FParent;
    QPointer<ui::TTabSheet> FPagina;
    QPointer<ui::TWinControl> FForm;
    QPointer<ui::TPanel> FControles;
    QPointer<ui::TLabel> FInfo;
    int FNivel = 0;
    QString FAlias;
    QString FDescription;
    TPageStateSet FState{psHidded};
    TPageReturnSet FPageReturn{prRetornable};
    TBotoes FBotoes;
};

/// Told of each page a navigator call used (ran TPagina::Usar() on), right after.
using TPaginaUsada = std::function<void(const TPagina &aPagina)>;

/// The pages in the order they were added and which one is current.
///
/// Pages are only ever appended, so an index stays valid for the
/// navigator's life. The calls that use a page take an optional
/// TPaginaUsada, told of each page they used.
class WIZARDFRAMEWORKFORMS_EXPORT TPaginasX {
public:
    TPaginasX(); ///< An empty navigator.
    ~TPaginasX(); ///< Releases every page (see Release()).
    TPaginasX(const TPaginasX &) = delete;
    TPaginasX &operator=(const TPaginasX &) = delete;

    /// Appends a page (see TPagina::Add()), makes it current and uses it.
    void Add(int aNivel, const QString &aAlias, const QString &aDescription, ui::TWinControl *aForm,
             ui::TPageControl *aPages, ui::TPanel *aControles, ui::TLabel *aLabel,
             TPageReturnSet aRetornavel, const TPaginaUsada &aoUsada = {});
    /// Marks the current page by @p aAcao (aAvancar: psUse, aRetroceder:
    /// psDiscard), then uses the page whose alias equals @p aAlias and makes
    /// it current at level @p aNivel.
    /// @return 1 when a page with @p aAlias exists (and is now shown), 0 otherwise.
    int Mostrar(int aNivel, const QString &aAlias, TPageAction aAcao, const TPaginaUsada &aoUsada = {});
    /// Uses the first page of level @p aNivel that is marked psUse and makes
    /// it current; does nothing when there is none.
    void MostrarNivel(int aNivel, const TPaginaUsada &aoUsada = {});
    /// The alias of the first page of level @p aNivel marked psUse; empty when none.
    QString GetAliasNivel(int aNivel) const;
    /// TPagina::SetRetornable() on the current page.
    void SetRetornable(TPageReturnSet aRetornable);
    /// Accepted for callers that pass it; the pages decide the buttons.
    void SetButtons(TBotoes aBotoes);
    /// Tear-down: releases every page and its sheet; hosted forms are left alone.
    void Release();

    int iNivel() const { return FNivel; } ///< The level of the last page shown.
    void iNivel(int aNivel) { FNivel = aNivel; } ///< Sets that level.
    int iIndex() const { return FIndex; } ///< The current page's index.
    void iIndex(int aIndex) { FIndex = aIndex; } ///< Sets the current page's index.
    QString iAlias() const { return FAlias; } ///< The alias of the last page shown.
    void iAlias(const QString &aAlias) { FAlias = aAlias; } ///< Sets that alias.

    int Count() const { return int(FPaginas.size()); } ///< How many pages were added.
    TPagina *Pagina(int index) const; ///< The page at @p index; nullptr when out of range.

private:
    int FirstUsedOfLevel(int aNivel) const;

    std::vector<std::unique_ptr<TPagina>> FPaginas;
    int FNivel = 0;
    int FIndex = 0;
    QString FAlias;
};

/// The wizard window: a banner, the page control whose sheets host the
/// pages, and a bottom panel with Cancelar, Voltar, Avançar and Finalizar.
///
/// What each button does is the handler assigned with iCancelar(),
/// iVoltar(), iAvancar() and iFinalizar(). Beside the handlers the wizard
/// emits Qt signals: one per button clicked, always *after* that button's
/// handler has run (so a listener sees the page the handler moved to), and
/// pageUsed() for every page a call of iMostrar() or iMostrarNivel() used.
/// Handlers and the slots of the button signals run through ui::Fire /
/// ui::Dispatch, so no exception they throw unwinds through Qt.
class WIZARDFRAMEWORKFORMS_EXPORT TfrmWizard : public ui::TForm {
    Q_OBJECT
public:
    TfrmWizard(); ///< Builds the window; it has a navigator from the start.
    ~TfrmWizard() override; ///< Releases the pages; hosted forms are left alone.

    // Components, in declaration order; they belong to the form.
    ui::TPageControl *pgcWizard; ///< Hosts one sheet per page.
    ui::TPanel *pnlWizard; ///< The bottom panel with the navigation buttons.
    ui::TcxButton *btnCancelar; ///< Cancelar (cancel).
    ui::TcxButton *btnRetroceder; ///< Voltar (back).
    ui::TcxButton *btnAvancar; ///< Avançar (next).
    ui::TcxButton *btnFinaizar; ///< Finalizar (finish).
    ui::TLabel *lblInfo; ///< The information label over the banner: the page's description.
    ui::TLabel *lblSite; ///< The site's address in the bottom panel.
    ui::TJvSpecialProgress *pbarWizard; ///< A progress bar in the bottom panel, hidden at first.
    ui::TJvImage *jvImg1; ///< The banner along the top.

    /// The create handler: gives the wizard a new, empty navigator.
    void FormCreate(ui::TObject *Sender);
    /// The close handler: closing only hides the wizard (caHide).
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);

    /// Shows the page named @p aAlias when it exists (TPaginasX::Mostrar());
    /// otherwise, when @p aWinControl is given, adds it as a new page and
    /// uses it (TPaginasX::Add()). When showing fails (its form or sheet was
    /// freed), the page is added afresh with what the caller gave.
    /// @param aNivel the page's level
    /// @param aAlias the page's name
    /// @param aDescription shown in lblInfo while the page is used
    /// @param aAcao how the current page is left (aAvancar keeps it used,
    ///        aRetroceder discards it)
    /// @param aWinControl the form to host when the page is new; nullptr
    ///        only shows an existing page
    /// @param aRetornavel which buttons the page shows
    void iMostrar(int aNivel, const QString &aAlias, const QString &aDescription, TPageAction aAcao,
                  ui::TWinControl *aWinControl, TPageReturnSet aRetornavel);
    /// Shows again the first used page of level @p aNivel (TPaginasX::MostrarNivel()).
    void iMostrarNivel(int aNivel);

    TPaginasX *iPaginas() const { return FPaginas.get(); } ///< The navigator.
    /// Replaces the navigator; the one before is freed.
    void iPaginas(std::unique_ptr<TPaginasX> aPaginas) { FPaginas = std::move(aPaginas); }
    QString iInfo() const { return FInfo; } ///< The text last written with iInfo(const QString &).
    void iInfo(const QString &aInfo); ///< Stores @p aInfo and shows it in lblInfo.
    const TEvento &iCancelar() const { return FCancelar; } ///< Cancelar's handler.
    void iCancelar(TEvento aEvento); ///< Stores Cancelar's handler and makes it the button's click handler.
    const TEvento &iVoltar() const { return FVoltar; } ///< Voltar's handler.
    void iVoltar(TEvento aEvento); ///< Stores Voltar's handler and makes it the button's click handler.
    const TEvento &iAvancar() const { return FAvancar; } ///< Avançar's handler.
    void iAvancar(TEvento aEvento); ///< Stores Avançar's handler and makes it the button's click handler.
    const TEvento &iFinalizar() const { return FFinalizar; } ///< Finalizar's handler.
    void iFinalizar(TEvento aEvento); ///< Stores Finalizar's handler and makes it the button's click handler.
    // The iPBar reads give the value last written here, not the bar's: a
    // handler that drives the bar directly leaves them as they were.
    int iPBarMin() const { return FPBarMin; } ///< The progress bar's minimum, as last written here.
    void iPBarMin(int aValue); ///< Stores the progress bar's minimum and sets it.
    int iPBarMax() const { return FPBarMax; } ///< The progress bar's maximum, as last written here.
    void iPBarMax(int aValue); ///< Stores the progress bar's maximum and sets it.
    int iPBarPos() const { return FPBarPos; } ///< The progress bar's position, as last written here.
    void iPBarPos(int aValue); ///< Stores the progress bar's position and sets it.
    bool iPBarVisible() const { return FPBarVisible; } ///< Whether the progress bar was last shown here.
    void iPBarVisible(bool aValue); ///< Stores whether the progress bar shows and shows or hides it.

Q_SIGNALS:
    /// A page was used (shown as the current page) by iMostrar() or
    /// iMostrarNivel(): a new page as it is added, or an existing one shown
    /// again. Emitted once the call has finished with the navigator.
    /// @param aNivel the page's own level (as given when it was added)
    /// @param aAlias the page's alias
    void pageUsed(int aNivel, const QString &aAlias);
    /// Cancelar was clicked; emitted after iCancelar()'s handler ran.
    void cancelarClicked();
    /// Voltar was clicked; emitted after iVoltar()'s handler ran.
    void voltarClicked();
    /// Avançar was clicked; emitted after iAvancar()'s handler ran.
    void avancarClicked();
    /// Finalizar was clicked; emitted after iFinalizar()'s handler ran.
    void finalizarClicked();

private:
    TPaginasX &Navigator() const;

    // The stored copies the i* accessors return (the iPBar* reads give what
    // was last written here, not the bar's state), as the form-based API
    // defines them.
    std::unique_ptr<TPaginasX> FPaginas;
    QString FInfo;
    TEvento FCancelar;
    TEvento FVoltar;
    TEvento FAvancar;
    TEvento FFinalizar;
    bool FPBarVisible = false;
    int FPBarMin = 0;
    int FPBarPos = 0;
    int FPBarMax = 0;
};

/// The wizard the program opened last; the framework itself never reads it.
WIZARDFRAMEWORKFORMS_EXPORT extern QPointer<TfrmWizard> frmWizard;

} // namespace WizardFramework
