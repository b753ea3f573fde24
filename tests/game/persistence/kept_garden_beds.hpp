// A garden-bed service for the record tests: the saved beds are handed back as they are.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"

namespace terrarch::persistence::testing {

/// Hands the saved garden beds back as they are: these tests map records, the bed rules have tests of
/// their own (and one through a whole game scene's apply). Nothing else of the bed service is asked.
class KeptGardenBeds final : public world::settlements::IGardenBedSettlementService {
  public:
    using Beds = std::vector<std::shared_ptr<world::settlements::GardenBedArea>>;
    Beds RestoreGardenBeds(const Beds& saved) const override { return saved; }

    void ClearSingleTile(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked(); }
    bool IsValidTile(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked(); }
    bool NeedGardenBed(ecs::generated::SettlementEntity&) override { NotAsked(); }
    bool TryGetPosition(ecs::generated::SettlementEntity&, core::Vector2Short&) override { NotAsked(); }
    bool TryGetRandomWith(ecs::generated::SettlementEntity&, const Condition&, world::map::MapEntity&) override {
        NotAsked();
    }
    void GetGardenBedsWith(ecs::generated::SettlementEntity&, const Condition&,
                           std::vector<world::map::MapEntity>&) override {
        NotAsked();
    }
    void GetNotPlantedGardenBeds(ecs::generated::SettlementEntity&, Beds&) override { NotAsked(); }
    void GetMapEntitiesAvailableToPlanting(const world::settlements::GardenBedArea&,
                                           std::vector<world::map::MapEntity>&) override {
        NotAsked();
    }
    int GetMapEntitiesAvailableToPlantingCount(const world::settlements::GardenBedArea&) override { NotAsked(); }
    bool IsCorrupted(ecs::generated::SettlementEntity&, const world::settlements::GardenBedArea&) override {
        NotAsked();
    }
    std::shared_ptr<world::settlements::GardenBedArea> FindGardenBedByPoint(ecs::generated::SettlementEntity&,
                                                                            core::Vector2Short) override {
        NotAsked();
    }
    bool RemoveArea(ecs::generated::SettlementEntity&, const world::settlements::GardenBedArea&) override {
        NotAsked();
    }
    int GetCount(ecs::generated::SettlementEntity&) override { NotAsked(); }
    bool TryCreateGardenBed(ecs::generated::SettlementEntity&, core::Vector2Short) override { NotAsked(); }

  private:
    [[noreturn]] static void NotAsked() { throw std::logic_error("[KeptGardenBeds] not asked by a capture or apply"); }
};

}  // namespace terrarch::persistence::testing
