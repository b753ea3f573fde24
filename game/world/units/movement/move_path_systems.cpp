// Path requests and the movement step.
#include "game/world/units/movement/move_path_systems.hpp"

#include <cmath>
#include <memory>

#include "game/data/moving_layers.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/move_utils.hpp"
#include "game/world/units/movement/path_finder.hpp"

namespace terrarch::world::units {

namespace {

// Two systems serve the units that have a MoveEndPoint. The first collects those whose start or
// end tile changed into parallel lists, has the path finder fill all their paths in one call, and
// cuts each path to the length reported. The second walks each unit along its path and drops the
// waypoints it reached. They share the vector in the Path component, whose last entry is the next
// step, so a path is used up from the back.
core::Vector2Short TileOf(core::Vector2 v) {
    return core::Vector2Short::RoundToInt(v, core::MidpointRounding::AwayFromZero);
}

}  // namespace

std::uint8_t PathCapacity(float speed) {
    const float atLeastTwo = speed > 2.0f ? speed : 2.0f;  // NaN gives 2
    // The limit is tested before the cast because converting a float beyond the byte's range is
    // undefined. 3.7 gives 3, 0.5 gives 2 and 300 gives 255.
    return atLeastTwo >= 255.0f ? std::uint8_t{255} : static_cast<std::uint8_t>(atLeastTwo);
}

CalculatePathSystem::CalculatePathSystem(ecs::core::IGameUtils& gameUtils, IPathFinder& pathFinder,
                                         const data::IMovingLayersDatabase& movingLayersDatabase,
                                         const data::IUnitSettingsDatabase& unitSettingsDatabase)
    : gameUtils_(gameUtils),
      pathFinder_(pathFinder),
      movingLayersDatabase_(movingLayersDatabase),
      unitSettingsDatabase_(unitSettingsDatabase) {
    // room for a busy frame's requests from the start, not a doubling of each list at every new most
    constexpr std::size_t kFirstRequests = 64;
    entities_.reserve(kFirstRequests);
    starts_.reserve(kFirstRequests);
    targets_.reserve(kFirstRequests);
    notAllowed_.reserve(kFirstRequests);
    allowExceptions_.reserve(kFirstRequests);
    denyExceptions_.reserve(kFirstRequests);
    capacities_.reserve(kFirstRequests);
    paths_.reserve(kFirstRequests);
    counters_.reserve(kFirstRequests);
}

void CalculatePathSystem::Update() {
    entities_.clear();
    starts_.clear();
    targets_.clear();
    notAllowed_.clear();
    allowExceptions_.clear();
    denyExceptions_.clear();
    capacities_.clear();
    paths_.clear();
    auto moving = gameUtils_.MoveEndPointGroup();
    for (ecs::generated::GameEntity* entity : moving.List()) {
        if (!entity->HasPosition()) continue;
        const core::Vector2Short end = TileOf(entity->MoveEndPoint().Value);
        const core::Vector2Short start = TileOf(entity->Position().Value);
        const std::uint8_t capacity = PathCapacity(entity->HasSpeed() ? entity->Speed().Value : 0.0f);
        std::shared_ptr<std::vector<core::Vector2Int>> path;
        if (entity->HasPath()) {
            // Rounding decides when a unit is planned again: moving from x = 4.4 to 4.6 changes
            // its tile from 4 to 5 and makes a new request, while moves within one tile keep the
            // path that is being used up.
            if (entity->Path().StartPosition == start && entity->Path().TargetPosition == end) continue;
            path = entity->Path().Path;
            if (path == nullptr) {
                // The steps below dereference the path, so a component without a vector gets one
                // first.
                path = std::make_shared<std::vector<core::Vector2Int>>();
                entity->WritePathPath(path);
            }
            path->reserve(capacity);
            // In place: the path is rewritten at every tile a unit enters, and nothing listens for it.
            entity->WritePathStartPosition(start);
            entity->WritePathTargetPosition(end);
        } else {
            path = std::make_shared<std::vector<core::Vector2Int>>();
            path->reserve(capacity);
            entity->AddPath(start, end, path);
        }
        const data::MovingLayersVo& layers = movingLayersDatabase_.Get(
            MoveTypeOf(unitSettingsDatabase_, entity->ObjectType().Value, "CalculatePathSystem"));
        // The search writes up to capacity entries; the list is cut to what it wrote afterwards.
        path->resize(capacity);
        // Entry i of every list belongs to the same request. Each `continue` lies above this
        // point, so the lists stay equally long.
        entities_.push_back(entity);
        starts_.push_back({start.x, start.y});
        targets_.push_back({end.x, end.y});
        notAllowed_.push_back(layers.notAllowedForMove);
        allowExceptions_.push_back(layers.allowException);
        denyExceptions_.push_back(layers.denyException);
        capacities_.push_back(capacity);
        // The finder writes through this raw pointer, so the vector must not be reallocated before
        // Find has returned.
        paths_.push_back(path->data());
    }
    if (entities_.empty()) return;
    // Starting at 0 means that a request for which no count is written ends with an empty path.
    counters_.assign(entities_.size(), 0);
    pathFinder_.Find(starts_, targets_, notAllowed_, allowExceptions_, denyExceptions_, capacities_, paths_,
                     counters_);
    for (std::size_t i = 0; i < entities_.size(); ++i) entities_[i]->Path().Path->resize(counters_[i]);
}

void MoveUnitSystem::Update() {
    const float dt = timeProvider_.DeltaTime();
    auto moving = gameUtils_.MoveEndPointGroup();
    for (ecs::generated::GameEntity* entity : moving.List()) {
        if (!entity->HasPosition()) continue;
        std::vector<core::Vector2Int>* path =
            entity->HasPath() && entity->Path().Path != nullptr ? entity->Path().Path.get() : nullptr;
        const std::size_t n = path != nullptr ? path->size() : 0;
        core::Vector2 c = entity->Position().Value;
        std::size_t reached = 0;
        // Stays Down for a unit that has no steps left; such a unit keeps its position.
        data::ELookDirection look = data::ELookDirection::Down;
        if (n > 0) {
            const float step = (entity->HasSpeed() ? entity->Speed().Value : 0.0f) * dt;
            float budget = step * step;  // spent as squared lengths
            core::Vector2 d{};
            for (std::size_t i = n; i-- > 0;) {
                const core::Vector2 waypoint{static_cast<float>((*path)[i].x), static_cast<float>((*path)[i].y)};
                d = {waypoint.x - c.x, waypoint.y - c.y};
                const float dd = d.x * d.x + d.y * d.y;
                // A waypoint at exactly the remaining distance counts as reached, and so does one
                // the unit already stands on, even with a budget of 0.
                if (budget >= dd) {
                    // With a step of 0.5 the budget is 0.25. A waypoint 0.3 away costs 0.09, and
                    // the 0.16 left moves the unit up to 0.4 towards the next one.
                    budget -= dd;
                    c = waypoint;
                    ++reached;
                    continue;
                }
                // The length cannot be 0 here: the budget is a square less such costs, never below
                // 0, and dd is larger than it.
                const float length = std::sqrt(dd);
                const float move = std::sqrt(budget);
                c = {c.x + move * d.x / length, c.y + move * d.y / length};
                break;
            }
            // `d` still holds the last leg tried, so a unit that reached all its waypoints looks
            // along the final one.
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            look = MoveUtils::GetLookDirection({d.x / length, d.y / length});  // 0 / 0 gives Down
        }
        entity->ReplacePosition(c);
        // Replaced only on a change, so walking straight on does not raise a replace event every
        // frame.
        if (!entity->HasLook() || entity->Look().Value != look) entity->ReplaceLook(look);
        // The loop went from the back, so the reached waypoints are the last `reached` entries.
        // Shrinking keeps the storage for the next plan.
        if (reached > 0) path->resize(n - reached);
    }
}

}  // namespace terrarch::world::units
