// The era-task model: the era, the task type, progress and its target, bonus state, parameters and icon,
// with a change stream, the completion command and the snapshot the era-tasks profile stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/unit.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/era_task_variables.hpp"
#include "game/data/era_type.hpp"
#include "game/data/record_fields.hpp"
#include "game/progression/contracts/change_stream.hpp"

namespace terrarch::progression {

// clang-format off
#define TERRARCH_BONUS_STATES(X) X(NonAvailable, 0) X(Available, 1) X(Completed, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EBonusState, std::int32_t, TERRARCH_BONUS_STATES)
#undef TERRARCH_BONUS_STATES

/// The stored form of one era task.
struct EraTaskVo {
    data::EEraTaskType type{};
    std::int32_t currentProgress = 0;
    EBonusState state = EBonusState::NonAvailable;
    std::vector<std::string> parameters;
    TERRARCH_FIELDS(EraTaskVo, type, currentProgress, state, parameters)
};

class EraTask {
  public:
    /// `icon` may be null (a task type without an icon row); it must outlive the task otherwise.
    EraTask(data::EEraType era, data::EEraTaskType type, std::int32_t currentProgress, EBonusState state,
            std::vector<std::string> parameters, const data::SpriteId* icon)
        : era_(era),
          type_(type),
          currentProgress_(currentProgress),
          state_(state),
          parameters_(std::move(parameters)),
          icon_(icon) {}
    EraTask(const EraTask&) = delete;
    EraTask& operator=(const EraTask&) = delete;

    data::EEraType Era() const { return era_; }
    data::EEraTaskType Type() const { return type_; }
    std::int32_t CurrentProgress() const { return currentProgress_; }
    EBonusState State() const { return state_; }
    const std::vector<std::string>& Parameters() const { return parameters_; }
    const data::SpriteId* Icon() const { return icon_; }
    /// The target, set by the task's strategy from its row each time the task is handed to it; 0 before.
    /// Not saved and not in the change stream.
    std::int32_t TotalProgress() const { return totalProgress_.Value(); }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& TotalProgressProperty() { return totalProgress_; }
    void SetTotalProgress(std::int32_t total) { totalProgress_.Set(total); }
    /// Executed when the task completes.
    engine::rx::ReactiveCommand<>& TaskCompleted() { return taskCompleted_; }

    void SetCurrentProgress(std::int32_t progress) { changed_.Change(currentProgress_, progress); }
    void SetState(EBonusState state) { changed_.Change(state_, state); }
    void SetParameters(std::vector<std::string> parameters) {
        changed_.Change(parameters_, std::move(parameters));
    }

    /// One Unit at once on subscription, then one per change. The stream must not outlive the model.
    engine::rx::Observable<engine::rx::Unit> OnChangeObservable() { return changed_.Observe(); }

    EraTaskVo GetTaskState() const { return EraTaskVo{type_, currentProgress_, state_, parameters_}; }

    /// Tasks are one task when their era and type are, whatever their progress.
    friend bool operator==(const EraTask& a, const EraTask& b) {
        return a.era_ == b.era_ && a.type_ == b.type_;
    }
    /// (era × 397) ^ type.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(era_) * 397u) ^
                                         static_cast<std::uint32_t>(type_));
    }

  private:
    data::EEraType era_;
    data::EEraTaskType type_;
    std::int32_t currentProgress_;
    EBonusState state_;
    std::vector<std::string> parameters_;
    const data::SpriteId* icon_;
    ChangeStream changed_;
    engine::rx::ReactiveProperty<std::int32_t> totalProgress_{0};
    engine::rx::ReactiveCommand<> taskCompleted_;
};

}  // namespace terrarch::progression

template <>
struct std::hash<terrarch::progression::EraTask> {
    std::size_t operator()(const terrarch::progression::EraTask& task) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(task.GetHashCode()));
    }
};
