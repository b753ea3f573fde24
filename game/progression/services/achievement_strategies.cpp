/*
 * Turns game events into achievement progress. A strategy's ProcessEvent receives the achievement,
 * the variables of its level and one event; it returns without a change when the event does not
 * fit, and otherwise adds one step or the event's amount. Most pass isDone on to AddProgress,
 * while the era strategy sets it itself. The brush strategy also remembers what it has counted,
 * and the coin strategy has a listener of its own to start and stop. The binding function at the
 * end registers the strategies with the container.
 */
#include "game/progression/services/achievement_strategies.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/data/object_parameters.hpp"
#include "game/progression/services/slot_win_symbols.hpp"

namespace terrarch::progression {

// ---- the era and the army: one goal per level, each level from 0

void NewEraDevelopmentStrategy::ProcessEvent(Achievement& achievement,
                                             const data::NewEraDevelopmentAchievementVariables& variable,
                                             const Events::NewEraDevelopmentEvent& value, bool& isDone) {
    // An event for another era leaves both the progress and isDone untouched.
    if (value.EraType != variable.EraType()) return;
    // Goes around AddProgress, because a single matching event finishes the level.
    achievement.SetCurrentProgress(achievement.CurrentProgress() + 1);
    isDone = true;  // whatever the level's count
}

// The base call comes first so that the 0 written afterwards is what remains: the next level
// starts counting from nothing, not from the previous level's progress.
void NewEraDevelopmentStrategy::SetNewLevelParameters(Achievement& achievement) {
    AAchievementGameEventStrategy::SetNewLevelParameters(achievement);
    achievement.SetCurrentProgress(0);
}

void SettlementArmyAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                     const data::SettlementArmyAchievementVariable& variable,
                                                     const Events::LearnTechEvent& value, bool& isDone) {
    // Only the technology named by the level counts. LearnTechAchievementStrategy takes the same
    // event type without this test, so learning one technology can advance both achievements.
    if (value.TechnologyType == variable.Type()) AddProgress(achievement, 1, isDone);
}

// Resets after the base call, as the era strategy does, so a technology counted for one level does
// not count towards the next.
void SettlementArmyAchievementStrategy::SetNewLevelParameters(Achievement& achievement) {
    AAchievementGameEventStrategy::SetNewLevelParameters(achievement);
    achievement.SetCurrentProgress(0);
}

// ---- the slot machine and the balance

void SlotWinAchievementStrategy::ProcessEvent(Achievement& achievement,
                                              const data::SlotWinAchievementVariable& variable,
                                              const Events::SlotWinEvent& value, bool& isDone) {
    // The event's symbols are reduced to one symbol type before the comparison. A matching win is
    // one step, whatever it paid.
    if (WinSymbolType(value.Symbols) == variable.SymbolType()) AddProgress(achievement, 1, isDone);
}

// Progress grows by the amount, not by the number of events: spending 30 at once and spending 10
// three times both add 30. The level's variable is unnamed because nothing in it restricts the
// event.
void SpendEnergyAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                  const data::SpendEnergyAchievementVariable&,
                                                  const Events::SpendEnergyEvent& value, bool& isDone) {
    AddProgress(achievement, value.Amount, isDone);
}

// The coin listener is separate from what the base class sets up, so the override has to call the
// base and then start the listener; leaving out either call would drop that part.
void CoinEarnAchievementStrategy::Initialize() {
    AAchievementStrategy::Initialize();
    _coinsEarned.Listen();
}

// Mirrors Initialize: the base's part and the coin listener both have to be released here, or the
// listener would outlive the strategy's use.
void CoinEarnAchievementStrategy::Dispose() {
    AAchievementStrategy::Dispose();
    _coinsEarned.Dispose();
}

// The event is a bare number, the amount to add, so there is no event structure to check.
void CoinEarnAchievementStrategy::ProcessEvent(Achievement& achievement,
                                               const data::CoinEarnAchievementVariable&,
                                               const std::int32_t& value, bool& isDone) {
    AddProgress(achievement, value, isDone);
}

void SlotUseAutoSpinAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                      const data::SlotUseAutoSpinAchievementVariable&,
                                                      const Events::SlotUseEvent& value, bool& isDone) {
    // Spins started by hand give no progress; each automatic one is one step.
    if (value.IsAutoSpin) AddProgress(achievement, 1, isDone);
}

// ---- technologies

void LearnTechAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                const data::LearnTechnologiesAchievementVariable&,
                                                const Events::LearnTechEvent&, bool& isDone) {
    // Any technology counts, so neither the level's variable nor the event's content is read.
    AddProgress(achievement, 1, isDone);
}

// ---- the world's creatures

void KillByCrazyChickenAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                         const data::KillByCrazyChickenAchievementVariable&,
                                                         const Events::UnitKillTargetEvent& value,
                                                         bool& isDone) {
    // A chicken killing another chicken is left out; any other target of a chicken adds one step,
    // and kills by other units are ignored.
    if (value.UnitType == data::EObjectType::Chicken && value.TargetType != data::EObjectType::Chicken)
        AddProgress(achievement, 1, isDone);
}

void BugUpgradeAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                 const data::BugUpgradeAchievementVariable&,
                                                 const Events::BugUpgradeEvent&, bool& isDone) {
    AddProgress(achievement, 1, isDone);
}

void SlimeDivideAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                  const data::SlimeDivideAchievementVariable&,
                                                  const Events::SlimeDivideEvent&, bool& isDone) {
    AddProgress(achievement, 1, isDone);
}

// The event alone is enough: each one adds a single step, and no field of it is compared.
void TransformHumanToZombieAchievementStrategy::ProcessEvent(
    Achievement& achievement, const data::TransformHumanToZombieAchievementVariable&,
    const Events::TransformHumanToZombieEvent&, bool& isDone) {
    AddProgress(achievement, 1, isDone);
}

// ---- the tools

void UseToolAchievementStrategy::ProcessEvent(Achievement& achievement,
                                              const data::UseSeedAchievementVariable& variable,
                                              const Events::UseToolEvent& value, bool& isDone) {
    // Counts uses of the one tool the level names. The variable's type speaks of seeds, but the
    // comparison is on the tool type.
    if (value.ToolType == variable.ToolType()) AddProgress(achievement, 1, isDone);
}

void ForceTileByInstrumentAchievementStrategy::ProcessEvent(
    Achievement& achievement, const data::ForceTileByInstrumentAchievementVariable& variable,
    const Events::ForceTilesByInstrumentEvent& value, bool& isDone) {
    // Tile and tool must both match. One event can cover several tiles: an Amount of 12 adds 12
    // steps at once.
    if (value.TileType == variable.Tile() && value.ToolType == variable.Tool())
        AddProgress(achievement, value.Amount, isDone);
}

void DestructionBuildingByInstrumentAchievementStrategy::ProcessEvent(
    Achievement& achievement, const data::DestructionBuildingByInstrumentAchievementVariable& variable,
    const Events::ObjectDestroyedByToolEvent& value, bool& isDone) {
    // The tool is compared first, so the object's parameters are looked up only for the tool the
    // level asks for.
    if (value.ToolType != variable.Tool()) return;
    // The event carries just the object's type; whether that is a building comes from the group in
    // its parameters. Other objects destroyed with the right tool do not count.
    if (_objectParameters.Get(value.ObjectType).group != data::EObjectGroup::Building) return;
    AddProgress(achievement, 1, isDone);
}

// Counts different brushes, not strokes. The keys already counted are kept in the achievement's
// Parameters, so the memory belongs to the achievement and not to this strategy.
void UseBrushAchievementStrategy::ProcessEvent(Achievement& achievement,
                                               const data::UseBrushAchievementVariable&,
                                               const Events::UseBrushEvent& value, bool& isDone) {
    // Name and size together form the key: a brush "Round" of size 3 gives "Round3", and the same
    // brush in size 4 gives "Round4" and counts separately.
    std::string key = value.BrushName + std::to_string(value.BrushSize);
    const std::vector<std::string>& used = achievement.Parameters();
    // A brush already counted ends here, with neither the list nor the progress changed.
    if (std::find(used.begin(), used.end(), key) != used.end()) return;
    // The getter gives a const reference, so the list is copied, extended and set back whole.
    // `used` should not be read after SetParameters, which may replace the list it refers to.
    std::vector<std::string> parameters = used;
    parameters.push_back(std::move(key));
    achievement.SetParameters(std::move(parameters));
    // One step per new key, so the progress rises along with the list of keys.
    AddProgress(achievement, 1, isDone);
}

// ---- the menus and the world windows

void TransferToSocialAchievementStrategy::ProcessEvent(
    Achievement& achievement, const data::TransferToSocialAchievementVariable& variable,
    const TransferToSocialEvent& value, bool& isDone) {
    // Each matching event is one step, even when the same network is opened again; unlike the
    // brushes, nothing is remembered between events.
    if (value.PlatformSocial == variable.PlatformSocial()) AddProgress(achievement, 1, isDone);
}

void SaveWorldAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                const data::SaveWorldAchievementVariable&,
                                                const Events::SaveWorldEvent&, bool& isDone) {
    // Every save counts, including repeated saves of the same world, since the event is not
    // inspected.
    AddProgress(achievement, 1, isDone);
}

void CreateNewWorldAchievementStrategy::ProcessEvent(Achievement& achievement,
                                                     const data::CreateNewWorldAchievementVariable&,
                                                     const Events::CreateNewWorldEvent&, bool& isDone) {
    AddProgress(achievement, 1, isDone);
}

// A new strategy class needs a line here too. AchievementService finds strategies by type among
// the injected ones, and a level whose type has none is not tracked: its progress stays still and
// its target falls back to the level's own count.
void BindAchievementStrategies(engine::di::Container& container) {
    container.BindInterfacesTo<NewEraDevelopmentStrategy>().AsSingle();
    container.BindInterfacesTo<SlotWinAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<SpendEnergyAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<CoinEarnAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<SettlementArmyAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<KillByCrazyChickenAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<SlotUseAutoSpinAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<BugUpgradeAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<LearnTechAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<UseToolAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<ForceTileByInstrumentAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<DestructionBuildingByInstrumentAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<SlimeDivideAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<TransferToSocialAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<SaveWorldAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<CreateNewWorldAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<TransformHumanToZombieAchievementStrategy>().AsSingle();
    container.BindInterfacesTo<UseBrushAchievementStrategy>().AsSingle();
}

}  // namespace terrarch::progression
