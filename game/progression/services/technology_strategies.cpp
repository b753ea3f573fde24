/*
 * Turns the parameters of a technology row into calls on the settlement managers and the tool lock
 * service. Each unlock checks the parameter count first, then reads the enum name from the text
 * and passes the result on. The strategies keep nothing between calls but the reference to their
 * service.
 */
#include "game/progression/services/technology_strategies.hpp"

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "game/data/object_type.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tool_type.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/tools/flow/tool_lock_service.hpp"

namespace terrarch::progression {

namespace {
/// A row with fewer parameters than its strategy reads is broken data, not something to index past.
void RequireParameters(std::string_view strategy, std::span<const data::ValueParam> valueParams,
                       std::size_t count) {
    // Must run before any indexing, since a span does not check its bounds there. One parameter
    // where two are needed throws; a third one is accepted and ignored.
    if (valueParams.size() < count)
        throw std::invalid_argument(fmt::format("[{}] needs {} parameters but the technology row gives {}",
                                                strategy, count, valueParams.size()));
}
}  // namespace

// The class is still needed as a binding, because OnTechnologyLearned throws for a strategy type
// that has none.
void EmptyTechnologyStrategy::Apply(std::span<const data::ValueParam>) {}

void UnlockBuildingTechnologyStrategy::Apply(std::span<const data::ValueParam> valueParams) {
    RequireParameters("UnlockBuildingTechnologyStrategy", valueParams, 2);
    // The level goes on as the row gives it, with no range check here.
    _availableBuildings.AddAvailableBuilding(data::ToEnum<data::EObjectType>(valueParams[0].Text()),
                                             valueParams[1].IntValue());
}

void UnlockUnitTechnologyStrategy::Apply(std::span<const data::ValueParam> valueParams) {
    RequireParameters("UnlockUnitTechnologyStrategy", valueParams, 2);
    _availableUnits.AddAvailableUnit(data::ToEnum<data::EObjectType>(valueParams[0].Text()),
                                     valueParams[1].IntValue());
}

void UnlockToolTechnologyStrategy::Apply(std::span<const data::ValueParam> valueParams) {
    RequireParameters("UnlockToolTechnologyStrategy", valueParams, 1);
    _toolLockService.UnlockByTechnology(data::ToEnum<data::EToolType>(valueParams[0].Text()));
}

}  // namespace terrarch::progression
