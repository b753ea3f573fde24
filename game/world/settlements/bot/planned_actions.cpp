// The planned actions that need more than their header: the plant plan's hash and the eat plan's refund.
#include "game/world/settlements/bot/planned_actions.hpp"

#include "game/core/rect_points.hpp"
#include "game/data/item_vo.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"

namespace terrarch::world::settlements {

std::int32_t PlantPlannedAction::GetHashCode() const {
    const std::int32_t hash =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(PlannedActionHash::Of(ObjectType)) * 397u);
    const std::shared_ptr<GardenBedArea> area = Area.lock();
    if (!area) return hash;
    // a bed is identified by its zone
    return hash ^ core::RectPointsEqualityComparer{}.GetHashCode(area->Zone);
}

void UnitEatPlannedAction::Dispose() {
    _botContext->ItemsAdded(data::ItemVo{data::EItemType::Wheat, FoodCount});
}

}  // namespace terrarch::world::settlements
