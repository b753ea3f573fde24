// The base of the building scenarios: a plain world where every technology is learned, the settlement bot
// plans only what a scenario hands it and no building type is available until a scenario allows one; and
// the two steps every building scenario shares.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/object_type.hpp"
#include "game/data/unit_enums.hpp"
#include "engine/scenario/routine.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/world.hpp"

namespace terrarch::world::units {
class ActionDecorator;
}

namespace terrarch::scenarios::settlements {

using harness::Routine;
using engine::scenario::WaitForSeconds;
using engine::scenario::WaitForSecondsRealtime;

class ABuildingTest : public harness::AGameTest {
  protected:
    void SubstituteResources() override;

    /// The Unit tab, the Human tool, then a tap on the map centre.
    Routine CreateHuman();
    /// The existing settlement is allowed one building of the type, paid its price, and places and then
    /// constructs it through the scripted bot; waits for exactly one complete building of the type.
    Routine CreateBuilding(data::EObjectType buildingType, std::int32_t buildingLevel);

    std::shared_ptr<harness::Mock::SettlementBot::PlanningSettlementBotProcessor> PlanningProcessor;
    std::shared_ptr<harness::Mock::BuildingsAvailableByEraDatabase> _buildingsAvailableByEraDatabase;
};

/// The Unit tab, the Human tool, then a tap on the map centre.
Routine CreateHumanOnMapCenter();
/// Waits (10 s) for a settlement with a uid and hands over the first.
Routine FindAnySettlement(harness::TestUtils::SettlementEntity*& settlement);
using harness::TestUtils::SetTimeScale;
/// Whether the building has no work left: no progress, or a progress of 0.
bool IsProgressComplete(harness::TestUtils::GameEntity& entity);
/// Adds the library's action to the unit's brain as a work that outweighs every other; the brain keeps a
/// reference, so the caller keeps the decorator while the unit lives.
std::unique_ptr<world::units::ActionDecorator> AddPreferredWork(harness::TestUtils::GameEntity& unit,
                                                                data::EActionType action);

}  // namespace terrarch::scenarios::settlements
