// The combat service.
#include "game/world/units/combat/combat_service.hpp"

#include <memory>
#include <vector>

#include "engine/app/recycling_allocator.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/world/map/storage/vision.hpp"

namespace terrarch::world::units::Impls {

class SpareVisions {
  public:
    std::vector<std::unique_ptr<map::VisionContext>> contexts;  // each emptied
};

namespace {

/// Gives a vision whose last holder let it go back to the spares, emptied; one that cannot be kept is freed.
struct ReturnVision {
    std::shared_ptr<SpareVisions> spare;
    void operator()(map::VisionContext* context) const noexcept {
        std::unique_ptr<map::VisionContext> owned(context);
        try {
            owned->Clear();
            spare->contexts.push_back(std::move(owned));
        } catch (...) {  // no room in the list: freed
        }
    }
};

std::shared_ptr<map::VisionContext> TakeVision(const std::shared_ptr<SpareVisions>& spare) {
    std::unique_ptr<map::VisionContext> context;
    if (spare->contexts.empty()) {
        context = std::make_unique<map::VisionContext>();
    } else {
        context = std::move(spare->contexts.back());
        spare->contexts.pop_back();
    }
    // the holder's count block comes from recycled blocks too
    return std::shared_ptr<map::VisionContext>(context.release(), ReturnVision{spare},
                                               engine::app::RecyclingAllocator<map::VisionContext>());
}

}  // namespace

CombatService::CombatService(const data::ICombatDatabase& combat)
    : combat_(combat), spare_(std::make_shared<SpareVisions>()) {}

CombatService::~CombatService() = default;

void CombatService::InitializeCombatParameters(ecs::generated::GameEntity& entity) {
    const data::CombatLevelSettings row = combat_.Get(entity.ObjectType().Value, entity.Level().Index);
    if (!entity.IsLoaded()) entity.ReplaceHealth(row.health);  // a loaded object keeps its saved health
    entity.ReplaceMaxHealth(row.health);
    entity.ReplaceRangeView(static_cast<std::int16_t>(row.rangeView));
    entity.ReplaceDamage(row.damage);
    entity.ReplaceVision(TakeVision(spare_));
}

}  // namespace terrarch::world::units::Impls
