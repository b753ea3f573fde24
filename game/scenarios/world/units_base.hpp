// The base of the unit scenarios: the tool base's fakes, a scripted settlement bot and a fake list of the
// buildings a settlement may build, which the scenarios that build huts hand on; and the helpers every unit
// scenario shares.
#pragma once

#include <memory>
#include <string>

#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/world.hpp"

namespace terrarch::scenarios::units {

using harness::Routine;

class AUnitTest : public harness::AToolGameTest {
  protected:
    void SubstituteResources() override;

    std::shared_ptr<harness::Mock::SettlementBot::PlanningSettlementBotProcessor> planningProcessor;
    std::shared_ptr<harness::Mock::BuildingsAvailableByEraDatabase> buildingsAvailableByEraDatabase;
};

/// The unit base on a `kSize` x `kSize` world of `kTile`.
template <int kSize, data::ETileType kTile>
class AUnitOnMapTest : public AUnitTest {
  protected:
    void SubstituteResources() override {
        AUnitTest::SubstituteResources();
        harness::Mock::MapWithSize(kSize, kTile);
    }
};


/// The member's name, as the conditions and case names print it.
std::string Name(data::EObjectType type);
std::string Name(data::EToolType type);

/// Every tile of the running map, in the holder's order, becomes `tileType` (World, no tool).
void RetileMap(data::ETileType tileType);
/// The Unit tab, the tool's item, then a tap with it on the map centre.
Routine UseUnitToolOnMapCenter(data::EToolType tool);
/// Whether the game entity is a unit of the type.
bool IsUnitOf(harness::TestUtils::GameEntity& entity, data::EObjectType type);
using harness::TestUtils::SetTimeScale;


}  // namespace terrarch::scenarios::units
