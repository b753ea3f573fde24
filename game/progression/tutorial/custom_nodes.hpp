// The game's own behaviour-tree nodes beside the library's: composites that evaluate their children afresh
// on every tick, a wait on the game's clock, a decorator that retries its child after a pause, and the
// builder calls that add them.
#pragma once

#include <functional>
#include <string>

#include "engine/bt/behaviour_tree.hpp"

namespace terrarch::ecs::core {
class ITimeProvider;
}

namespace terrarch::progression {

/// Like a sequence, but the children before the running one are reset and run again on every tick: when
/// one of them no longer succeeds, the sequence stops there.
class SequenceRepeater final : public engine::bt::Composite {
  public:
    static constexpr const char* kIcon = "ROOT/Editor/Icons/Tasks/RightArrow";
    using Composite::Composite;

  protected:
    engine::bt::TaskStatus OnUpdate() override;
};

/// The mirror image: earlier children that failed are tried again on every tick.
class SelectorRepeater final : public engine::bt::Composite {
  public:
    static constexpr const char* kIcon = "ROOT/Editor/Icons/Tasks/LinearScale";
    using Composite::Composite;

  protected:
    engine::bt::TaskStatus OnUpdate() override;
};

/// Updates every child on every tick, finished ones too: Success when all succeed on one tick, Failure
/// when any fails (every child is then ended), else Continue.
class ParallelRepeater final : public engine::bt::Composite {
  public:
    static constexpr const char* kIcon = "ROOT/Editor/Icons/Tasks/CompareArrows";
    using Composite::Composite;

  protected:
    engine::bt::TaskStatus OnUpdate() override;
    /// Ends every child, in order.
    void OnExit() override;
};

/// Continue until `Time` seconds of scaled game time have passed since it started.
class CustomWaitTime final : public engine::bt::Task {
  public:
    static constexpr const char* kIcon = "ROOT/Editor/Icons/Tasks/Hourglass";
    CustomWaitTime(const ecs::core::ITimeProvider& timeProvider, float time = 1.0f)
        : Task("custom wait time"), _timeProvider(timeProvider), Time(time) {}

  protected:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

  private:
    const ecs::core::ITimeProvider& _timeProvider;

  public:
    float Time;

  private:
    float _exceedTime = 0.0f;
};

/// Tries its child once every `Time` seconds of scaled game time until the child succeeds.
class RepeatAfterTimeUntilSuccess final : public engine::bt::Decorator {
  public:
    static constexpr const char* kIcon = "ROOT/Editor/Icons/Tasks/EventBusy";
    RepeatAfterTimeUntilSuccess(const ecs::core::ITimeProvider& timeProvider, float time)
        : Decorator("repeat after time until success"), _timeProvider(timeProvider), Time(time) {}
    /// The pause starts again; the child is left as it is.
    void Reset() override;

  protected:
    engine::bt::TaskStatus OnUpdate() override;

  private:
    const ecs::core::ITimeProvider& _timeProvider;

  public:
    float Time;

  private:
    float _timePassed = 0.0f;
};

/// The builder calls of the nodes above, and the generic action with start and exit logic.
namespace BehaviorTreeExtensions {
using Builder = engine::bt::BehaviourTreeBuilder;
Builder& Do(Builder& builder, std::string name, std::function<void()> startLogic,
            std::function<engine::bt::TaskStatus()> updateLogic);
Builder& Do(Builder& builder, std::string name, std::function<void()> startLogic,
            std::function<engine::bt::TaskStatus()> updateLogic, std::function<void()> exitLogic);
Builder& SequenceRepeater(Builder& builder, std::string name);
Builder& SelectorRepeater(Builder& builder, std::string name);
Builder& ParallelRepeater(Builder& builder, std::string name);
Builder& CustomWaitTime(Builder& builder, const ecs::core::ITimeProvider& timeProvider, float time);
/// Opens a RepeatAfterTimeUntilSuccess: the next node added is its child.
Builder& RepeatAfterTimeUntilFailure(Builder& builder, const ecs::core::ITimeProvider& timeProvider, float time);
}  // namespace BehaviorTreeExtensions

}  // namespace terrarch::progression
