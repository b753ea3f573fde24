// The era-task model's data: the era, the task type, progress, bonus state, parameters and icon, with a
// change stream and the snapshot the era-tasks profile stores.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/observable.hpp"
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

    void SetCurrentProgress(std::int32_t progress) { changed_.Change(currentProgress_, progress); }
    void SetState(EBonusState state) { changed_.Change(state_, state); }
    void SetParameters(std::vector<std::string> parameters) {
        changed_.Change(parameters_, std::move(parameters));
    }

    /// One Unit at once on subscription, then one per change. The stream must not outlive the model.
    engine::rx::Observable<engine::rx::Unit> OnChangeObservable() { return changed_.Observe(); }

    EraTaskVo GetTaskState() const { return EraTaskVo{type_, currentProgress_, state_, parameters_}; }

  private:
    data::EEraType era_;
    data::EEraTaskType type_;
    std::int32_t currentProgress_;
    EBonusState state_;
    std::vector<std::string> parameters_;
    const data::SpriteId* icon_;
    ChangeStream changed_;
};

}  // namespace terrarch::progression
