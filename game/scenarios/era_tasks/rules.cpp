// Sizing the slot-machine era-task scenarios.
#include "game/scenarios/era_tasks/rules.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"

namespace terrarch::scenarios::era_tasks {

// Turns era-task targets into what a scenario has to play: spin counts, starting energy, a reel
// group or a list of technology ids. The functions keep no state, so a scenario feeds one result
// into the next. A target of 5000000 coins, for example, gives 2.5, rounded up to 3 jackpot spins,
// and 3 spins take 60 energy.
std::int32_t EarnCoinsRules::Spins(std::int32_t maxCoins) {
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(maxCoins) / COINS_PER_MULTIPLY_JACKPOT));
}

std::int32_t EarnCoinsRules::Energy(std::int32_t spins) {
    return spins * BET_MODIFICATOR;
}

std::int32_t SpendEnergyRules::Spins(std::int32_t maxEnergy) {
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(maxEnergy) / MAX_BET));
}

std::int32_t SpendEnergyRules::StartEnergy(std::int32_t spins) {
    // A target of 250 energy gives 3 spins, and these give 1000 + 3 * 100 = 1300. The 1000 comes
    // on top of the cost of the spins, so paying for them alone leaves it untouched.
    return static_cast<std::int32_t>(COUNT_ENERGY_FOR_MAX_BET + static_cast<float>(spins) * MAX_BET);
}

std::int32_t AutoSpinRules::StartEnergy(std::int32_t maxAutoSpins) {
    return maxAutoSpins * ENERGY_MULTIPLIER;
}

data::EReelGroupType GetReelGroupBySymbol(data::EReelSymbolType symbolType, const std::string& scenarioName) {
    using S = data::EReelSymbolType;
    using G = data::EReelGroupType;
    switch (symbolType) {
        case S::CoinsSmall:
            return G::Small;
        case S::CoinsMedium:
            return G::Medium;
        case S::CoinsBig:
            return G::Big;
        case S::Extra1:
            return G::Extra1;
        case S::Extra2:
            return G::Extra2;
        case S::Jackpot:
            return G::SpinJackpot;
        default:
            break;
    }
    throw std::invalid_argument(fmt::format("{} Symbol {} hasn't desired combination.", scenarioName,
                                            core::EnumToString(symbolType)));
}

std::vector<data::TechnologyId> LearnTechAmountCalls(const std::vector<data::TechnologySettings>& rows,
                                                     std::int32_t count) {
    // The size is cast to signed so that a negative count stays negative here: it passes, the loop
    // doesn't run and the list is empty. The check has to precede the loop, whose indexing has no
    // bounds check.
    if (count > static_cast<std::int32_t>(rows.size()))
        throw std::out_of_range(
            fmt::format("[LearnTechAmount] {} technologies asked, {} rows", count, rows.size()));
    std::vector<data::TechnologyId> calls;
    for (std::int32_t i = 0; i < count; ++i)
        for (const auto& strategy : rows[static_cast<std::size_t>(i)].strategies)
            if (strategy.strategyType != data::ETechnologyStrategyType::UnlockTool)
                calls.push_back(rows[static_cast<std::size_t>(i)].id);
    return calls;
}

}  // namespace terrarch::scenarios::era_tasks
