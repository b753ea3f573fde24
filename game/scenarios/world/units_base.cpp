// The unit scenarios' base and shared helpers.
#include "game/scenarios/world/units_base.hpp"

#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/enum_traits.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/stage.hpp"
#include "game/world/map/storage/map_service.hpp"

namespace terrarch::scenarios::units {

using namespace harness;

// A class that overrides this has to call it first, as the map variants do. The database is both
// registered and kept in a member, so a scenario that passes the member on uses the very object
// the game was given.
void AUnitTest::SubstituteResources() {
    AToolGameTest::SubstituteResources();
    planningProcessor = Mock::SettlementBot::Produce();
    buildingsAvailableByEraDatabase = std::make_shared<Mock::BuildingsAvailableByEraDatabase>();
    core::ResourceSubstitute::AddSubstitute<data::IBuildingsAvailableByEraDatabase>(buildingsAvailableByEraDatabase);
}


std::string Name(data::EObjectType type) {
    return std::string(core::EnumToString(type));
}

// Object and tool types share member names such as Human, so both overloads can return the same
// text.
std::string Name(data::EToolType type) {
    return std::string(core::EnumToString(type));
}

void RetileMap(data::ETileType tileType) {
    auto& holder = TestUtils::Get<terrarch::world::map::IMapEntityHolder>();
    auto& map = TestUtils::Get<terrarch::world::map::IMapService>();
    // a copy: the retiling must not walk a list that it changes
    const std::vector<terrarch::world::map::MapEntity> tiles(holder.Entities().begin(), holder.Entities().end());
    // Tiles are changed through the map service one by one, not written into the holder directly.
    for (const auto& tile : tiles)
        map.UpdateTileType(tile, tileType, ecs::core::EReasonType::World, std::nullopt);
}

// No brush is selected, so the tap uses the current one.
Routine UseUnitToolOnMapCenter(data::EToolType tool) {
    co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
    co_yield TestUtils::ClickOnToolView(tool);
    co_yield TestUtils::UseTool(TestUtils::MapCenter());
}

// HasObjectType guards the read of ObjectType. Dead units match too, which the attack scenarios
// rely on when they wait for a victim to vanish.
bool IsUnitOf(TestUtils::GameEntity& entity, data::EObjectType type) {
    return entity.IsUnit() && entity.HasObjectType() && entity.ObjectType().Value == type;
}


}  // namespace terrarch::scenarios::units
