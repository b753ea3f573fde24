// The utility services of the Tutorial, World and Input contexts, whose state lives in unique components.
#pragma once

#include <optional>

#include "engine/di/inject.hpp"
#include "game/core/spatial_types.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/input_context.hpp"
#include "game/ecs/generated/tutorial_context.hpp"
#include "game/ecs/generated/world_context.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"

namespace terrarch::ecs::core {

class ITutorialUtils {
  public:
    virtual ~ITutorialUtils() = default;
    /// The unique flag FirstStart: the tutorial is to run.
    virtual bool IsFirstStart() = 0;
    virtual void IsFirstStart(bool value) = 0;
    /// The current step (the holder of the unique flag Step), or nullptr.
    virtual generated::TutorialEntity* StepEntity() = 0;
    /// A new step entity with StepIndex, StepName and StepBehaviour from `factory`, flagged Step.
    virtual generated::TutorialEntity& CreateTutorialStep(progression::ITutorialStepFactory& factory) = 0;
};

class IWorldUtils {
  public:
    virtual ~IWorldUtils() = default;
    /// The unique flag ContextLoaded: the world was restored from a save.
    virtual bool IsLoaded() = 0;
    /// The world-information entity; made (flag Info, a zero Age, Deaths 0) when there is none.
    virtual generated::WorldEntity& InfoEntity() = 0;
};

class IInputUtils {
  public:
    virtual ~IInputUtils() = default;
    /// The unique CurrentUnit; writing a value replaces it, writing nothing removes it.
    virtual std::optional<Uid> CurrentUnit() = 0;
    virtual void CurrentUnit(std::optional<Uid> value) = 0;
    /// The same over CurrentSettlement.
    virtual std::optional<Uid> CurrentSettlement() = 0;
    virtual void CurrentSettlement(std::optional<Uid> value) = 0;
    /// The current unit; nothing when none is chosen.
    virtual std::optional<Uid> GetCurrentUnit() = 0;
    /// A request to use `currentTool` at a screen position, handled in a later update.
    virtual void UseTool(data::EToolType currentTool, terrarch::core::Vector2 position) = 0;
    /// A request to stop using `currentTool`.
    virtual void StopUseTool(data::EToolType currentTool) = 0;
};

namespace Impls {

class TutorialUtils final : public ITutorialUtils, public IContextAccess<generated::TutorialContext> {
  public:
    using Inject = di::Inject<generated::TutorialContext&>;
    using Contracts = di::Contracts<ITutorialUtils>;
    explicit TutorialUtils(generated::TutorialContext& tutorial) : tutorial_(tutorial) {}
    bool IsFirstStart() override { return tutorial_.IsFirstStart(); }
    void IsFirstStart(bool value) override { tutorial_.IsFirstStart(value); }
    generated::TutorialEntity* StepEntity() override { return tutorial_.StepEntity(); }
    generated::TutorialEntity& CreateTutorialStep(progression::ITutorialStepFactory& factory) override;

  private:
    generated::TutorialContext& tutorial_;
};

class WorldUtils final : public IWorldUtils, public IContextAccess<generated::WorldContext> {
  public:
    using Inject = di::Inject<generated::WorldContext&>;
    using Contracts = di::Contracts<IWorldUtils>;
    explicit WorldUtils(generated::WorldContext& world) : world_(world) {}
    bool IsLoaded() override { return world_.IsContextLoaded(); }
    generated::WorldEntity& InfoEntity() override;

  private:
    generated::WorldContext& world_;
};

class InputUtils final : public IInputUtils, public IContextAccess<generated::InputContext> {
  public:
    using Inject = di::Inject<generated::InputContext&>;
    using Contracts = di::Contracts<IInputUtils>;
    explicit InputUtils(generated::InputContext& input) : input_(input) {}
    std::optional<Uid> CurrentUnit() override;
    void CurrentUnit(std::optional<Uid> value) override;
    std::optional<Uid> CurrentSettlement() override;
    void CurrentSettlement(std::optional<Uid> value) override;
    std::optional<Uid> GetCurrentUnit() override { return CurrentUnit(); }
    void UseTool(data::EToolType currentTool, terrarch::core::Vector2 position) override;
    void StopUseTool(data::EToolType currentTool) override;

  private:
    generated::InputContext& input_;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
