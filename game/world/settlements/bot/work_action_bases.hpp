// The two bases of the work actions: AWorkAction keeps the plan, the id and the two states; AUnitWorkAction
// adds the unit that carries the job out, the death watch on it and the handing-over of a unit action.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "game/ecs/core/dead_or_destroy_observable.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/bot/work_action.hpp"

namespace terrarch::world::units {
class IActionLibrary;
}

namespace terrarch::world::settlements {

template <typename TAction>
class AWorkAction : public IWorkAction {
  public:
    AWorkAction(std::int32_t id, const TAction& action) : Action(action), _id(id) {}

    std::int32_t Id() const override { return _id; }
    const IPlannedAction& PlannedAction() const override { return Action; }
    bool InProgress() const override { return _inProgress; }
    bool IsComplete() const override { return _isComplete; }
    void Dispose() override {}

  protected:
    /// A copy of the plan: the planner's list is gone by the time the work runs.
    const TAction Action;
    bool _inProgress = false;
    bool _isComplete = false;

  private:
    std::int32_t _id;
};

namespace detail {
/// Adds the unit action of `type` to the unit as a work of its brain and follows that work: the begin
/// and end reactions, and on Dispose of `disposables` the unit action is taken back while it is still
/// of that type (unless `unitGone` says the unit died). `onRemoved` runs when the unit's work is removed
/// by anything else. Throws when the library has no such action.
void HandOverUnitAction(units::IActionLibrary& actionLibrary, ecs::generated::GameEntity& unit,
                        data::EActionType type, engine::rx::CompositeDisposable& disposables,
                        std::function<void()> onBegin, std::function<void(units::ETaskStatus)> onEnd,
                        std::function<void()> onRemoved, std::function<bool()> mayTakeBack);
}  // namespace detail

template <typename TAction>
class AUnitWorkAction : public AWorkAction<TAction> {
  public:
    using AWorkAction<TAction>::AWorkAction;

    /// Picks the unit; without one nothing changes and the next tick tries again.
    void Execute() override {
        ecs::generated::GameEntity* unit = GetUnit();
        if (unit == nullptr) return;
        auto stream = ecs::core::GameEntityObservableExtension::OnDeadOrDestroyObservable(*unit);
        _deathStreams.push_back(stream);
        _baseDisposables.Add(stream->Subscribe([this](engine::rx::Unit) {
            IsUnitDestroyed = true;
            this->_isComplete = true;
        }));
        WorkAttachedToUnit(*unit);
    }

    void Dispose() override {
        // a dead unit's subscriptions end with it
        if (!IsUnitDestroyed) {
            _baseDisposables.Dispose();
            _deathStreams.clear();
        }
        AWorkAction<TAction>::Dispose();
    }

  protected:
    /// The unit to use now, or nullptr.
    virtual ecs::generated::GameEntity* GetUnit() = 0;
    virtual void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) = 0;

    /// Marks the work in progress and hands the unit action over; the subscriptions go into `_disposables`.
    /// Once the unit's work is taken off it by anything but this work's Dispose, the work is complete (the
    /// unit is no longer on it, so the bot may plan it anew).
    void HandOver(units::IActionLibrary& actionLibrary, ecs::generated::GameEntity& unit, data::EActionType type,
                  std::function<void()> onBegin, std::function<void(units::ETaskStatus)> onEnd) {
        this->_inProgress = true;
        detail::HandOverUnitAction(
            actionLibrary, unit, type, _disposables, std::move(onBegin), std::move(onEnd),
            [this] {
                if (!_disposing) this->_isComplete = true;
            },
            [this] { return _disposing && !IsUnitDestroyed; });
    }

    /// The concrete Dispose's common start: not in progress any more, the unit action taken back.
    void DisposeUnitAction() {
        this->_inProgress = false;
        _disposing = true;
        _disposables.Dispose();
    }

    bool IsUnitDestroyed = false;
    /// The subscriptions of the unit action handed over.
    engine::rx::CompositeDisposable _disposables;

  private:
    // the streams outlive their subscriptions in the composite below (members end in reverse order)
    std::vector<std::shared_ptr<ecs::core::DeadOrDestroyObservable>> _deathStreams;
    engine::rx::CompositeDisposable _baseDisposables;
    // the unit action is taken back only by Dispose: a work action dropped without it (a scene being torn
    // down) must not reach into entities that may be gone
    bool _disposing = false;
};

}  // namespace terrarch::world::settlements
