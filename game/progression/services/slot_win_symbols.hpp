// What a spin's combination wins, as the era tasks and the achievements count it.
#pragma once

#include "game/data/progression_types.hpp"

namespace terrarch::progression {

/// CoinsBig, Extra1, Extra2 or Jackpot for three of that symbol; CoinsSmall for every other combination,
/// losing spins included.
constexpr data::EReelSymbolType WinSymbolType(const data::SymbolsCombination& symbols) {
    using data::EReelSymbolType;
    using data::SymbolsCombination;
    if (symbols == SymbolsCombination::CoinsBig) return EReelSymbolType::CoinsBig;
    if (symbols == SymbolsCombination::Extra1) return EReelSymbolType::Extra1;
    if (symbols == SymbolsCombination::Extra2) return EReelSymbolType::Extra2;
    if (symbols == SymbolsCombination::Jackpot) return EReelSymbolType::Jackpot;
    return EReelSymbolType::CoinsSmall;
}

}  // namespace terrarch::progression
