// Test doubles of the settlement services that leaf tasks call: scripted grid points, a food search that
// answers as told, and building areas of a fixed size. What the tasks do not call throws.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"

namespace terrarch::world::units::test {

/// GetRandomPoint answers the next scripted point (none once the script is used up) and counts the calls.
class ScriptedSettlementGrid final : public settlements::ISettlementGridService {
  public:
    // An empty optional in the queue is a scripted "no point" answer and uses up an entry like a
    // real point does. The caller can't tell it from a used-up script, since both come back as
    // nullopt.
    std::deque<std::optional<core::Vector2Short>> points;
    int draws = 0;

    // The call is counted before the script is looked at, so `draws` goes on rising after `points`
    // has run out: two scripted points and three calls give 3 draws.
    std::optional<core::Vector2Short> GetRandomPoint(const settlements::SettlementGridZones&) override {
        ++draws;
        if (points.empty()) return std::nullopt;
        // The point is copied out first, because pop_front destroys the element that front()
        // refers to.
        const std::optional<core::Vector2Short> point = points.front();
        points.pop_front();
        return point;
    }
    settlements::BuildingZone AddBuildingToGrid(settlements::SettlementGridZones&, data::EObjectType,
                                                core::Vector2Short) override {
        throw Unused();
    }
    settlements::BuildingZone AddBuildingToGrid(settlements::SettlementGridZones&,
                                                const settlements::BuildingZone&,
                                                core::Vector2Short) override {
        throw Unused();
    }
    void RemoveBuildingFromGrid(settlements::SettlementGridZones&, core::Vector2Short) override {
        throw Unused();
    }
    bool IsInside(const settlements::SettlementGridZones&, core::Vector2Short) const override {
        throw Unused();
    }
    int GetArea(const settlements::SettlementGridZones&) const override { throw Unused(); }
    float GetClosestSqrDistance(const settlements::SettlementGridZones&, core::Vector2Short) const override {
        throw Unused();
    }
    settlements::GridPoint TryGetRandomPointForBuilding(const settlements::SettlementGridZones&,
                                                        data::EObjectType) override {
        throw Unused();
    }
    settlements::GridPoint TryGetRandomPointForBuilding(const settlements::SettlementGridZones&,
                                                        core::RectPoints) override {
        throw Unused();
    }
    bool CanBuildInSettlement(const settlements::SettlementGridZones&, data::EObjectType,
                              core::Vector2Short) const override {
        throw Unused();
    }
    bool CanBuildInSettlement(const settlements::SettlementGridZones&, core::RectPoints) const override {
        throw Unused();
    }

  private:
    // Builds the exception and leaves the throwing to the caller. With `throw Unused()` in its own
    // body, an override needs no return value, so no made-up result can slip into a test.
    static std::logic_error Unused() {
        return std::logic_error("[ScriptedSettlementGrid] not used by the tasks");
    }
};

/// FindFood answers `found` and notes who searched; when found, it plans like the real service: a
/// ConsumingFood target on `food`.
class ScriptedFood final : public settlements::IConsumeFoodService {
  public:
    // Set `food` along with this flag: the uid is read only when `found` is true, and the default
    // is a value-initialised uid.
    bool found = false;
    ecs::core::Uid food{};
    // One entry for each call, failed searches and repeats included, in call order. The pointers
    // don't own the entities, so read through them only while those entities live.
    std::vector<ecs::generated::GameEntity*> searched;

    bool FindFood(ecs::generated::GameEntity& entity) override {
        searched.push_back(&entity);
        // The target is in place before true is returned, so a task may read it straight away.
        // When nothing is found, the unit keeps whatever target it had.
        if (found) entity.ReplaceTarget(food, ETaskType::ConsumingFood, ETargetType::GameEntity);
        return found;
    }
    std::int32_t ConsumeFood(ecs::core::Uid, ecs::core::Uid, std::int32_t) override { throw Unused(); }
    bool ConsumeFood(ecs::generated::GameEntity&, data::EConsumeFoodStrategy) override { throw Unused(); }
    bool ConsumeTile(ecs::generated::GameEntity&, data::EConsumeFoodStrategy) override { throw Unused(); }

  private:
    static std::logic_error Unused() { return std::logic_error("[ScriptedFood] not used by the tasks"); }
};

/// Every building type covers `size` tiles from its position up and to the right; notes each request.
class SizedBuildingPlacement final : public settlements::IBuildingPlacementService {
  public:
    struct Request {
        core::Vector2Short position;
        data::EObjectType type;
        std::int32_t level;
    };
    // Applies to requests made after it is set. Type and level have no say in the rectangle, so a
    // test that needs two different sizes must change this between calls.
    core::Vector2Short size{2, 2};
    // Mutable because GetRect is const in the interface but still has to record what it was asked.
    mutable std::vector<Request> requests;

    core::RectPoints GetRect(core::Vector2Short position, data::EObjectType type,
                             std::int32_t level) const override {
        requests.push_back({position, type, level});
        // The last two values are the size, not the opposite corner: position (5, 7) with the
        // default size gives {5, 7, 2, 2}.
        return {position.x, position.y, size.x, size.y};
    }
    ecs::generated::GameEntity* TryCreateBuilding(data::EObjectType, core::Vector2Short, bool,
                                                  std::int32_t) override {
        throw Unused();
    }
    core::Vector2Short GetRandomBuildingPosition(core::Vector2Short) override { throw Unused(); }
    bool CanPlaceDefault(data::EObjectType, core::Vector2Short) override { throw Unused(); }
    bool CanPlace(const settlements::PlacementBuilder&, data::EObjectType, core::Vector2Short) override {
        throw Unused();
    }

  private:
    // Kept apart from GetRect, the one query answered here; a task that tries to create or search
    // for a building fails loudly with this message.
    static std::logic_error Unused() {
        return std::logic_error("[SizedBuildingPlacement] not used by the tasks");
    }
};

}  // namespace terrarch::world::units::test
