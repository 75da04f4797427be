// SPDX-License-Identifier: MIT
/// @file
/// Shared types of the wizard: events, page states, return flags, actions,
/// navigation buttons, their one-byte sets, and SelecionarPagina.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Events.h>

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace WizardFramework::ui {
class TPageControl;
}

/// The multi-page wizard: pages (TPagina), the navigator (TPaginasX), the
/// wizard window (TfrmWizard) and their shared types.
namespace WizardFramework {

using TEvento = ui::TNotifyEvent; ///< A handler; receives the sender (the button clicked).

/// A set of members of E stored in one byte, bit n for ordinal n; @p Last
/// is E's highest member, which must fit in the byte.
template <class E, E Last>
class TSet {
    static_assert(static_cast<unsigned>(Last) < 8, "TSet keeps ordinals 0 to 7 in one byte");

public:
    constexpr TSet() = default; ///< The empty set.
    /// The set of @p members: `TPageReturnSet{prInicial, prCancelable}`.
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E m : members)
            include(m);
    }
    /// The set whose bit n is bit n of @p bits.
    static constexpr TSet fromByte(std::uint8_t bits)
    {
        TSet s;
        s.FBits = bits;
        return s;
    }

    constexpr void include(E m) { FBits = std::uint8_t(FBits | bit(m)); } ///< Adds @p m.
    constexpr void exclude(E m) { FBits = std::uint8_t(FBits & ~bit(m)); } ///< Removes @p m.
    constexpr bool contains(E m) const { return (FBits & bit(m)) != 0; } ///< Whether @p m is in the set.
    constexpr bool empty() const { return FBits == 0; } ///< Whether the set has no member.
    constexpr std::uint8_t byte() const { return FBits; } ///< The set as one byte, bit n for ordinal n.
    /// Same members.
    friend constexpr bool operator==(TSet a, TSet b) { return a.FBits == b.FBits; }

private:
    static constexpr std::uint8_t bit(E m)
    {
        return static_cast<unsigned>(m) <= static_cast<unsigned>(Last) ? std::uint8_t(1u << static_cast<unsigned>(m))
                                                                       : std::uint8_t(0);
    }
    std::uint8_t FBits = 0;
};

/// A page's states; a new page is psHidded.
enum TPageState : std::uint8_t {
    psDiscard = 0, ///< discarded: left with Voltar (aRetroceder)
    psUse = 1,     ///< in use: on the path the person took
    psShowing = 2, ///< its sheet shows
    psHidded = 3   ///< its sheet is hidden
};
using TPageStateSet = TSet<TPageState, psHidded>; ///< A set of page states.

/// A page's return flags: which navigation buttons it shows.
enum TPageReturn : std::uint8_t {
    prRetornable = 0,    ///< Voltar shows
    prNonRetornable = 1, ///< Voltar hides
    prFinal = 2,         ///< the last page: Finalizar shows, Avançar hides
    prInicial = 3,       ///< the first page: Avançar shows, Voltar and Finalizar hide
    prMeio = 4,          ///< a middle page: with prRetornable, Avançar shows
    prCancelable = 5     ///< Cancelar shows (without it, Cancelar hides)
};
using TPageReturnSet = TSet<TPageReturn, prCancelable>; ///< A set of return flags.

/// How the current page is left when another is shown (TfrmWizard::iMostrar()).
enum TPageAction : std::uint8_t {
    aAvancar = 0,    ///< forward (Avançar): the page stays psUse
    aRetroceder = 1, ///< back (Voltar): the page becomes psDiscard
    aCancelar = 2,   ///< cancel: the page's state stays
    aFinalizar = 3   ///< finish: the page's state stays
};

/// A navigation button of the wizard.
enum TBotao : std::uint8_t {
    btCancelar = 0, ///< Cancelar (cancel)
    btVoltar = 1,   ///< Voltar (back)
    btAvancar = 2,  ///< Avançar (next)
    btFinalizar = 3 ///< Finalizar (finish)
};
using TBotoes = TSet<TBotao, btFinalizar>; ///< A set of navigation buttons.

static_assert(sizeof(TPageStateSet) == 1 && sizeof(TPageReturnSet) == 1 && sizeof(TBotoes) == 1);

/// Makes the sheet whose caption equals aAlias, ignoring the case of ASCII
/// letters only, the active sheet. Every sheet is compared, so the last match
/// wins. Never reports a failure.
WIZARDFRAMEWORKFORMS_EXPORT void SelecionarPagina(ui::TPageControl *aPages, const QString &aAlias);

} // namespace WizardFramework
