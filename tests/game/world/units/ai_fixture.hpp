// Test doubles of the AI's tests: a hand-set clock, cooldowns over it, scripted leaves and actions, and a
// world with Game entities.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::world::units::testing {

using ecs::core::Uid;
using settlements::ECooldownType;

/// Game time set by hand.
class ManualTime final : public ecs::core::ITimeProvider {
  public:
    float time = 0.0f;
    float Time() const override { return time; }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
};

/// Cooldowns over a manual clock: one runs while its end lies after now.
class FakeCooldowns final : public settlements::ICooldownService {
  public:
    explicit FakeCooldowns(const ManualTime& time) : time_(time) {}
    bool HasCooldown(Uid uid, ECooldownType type) const override { return TryGetExceedTime(uid, type).has_value(); }
    std::optional<float> TryGetExceedTime(Uid uid, ECooldownType type) const override {
        auto it = ends.find({static_cast<std::int32_t>(uid), type});
        if (it == ends.end() || it->second <= time_.time) return std::nullopt;
        return it->second;
    }
    bool AddCooldown(Uid uid, ECooldownType type, float duration) override {
        if (HasCooldown(uid, type)) return false;
        ends[{static_cast<std::int32_t>(uid), type}] = time_.time + duration;
        return true;
    }
    void ReplaceCooldown(Uid uid, ECooldownType type, float duration) override {
        ends[{static_cast<std::int32_t>(uid), type}] = time_.time + duration;
    }
    bool TryRemoveCooldown(Uid uid, ECooldownType type) override {
        const bool had = HasCooldown(uid, type);
        ends.erase({static_cast<std::int32_t>(uid), type});
        return had;
    }
    bool ClearEntityCooldowns(Uid uid) override {
        return std::erase_if(ends, [&](const auto& e) { return e.first.first == static_cast<std::int32_t>(uid); }) > 0;
    }
    std::map<std::pair<std::int32_t, ECooldownType>, float> ends;

  private:
    const ManualTime& time_;
};

/// A leaf that answers from a script, one status per call (the last one repeats), and counts its calls.
class ScriptedLeaf final : public AActionTask {
  public:
    explicit ScriptedLeaf(std::string name, std::vector<ETaskStatus> script = {ETaskStatus::Success})
        : name_(std::move(name)), script_(std::move(script)) {}
    std::string_view Name() const override { return name_; }
    ETaskStatus OnUpdate(GameEntity&) override {
        ++calls;
        const ETaskStatus status = script_[std::min(next_, script_.size() - 1)];
        ++next_;
        return status;
    }
    int calls = 0;

  private:
    std::string name_;
    std::vector<ETaskStatus> script_;
    std::size_t next_ = 0;
};

/// An action whose weight and steps a test sets; it notes Begin, Execute and End in `log`.
class TestAction final : public IAction {
  public:
    TestAction(EActionType type, float weight, std::vector<std::string>* log = nullptr)
        : weight(weight), type_(type), log_(log) {}
    EActionType Type() const override { return type_; }
    float Cooldown() const override { return cooldown; }
    float GetWeight(GameEntity&) override {
        ++scored;
        return weight;
    }
    bool Begin(GameEntity&) override {
        Note("Begin");
        return true;
    }
    ETaskStatus Execute(GameEntity& entity, const ExecuteState&) override {
        Note("Execute");
        ++executed;
        if (onExecute) onExecute(entity);
        if (steps.empty()) return result;
        const ETaskStatus status = steps.front();
        if (steps.size() > 1) steps.pop_front();
        return status;
    }
    bool End(GameEntity&) override {
        Note("End");
        return true;
    }

    float weight;
    float cooldown = 1.0f;
    ETaskStatus result = ETaskStatus::Success;
    std::deque<ETaskStatus> steps;  // when set, each step takes the next (the last one repeats)
    std::function<void(GameEntity&)> onExecute;
    int scored = 0;
    int executed = 0;

  private:
    void Note(const char* what) {
        if (log_) log_->push_back(std::string(terrarch::core::EnumName(type_)) + "." + what);
    }
    EActionType type_;
    std::vector<std::string>* log_;
};

/// A Game world with a clock; units come with an empty Memory list.
struct WorldFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::GameUtils utils{contexts.Game()};
    ManualTime time;

    GameEntity& NewUnit(data::EObjectType type = data::EObjectType::None) {
        GameEntity& unit = utils.CreateUnit(type, {0.0f, 0.0f}, 0);
        unit.AddMemory(std::make_shared<std::vector<std::int32_t>>());
        return unit;
    }
    static std::vector<std::int32_t>& Memory(GameEntity& unit) { return *unit.Memory().Value; }
};

}  // namespace terrarch::world::units::testing
