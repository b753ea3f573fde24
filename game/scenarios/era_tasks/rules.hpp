// How the era-task scenarios size their play from the tasks' targets: jackpot spins and the energy they
// need, energy-spending spins and the start energy, automatic spins, the reel group whose spin wins with a
// symbol, and the technologies set learned for an amount of learned technologies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/progression_types.hpp"
#include "game/data/reel_group_type.hpp"
#include "game/data/technology_tables.hpp"

namespace terrarch::scenarios::era_tasks {

namespace EarnCoinsRules {
/// Coins one jackpot spin earns at the bet reached by five bet steps.
inline constexpr float COINS_PER_MULTIPLY_JACKPOT = 2000000.0f;
/// Energy one such spin costs.
inline constexpr std::int32_t BET_MODIFICATOR = 20;
inline constexpr int COUNT_CLICKS_ON_BET_BUTTON = 5;
/// Jackpot spins that earn `maxCoins`: the quotient rounded up.
std::int32_t Spins(std::int32_t maxCoins);
/// The energy those spins take.
std::int32_t Energy(std::int32_t spins);
}  // namespace EarnCoinsRules

namespace SpendEnergyRules {
inline constexpr float COUNT_ENERGY_FOR_MAX_BET = 1000.0f;
/// Energy one spin spends at the bet reached by seven bet steps.
inline constexpr float MAX_BET = 100.0f;
inline constexpr int COUNT_CLICKS_ON_BET_BUTTON = 7;
/// Spins that spend `maxEnergy`: the quotient rounded up.
std::int32_t Spins(std::int32_t maxEnergy);
/// The start energy: enough for the highest bet and those spins.
std::int32_t StartEnergy(std::int32_t spins);
}  // namespace SpendEnergyRules

namespace AutoSpinRules {
inline constexpr std::int32_t ENERGY_MULTIPLIER = 3;
/// The start energy for `maxAutoSpins` automatic spins.
std::int32_t StartEnergy(std::int32_t maxAutoSpins);
}  // namespace AutoSpinRules

/// The reel group whose spin wins with the symbol; Mana (no such group) throws std::invalid_argument
/// "{scenario} Symbol {symbol} hasn't desired combination.".
data::EReelGroupType GetReelGroupBySymbol(data::EReelSymbolType symbolType, const std::string& scenarioName);

/// The SetLearned calls that learn `count` technologies: each of the first `count` rows once per strategy
/// that does not unlock a tool, so a row with two such strategies is announced twice and a row of tool
/// unlocks only not at all. More rows than there are throw std::out_of_range.
std::vector<data::TechnologyId> LearnTechAmountCalls(const std::vector<data::TechnologySettings>& rows,
                                                     std::int32_t count);

}  // namespace terrarch::scenarios::era_tasks
