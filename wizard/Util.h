// Shared types of the wizard: events, page states, return flags, actions,
// navigation buttons, their one-byte sets, and SelecionarPagina.
#pragma once

#include "ui/Events.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace ui {
class TPageControl;
}

namespace WizardFramework {

using TEvento = ui::TNotifyEvent;

// A set of up to eight members of E stored in one byte, bit n for ordinal n.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E m : members)
            include(m);
    }
    static constexpr TSet fromByte(std::uint8_t bits)
    {
        TSet s;
        s.FBits = bits;
        return s;
    }

    constexpr void include(E m) { FBits = std::uint8_t(FBits | bit(m)); }
    constexpr void exclude(E m) { FBits = std::uint8_t(FBits & ~bit(m)); }
    constexpr bool contains(E m) const { return (FBits & bit(m)) != 0; }
    constexpr bool empty() const { return FBits == 0; }
    constexpr std::uint8_t byte() const { return FBits; }
    friend constexpr bool operator==(TSet a, TSet b) { return a.FBits == b.FBits; }

private:
    static constexpr std::uint8_t bit(E m)
    {
        return std::uint8_t(1u << (static_cast<unsigned>(m) & 7u));
    }
    std::uint8_t FBits = 0;
};

enum TPageState : std::uint8_t { psDiscard = 0, psUse = 1, psShowing = 2, psHidded = 3 };
using TPageStateSet = TSet<TPageState>;

enum TPageReturn : std::uint8_t {
    prRetornable = 0,
    prNonRetornable = 1,
    prFinal = 2,
    prInicial = 3,
    prMeio = 4,
    prCancelable = 5
};
using TPageReturnSet = TSet<TPageReturn>;

enum TPageAction : std::uint8_t { aAvancar = 0, aRetroceder = 1, aCancelar = 2, aFinalizar = 3 };

enum TBotao : std::uint8_t { btCancelar = 0, btVoltar = 1, btAvancar = 2, btFinalizar = 3 };
using TBotoes = TSet<TBotao>;

static_assert(sizeof(TPageStateSet) == 1 && sizeof(TPageReturnSet) == 1 && sizeof(TBotoes) == 1);

// Makes the sheet whose caption equals aAlias, ignoring the case of ASCII
// letters only, the active sheet. Every sheet is compared, so the last match
// wins. Never reports a failure.
void SelecionarPagina(ui::TPageControl *aPages, const QString &aAlias);

} // namespace WizardFramework
