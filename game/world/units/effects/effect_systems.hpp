// The effect pipeline, in binding order: apply, uniqueness filter, execute (group Normal) and the end of
// destroyed effects (group Low). An effect is filtered in one frame and applied from the next on.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/data/effect_variables_database.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/units/effects/effect_impl_repository.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::units {

/// Applies the effects that passed the filter, in group order. The pass ends at an effect it destroys (its
/// owner is gone or the apply rule refuses it) and after a flag effect; the rest wait for the next frame.
class ApplyEffectSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IEffectUtils&, ecs::core::IGameUtils&, IEffectImplRepository&,
                                      IEffectApplyRuleService&, data::IEffectVariablesDatabase&>;
    ApplyEffectSystem(ecs::core::IEffectUtils& effectUtils, ecs::core::IGameUtils& gameUtils,
                      IEffectImplRepository& repository, IEffectApplyRuleService& rules,
                      data::IEffectVariablesDatabase& effects)
        : effectUtils_(effectUtils), gameUtils_(gameUtils), repository_(repository), rules_(rules), effects_(effects) {}
    void Update() override;

  private:
    ecs::core::IEffectUtils& effectUtils_;
    ecs::core::IGameUtils& gameUtils_;
    IEffectImplRepository& repository_;
    IEffectApplyRuleService& rules_;
    data::IEffectVariablesDatabase& effects_;
};

/// Lets new effects count as present (Apply), destroying a unique one whose owner has that type already.
class UniqueEffectFilterSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IEffectUtils&, IEffectService&, data::IEffectVariablesDatabase&>;
    UniqueEffectFilterSystem(ecs::core::IEffectUtils& effectUtils, IEffectService& effectService,
                             data::IEffectVariablesDatabase& effects)
        : effectUtils_(effectUtils), effectService_(effectService), effects_(effects) {}
    void Update() override;

  private:
    ecs::core::IEffectUtils& effectUtils_;
    IEffectService& effectService_;
    data::IEffectVariablesDatabase& effects_;
};

/// Runs the per-frame part of every applied ticking effect. An effect whose owner is gone is destroyed.
class ExecuteEffectSystem final : public engine::ecs::IUpdateSystem,
                                  public ecs::core::IContextAccess<ecs::generated::GameContext> {
  public:
    using Inject = engine::di::Inject<ecs::core::IEffectUtils&, ecs::generated::GameContext&, IEffectImplRepository&>;
    ExecuteEffectSystem(ecs::core::IEffectUtils& effectUtils, ecs::generated::GameContext& game,
                        IEffectImplRepository& repository)
        : effectUtils_(effectUtils), game_(game), repository_(repository) {}
    void Update() override;

  private:
    ecs::core::IEffectUtils& effectUtils_;
    ecs::generated::GameContext& game_;  // its identity lookup is inlined: one per effect and frame
    IEffectImplRepository& repository_;
};

/// Ends the destroyed effects that had been applied and are no flags; the Effect context's cleaner removes
/// them at the end of the frame. An effect whose owner is gone ends without its implementation.
class RemoveEffectSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IEffectUtils&, ecs::core::IGameUtils&, IEffectImplRepository&,
                                      data::IEffectVariablesDatabase&>;
    RemoveEffectSystem(ecs::core::IEffectUtils& effectUtils, ecs::core::IGameUtils& gameUtils,
                       IEffectImplRepository& repository, data::IEffectVariablesDatabase& effects)
        : effectUtils_(effectUtils), gameUtils_(gameUtils), repository_(repository), effects_(effects) {}
    void Update() override;

  private:
    ecs::core::IEffectUtils& effectUtils_;
    ecs::core::IGameUtils& gameUtils_;
    IEffectImplRepository& repository_;
    data::IEffectVariablesDatabase& effects_;
};

}  // namespace terrarch::world::units
