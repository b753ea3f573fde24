// Contexts: the one holder of every entity context of the game, with their entity indices.
#pragma once

#include <array>
#include <string_view>

#include "game/ecs/generated/entity_model.hpp"

namespace terrarch::ecs::core {

/// Makes the nine contexts once and registers their entity indices; one instance serves every game scene.
class Contexts {
  public:
    // Names of the entity indices in their contexts.
    static constexpr std::string_view InSettlement = "InSettlement";
    static constexpr std::string_view Inside = "Inside";
    static constexpr std::string_view Owner = "Owner";
    static constexpr std::string_view Target = "Target";
    static constexpr std::string_view Uid = "Uid";
    static constexpr std::string_view UnitGroup = "UnitGroup";

    /// Creates the contexts (creation indices from 0), then registers the indices.
    Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    /// The process-wide holder, made on the first call.
    static Contexts& SharedInstance();

    generated::DailyEnergyContext& DailyEnergy() { return dailyEnergy_; }
    generated::EffectContext& Effect() { return effect_; }
    generated::GameContext& Game() { return game_; }
    generated::InputContext& Input() { return input_; }
    generated::ItemContext& Item() { return item_; }
    generated::SettlementContext& Settlement() { return settlement_; }
    generated::SkillContext& Skill() { return skill_; }
    generated::TutorialContext& Tutorial() { return tutorial_; }
    generated::WorldContext& World() { return world_; }

    /// The nine contexts, DailyEnergy first and World last.
    std::array<engine::ecs::ContextBase*, 9> AllContexts();
    /// Destroys every entity of every context and restarts the creation indices; indices stay registered.
    void Reset();

  private:
    void InitializeEntityIndices();

    generated::DailyEnergyContext dailyEnergy_;
    generated::EffectContext effect_;
    generated::GameContext game_;
    generated::InputContext input_;
    generated::ItemContext item_;
    generated::SettlementContext settlement_;
    generated::SkillContext skill_;
    generated::TutorialContext tutorial_;
    generated::WorldContext world_;
};

}  // namespace terrarch::ecs::core
