// The slot machine.
#include "game/progression/services/slot_machine_service.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/reactive_numeric_properties.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/reels/reel_game.hpp"

namespace terrarch::progression::Impls {

/// The kit's objects of one configuration; the game refers to the other two.
struct SlotMachineService::Machine {
    // The game is built from references to the model and the generator, so both must be declared
    // before it: members are constructed in this order and destroyed in reverse.
    reels::ReelsCombinationGenerator generator{kReels, kRows};
    reels::WinningsModel model;
    reels::GkGame game{model, generator};

    explicit Machine(std::int32_t numSymbols) : model(kReels, kRows, 1, numSymbols, 0, 1) {}
};

SlotMachineService::SlotMachineService(const data::ISlotReelDatabase& reels,
                                       const data::ISlotWinningDatabase& winnings,
                                       const data::ISlotBetsDatabase& bets,
                                       persistence::IBalanceState& balanceState)
    : _reels(reels), _winnings(winnings), _bets(bets), _balanceState(balanceState) {}

// Defined here, where Machine is complete, because the unique_ptr member cannot delete an
// incomplete type.
SlotMachineService::~SlotMachineService() = default;

void SlotMachineService::Initialize() {
    // Only fills the strips: a machine also needs the bet, which is read further down, so it is
    // built once at the end.
    SetReelsType(data::EReelGroupType::Default, false);
    const data::SlotBetsSettings& bets = _bets.GetBetSettingByType(data::EBetType::Default);
    _betCounts = bets.betCounts;
    _needEnergy = bets.needEnergy;
    if (_betCounts.empty()) throw std::out_of_range("[SlotMachineService] The Default bet row has no bet");
    _bet.Set(_betCounts.front());
    UpdateBet();
    BuildMachine();
    // Subscribed after BuildMachine because the callback dereferences _machine. It reads the
    // member on each call, so it reaches the newest machine after a rebuild.
    _betSubscription = _bet.Subscribe([this](std::int32_t bet) { _machine->game.Multiply(bet); });
}

void SlotMachineService::Dispose() {
    _betSubscription.Dispose();
    _bet.Dispose();
}

std::int32_t SlotMachineService::Energy() const {
    return _balanceState.Energy().Value();
}

bool SlotMachineService::IsCanSpin() const {
    return Energy() >= _bet.Value();
}

void SlotMachineService::UpdateBet() {
    // The last threshold met wins: needs of 0, 10 and 50 with an energy of 20 give level 1. Entry
    // i belongs to entry i of _betCounts, and at() throws for a level without a bet.
    for (std::size_t i = 0; i < _needEnergy.size(); ++i)
        if (Energy() >= _needEnergy[i]) _highestAffordableLevel = static_cast<std::int32_t>(i);
    // Only the bet drops, while _betLevel keeps its value. The next UpScaleBet then starts over:
    // level 2 with a highest level of 1 gives 3 > 1, so level 0.
    if (_highestAffordableLevel < _betLevel)
        _bet.Set(_betCounts.at(static_cast<std::size_t>(_highestAffordableLevel)));
}

void SlotMachineService::UpScaleBet() {
    UpdateBet();
    _betLevel = _betLevel + 1 > _highestAffordableLevel ? 0 : _betLevel + 1;
    _bet.Set(_betCounts.at(static_cast<std::size_t>(_betLevel)));
}

void SlotMachineService::SetReelsType(data::EReelGroupType reelType, bool updateSettings) {
    // Only the group's first row is used. The check comes before any change, so a throw leaves the
    // current strips and machine in place.
    const std::vector<const data::ReelsSetting*> rows = _reels.GetReelsSetting(reelType);
    if (rows.empty() || rows.front()->reels.size() < kReels)
        throw std::out_of_range(fmt::format("[SlotMachineService] The group {} has no row of {} reels",
                                            data::EnumToString(reelType), kReels));
    // Each reel's counts are unrolled into one entry per stop, in table order: a count of 2
    // followed by a count of 1 gives the first symbol twice, then the second once. A negative
    // count adds nothing.
    std::array<std::vector<std::int32_t>, kReels> strips;
    for (std::size_t reel = 0; reel < strips.size(); ++reel)
        for (const data::ReelSymbolCount& entry : rows.front()->reels[reel].reelSymbols)
            strips[reel].insert(strips[reel].end(), static_cast<std::size_t>(std::max(entry.count, 0)),
                                static_cast<std::int32_t>(data::ToUnderlying(entry.symbol)));
    _strips = std::move(strips);
    if (updateSettings) BuildMachine();
}

void SlotMachineService::BuildMachine() {
    const std::vector<data::SlotWinningSettings>& rows = _winnings.GetWinningSettings();
    // Filled as a local and moved into _machine at the end, so a throw during the setup keeps the
    // old machine.
    auto machine = std::make_unique<Machine>(static_cast<std::int32_t>(rows.size()));
    for (std::int32_t reel = 0; reel < kReels; ++reel)
        machine->generator.SetReelModel(
            reel, std::make_unique<reels::ReelStripModel>(_strips[static_cast<std::size_t>(reel)], kRows),
            false);
    for (const data::SlotWinningSettings& row : rows)
        machine->model.SetupSymbol(data::ToUnderlying(row.symbol), 0, row.symbolFlags,
                                   row.symbolExclusionFlags, row.coefficients);
    const std::array<std::int32_t, kReels> middle{kLineRow, kLineRow, kLineRow};
    machine->model.SetupLine(0, middle);
    // The subscription passes on bet changes only, so a new game has to be given the present bet
    // here.
    machine->game.Multiply(_bet.Value());
    _machine = std::move(machine);
}

SpinResult SlotMachineService::Spin() {
    const reels::GameWinnings winnings = _machine->game.Spin();
    // Read once, so that the energy taken and the amount in the event below are the same. With an
    // energy of 3 and a bet of 5 the balance would go to -2, hence the caller's check.
    const std::int32_t bet = _bet.Value();
    _balanceState.Energy().Set(Energy() - bet);
    const reels::ReelMap& map = *winnings.Map;
    const data::SymbolsCombination combination(map.GetSymbol(0, kLineRow), map.GetSymbol(1, kLineRow),
                                               map.GetSymbol(2, kLineRow));
    const data::ESlotRewardType rewardType = GetRewardTypeBySymbolType(combination);
    const std::int32_t total = winnings.TotalWinning;
    std::function<void()> complete;
    if (rewardType == data::ESlotRewardType::Mana) {
        // in the balance at once, as a coin win is: quitting while the reels turn loses nothing
        if (total != 0) {
            // The amount is added now; the returned signal is held in the closure until the result
            // is invoked. With a total of 0 this is skipped and complete stays empty.
            core::PropertyEvent signal = _balanceState.Mana().Add(total);
            complete = [signal = std::move(signal)] {
                signal();
                platform::AnalyticsEvents::ManaGet(platform::EPlaceType::SlotMachine, nullptr);
            };
        }
    } else {
        // Losing spins take this path too, adding whatever total the game reports, 0 included.
        complete = _balanceState.Coins().Add(total);
    }
    GameEventService::Push<Events::SpendEnergyEvent>([bet](Events::SpendEnergyEvent& e) { e.Set(bet); });
    return SpinResult(combination, total, rewardType, std::move(complete));
}

std::int32_t SlotMachineService::GetWinningAmountBySymbolType(data::EReelSymbolType symbolType) const {
    for (const data::SlotWinningSettings& row : _winnings.GetWinningSettings()) {
        if (row.symbol != symbolType) continue;
        // A first matching row without coefficients ends the search in the throw below; later rows
        // of the same symbol are not tried. Coefficients of 0, 5 and 20 at a bet of 3 give 60.
        if (row.coefficients.empty()) break;
        return row.coefficients.back() * _bet.Value();
    }
    throw std::out_of_range(fmt::format("[SlotMachineService] No winning row pays for the symbol {}",
                                        data::EnumToString(symbolType)));
}

data::ESlotRewardType SlotMachineService::GetRewardTypeBySymbolType(
    const data::SymbolsCombination& symbolsCombination) const {
    return symbolsCombination.All(static_cast<std::int32_t>(data::EReelSymbolType::Mana))
               ? data::ESlotRewardType::Mana
               : data::ESlotRewardType::None;
}

}  // namespace terrarch::progression::Impls
