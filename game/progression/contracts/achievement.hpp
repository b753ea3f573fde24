// The achievement model: its type, level, progress, rewarded levels, parameters and completion, with a
// change stream, the snapshot the achievements profile stores, and the weight the achievements list sorts by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/record_fields.hpp"
#include "game/progression/contracts/change_stream.hpp"

namespace terrarch::progression {

/// The stored form of one achievement.
struct AchievementVo {
    data::EAchievementType type = data::EAchievementType::DevelopmentNewEra;
    std::int32_t level = 0;
    std::int32_t currentProgress = 0;
    std::vector<std::int32_t> rewardedLevels;
    std::vector<std::string> parameters;
    bool isCompleted = false;
    TERRARCH_FIELDS(AchievementVo, type, level, currentProgress, rewardedLevels, parameters, isCompleted)
};

class Achievement {
  public:
    Achievement(data::EAchievementType type, std::int32_t level, std::int32_t currentProgress,
                std::vector<std::int32_t> rewardedLevels, std::vector<std::string> parameters,
                bool isCompleted)
        : type_(type),
          level_(level),
          currentProgress_(currentProgress),
          rewardedLevels_(std::move(rewardedLevels)),
          parameters_(std::move(parameters)),
          isCompleted_(isCompleted) {}
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    data::EAchievementType Type() const { return type_; }
    std::int32_t Level() const { return level_; }
    std::int32_t CurrentProgress() const { return currentProgress_; }
    const std::vector<std::int32_t>& RewardedLevels() const { return rewardedLevels_; }
    const std::vector<std::string>& Parameters() const { return parameters_; }
    bool IsCompleted() const { return isCompleted_; }

    void SetLevel(std::int32_t level) { changed_.Change(level_, level); }
    void SetCurrentProgress(std::int32_t progress) { changed_.Change(currentProgress_, progress); }
    /// A completed level whose rewards wait to be collected.
    void AddRewardedLevel(std::int32_t level) {
        rewardedLevels_.push_back(level);
        changed_.Publish();
        weightChanged_.Publish();
    }
    /// Drops one waiting level (collecting takes the first); nothing for an index beyond the list.
    void RemoveRewardedLevelAt(std::size_t index) {
        if (index >= rewardedLevels_.size()) return;
        rewardedLevels_.erase(rewardedLevels_.begin() + static_cast<std::ptrdiff_t>(index));
        changed_.Publish();
        weightChanged_.Publish();
    }
    void SetParameters(std::vector<std::string> parameters) {
        changed_.Change(parameters_, std::move(parameters));
    }
    void SetCompleted(bool isCompleted) {
        if (isCompleted_ == isCompleted) return;
        isCompleted_ = isCompleted;
        changed_.Publish();
        weightChanged_.Publish();
    }
    /// A layout mark of the achievements list; not stored.
    bool HasPendingSizeChange() const { return hasPendingSizeChange_; }
    void SetHasPendingSizeChange(bool value) { hasPendingSizeChange_ = value; }

    /// One Unit at once on subscription, then one per change. The stream must not outlive the model.
    engine::rx::Observable<engine::rx::Unit> SubscribeOnChange() { return changed_.Observe(); }
    /// One Unit at once on subscription, then one whenever the waiting levels' count or the completion
    /// changes. The stream must not outlive the model.
    engine::rx::Observable<engine::rx::Unit> OnWeightChangeObservable() { return weightChanged_.Observe(); }

    /// Achievements are one when their types are.
    bool Equals(const Achievement& other) const { return type_ == other.type_; }
    /// False for none; otherwise as Equals above.
    bool Equals(const Achievement* other) const { return other != nullptr && Equals(*other); }
    /// The list's order: -1 while rewards wait (also when completed), else 1 when completed, else 0.
    static int GetWeight(const Achievement& achievement) {
        if (!achievement.rewardedLevels_.empty()) return -1;
        return achievement.isCompleted_ ? 1 : 0;
    }

    AchievementVo GetState() const {
        return AchievementVo{type_, level_, currentProgress_, rewardedLevels_, parameters_, isCompleted_};
    }

  private:
    data::EAchievementType type_;
    std::int32_t level_;
    std::int32_t currentProgress_;
    std::vector<std::int32_t> rewardedLevels_;
    std::vector<std::string> parameters_;
    bool isCompleted_;
    bool hasPendingSizeChange_ = false;
    ChangeStream changed_;
    ChangeStream weightChanged_;
};

}  // namespace terrarch::progression
