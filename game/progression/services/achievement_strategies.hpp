// The eighteen achievement strategies, one per strategy type that has one: each counts one kind of play for
// every achievement it tracks.
#pragma once

#include <cstdint>

#include "game/data/achievement_variables.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/contracts/social_events.hpp"
#include "game/progression/services/achievement_strategy.hpp"
#include "game/progression/services/coin_additions.hpp"

namespace terrarch::data {
class IObjectParametersDatabase;
}
namespace terrarch::engine::di {
class Container;
class SignalBus;
}

namespace terrarch::progression {

/// Each level names an era: reaching it completes the level at once; the next level starts at 0.
class NewEraDevelopmentStrategy final
    : public AAchievementGameEventStrategy<data::NewEraDevelopmentAchievementVariables,
                                           Events::NewEraDevelopmentEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::NewEraDevelopment;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::NewEraDevelopmentAchievementVariables& variable,
                      const Events::NewEraDevelopmentEvent& value, bool& isDone) override;
    /// The next level starts again at 0.
    void SetNewLevelParameters(Achievement& achievement) override;
};

/// +1 for each spin whose combination wins the level's symbol (WinSymbolType).
class SlotWinAchievementStrategy final
    : public AAchievementGameEventStrategy<data::SlotWinAchievementVariable, Events::SlotWinEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::SlotWin; }

  protected:
    void ProcessEvent(Achievement& achievement, const data::SlotWinAchievementVariable& variable,
                      const Events::SlotWinEvent& value, bool& isDone) override;
};

/// +n for n energy spent on a spin.
class SpendEnergyAchievementStrategy final
    : public AAchievementGameEventStrategy<data::SpendEnergyAchievementVariable, Events::SpendEnergyEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::EnergySpend;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::SpendEnergyAchievementVariable& variable,
                      const Events::SpendEnergyEvent& value, bool& isDone) override;
};

/// +n for n coins added to the balance (the coin signal's Add changes; Sub and Set count nothing).
class CoinEarnAchievementStrategy final
    : public AAchievementStrategy<data::CoinEarnAchievementVariable, std::int32_t> {
  public:
    using Inject = engine::di::Inject<data::IAchievementDatabase&, engine::di::SignalBus&>;
    CoinEarnAchievementStrategy(data::IAchievementDatabase& achievementDatabase,
                                engine::di::SignalBus& signalBus)
        : AAchievementStrategy(achievementDatabase), _coinsEarned(signalBus) {}
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::CoinEarn; }
    /// Its own stream first, then the coin signal.
    void Initialize() override;
    using AAchievementStrategy::Initialize;
    void Dispose() override;

  protected:
    engine::rx::IObservable<std::int32_t>& GetObservable() override { return _coinsEarned.Stream(); }
    void ProcessEvent(Achievement& achievement, const data::CoinEarnAchievementVariable& variable,
                      const std::int32_t& value, bool& isDone) override;

  private:
    CoinAdditions _coinsEarned;
};

/// Each level names a technology: learning it completes the level; the next level starts at 0.
class SettlementArmyAchievementStrategy final
    : public AAchievementGameEventStrategy<data::SettlementArmyAchievementVariable, Events::LearnTechEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::SettlementArmy;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::SettlementArmyAchievementVariable& variable,
                      const Events::LearnTechEvent& value, bool& isDone) override;
    /// The next level starts again at 0.
    void SetNewLevelParameters(Achievement& achievement) override;
};

/// +1 for each kill by a chicken of anything but a chicken.
class KillByCrazyChickenAchievementStrategy final
    : public AAchievementGameEventStrategy<data::KillByCrazyChickenAchievementVariable,
                                           Events::UnitKillTargetEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::KillerChicken;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::KillByCrazyChickenAchievementVariable& variable,
                      const Events::UnitKillTargetEvent& value, bool& isDone) override;
};

/// +1 for each automatic spin.
class SlotUseAutoSpinAchievementStrategy final
    : public AAchievementGameEventStrategy<data::SlotUseAutoSpinAchievementVariable, Events::SlotUseEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::AutoSpin; }

  protected:
    void ProcessEvent(Achievement& achievement, const data::SlotUseAutoSpinAchievementVariable& variable,
                      const Events::SlotUseEvent& value, bool& isDone) override;
};

/// +1 each time a cockroach grows into its upgraded form.
class BugUpgradeAchievementStrategy final
    : public AAchievementGameEventStrategy<data::BugUpgradeAchievementVariable, Events::BugUpgradeEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::BugUpgrade;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::BugUpgradeAchievementVariable& variable,
                      const Events::BugUpgradeEvent& value, bool& isDone) override;
};

/// +1 for every technology learned.
class LearnTechAchievementStrategy final
    : public AAchievementGameEventStrategy<data::LearnTechnologiesAchievementVariable,
                                           Events::LearnTechEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::LearnTechnologies;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::LearnTechnologiesAchievementVariable& variable,
                      const Events::LearnTechEvent& value, bool& isDone) override;
};

/// +1 for each use of the level's tool.
class UseToolAchievementStrategy final
    : public AAchievementGameEventStrategy<data::UseSeedAchievementVariable, Events::UseToolEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::UseTool; }

  protected:
    void ProcessEvent(Achievement& achievement, const data::UseSeedAchievementVariable& variable,
                      const Events::UseToolEvent& value, bool& isDone) override;
};

/// +n for n tiles of the level's type forced by the level's tool.
class ForceTileByInstrumentAchievementStrategy final
    : public AAchievementGameEventStrategy<data::ForceTileByInstrumentAchievementVariable,
                                           Events::ForceTilesByInstrumentEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::ForceTileByInstrument;
    }

  protected:
    void ProcessEvent(Achievement& achievement,
                      const data::ForceTileByInstrumentAchievementVariable& variable,
                      const Events::ForceTilesByInstrumentEvent& value, bool& isDone) override;
};

/// +1 for each building (its object group) destroyed by the level's tool.
class DestructionBuildingByInstrumentAchievementStrategy final
    : public AAchievementGameEventStrategy<data::DestructionBuildingByInstrumentAchievementVariable,
                                           Events::ObjectDestroyedByToolEvent> {
  public:
    using Inject = engine::di::Inject<data::IAchievementDatabase&, const data::IObjectParametersDatabase&>;
    DestructionBuildingByInstrumentAchievementStrategy(
        data::IAchievementDatabase& achievementDatabase,
        const data::IObjectParametersDatabase& objectParameters)
        : AAchievementGameEventStrategy(achievementDatabase), _objectParameters(objectParameters) {}
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::DestructionBuildingsByInstrument;
    }

  protected:
    void ProcessEvent(Achievement& achievement,
                      const data::DestructionBuildingByInstrumentAchievementVariable& variable,
                      const Events::ObjectDestroyedByToolEvent& value, bool& isDone) override;

  private:
    const data::IObjectParametersDatabase& _objectParameters;
};

/// +1 each time an acid slime divides.
class SlimeDivideAchievementStrategy final
    : public AAchievementGameEventStrategy<data::SlimeDivideAchievementVariable, Events::SlimeDivideEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::SlimeDivide;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::SlimeDivideAchievementVariable& variable,
                      const Events::SlimeDivideEvent& value, bool& isDone) override;
};

/// +1 for following the link of the level's platform.
class TransferToSocialAchievementStrategy final
    : public AAchievementGameEventStrategy<data::TransferToSocialAchievementVariable, TransferToSocialEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override {
        return data::EAchievementStrategyType::TransferToSocial;
    }

  protected:
    void ProcessEvent(Achievement& achievement, const data::TransferToSocialAchievementVariable& variable,
                      const TransferToSocialEvent& value, bool& isDone) override;
};

/// +1 for saving a world to a slot.
class SaveWorldAchievementStrategy final
    : public AAchievementGameEventStrategy<data::SaveWorldAchievementVariable, Events::SaveWorldEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::Backup; }

  protected:
    void ProcessEvent(Achievement& achievement, const data::SaveWorldAchievementVariable& variable,
                      const Events::SaveWorldEvent& value, bool& isDone) override;
};

/// +1 for creating a new world.
class CreateNewWorldAchievementStrategy final
    : public AAchievementGameEventStrategy<data::CreateNewWorldAchievementVariable,
                                           Events::CreateNewWorldEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::Creator; }

  protected:
    void ProcessEvent(Achievement& achievement, const data::CreateNewWorldAchievementVariable& variable,
                      const Events::CreateNewWorldEvent& value, bool& isDone) override;
};

/// +1 for each human turned into a zombie.
class TransformHumanToZombieAchievementStrategy final
    : public AAchievementGameEventStrategy<data::TransformHumanToZombieAchievementVariable,
                                           Events::TransformHumanToZombieEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::Zombies; }

  protected:
    void ProcessEvent(Achievement& achievement,
                      const data::TransformHumanToZombieAchievementVariable& variable,
                      const Events::TransformHumanToZombieEvent& value, bool& isDone) override;
};

/// +1 for each brush shape and size used for the first time (kept in Parameters as "circle3").
class UseBrushAchievementStrategy final
    : public AAchievementGameEventStrategy<data::UseBrushAchievementVariable, Events::UseBrushEvent> {
  public:
    using AAchievementGameEventStrategy::AAchievementGameEventStrategy;
    data::EAchievementStrategyType Type() const override { return data::EAchievementStrategyType::Artist; }

  protected:
    void ProcessEvent(Achievement& achievement, const data::UseBrushAchievementVariable& variable,
                      const Events::UseBrushEvent& value, bool& isDone) override;
};

/// Binds the eighteen achievement strategies in their order, in which they subscribe and so hear each
/// push. Bound here, beside their classes' code, so that the installer does not build their templates again.
void BindAchievementStrategies(engine::di::Container& container);

}  // namespace terrarch::progression
