// The records the meta-game pushes on the in-game event bus: technologies learned, eras reached and the
// slot machine's spins. Apart from the world's records so that the world's code does not include the
// progression tables.
#pragma once

#include <cstdint>

#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"

namespace terrarch::progression::Events {

/// A technology was learned.
struct LearnTechEvent {
    data::ETechnologyType TechnologyType = data::ETechnologyType::None;
    void Set(data::ETechnologyType technologyType) { TechnologyType = technologyType; }
};

/// The player advanced to the next era; EraType is the era just entered.
struct NewEraDevelopmentEvent {
    data::EEraType EraType = data::EEraType::Prehistoric;
    void Set(data::EEraType eraType) { EraType = eraType; }
};

/// The slot screen started a spin the slot machine allows, before its energy is spent.
struct SlotUseEvent {
    bool IsAutoSpin = false;
    void Set(bool isAutoSpin) { IsAutoSpin = isAutoSpin; }
};

/// The slot screen started showing a spin's result, winning or not.
struct SlotWinEvent {
    data::SymbolsCombination Symbols;
    void Set(const data::SymbolsCombination& symbols) { Symbols = symbols; }
};

/// The slot machine spent the energy of a bet.
struct SpendEnergyEvent {
    std::int32_t Amount = 0;
    void Set(std::int32_t amount) { Amount = amount; }
};

}  // namespace terrarch::progression::Events
