// The planners that look after a settlement's needs rather than its personality: farmland and wheat, a
// wheat stock for its people, and workers at its resource buildings. Their weights are plain ratios or a
// constant, which only decide the order in which plans become work (lowest first).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/item_vo.hpp"
#include "game/world/settlements/bot/planning_processor.hpp"

namespace terrarch::data {
class IResourceBuildingSettingsDatabase;
}

namespace terrarch::world::settlements {

class IGardenBedSettlementService;
class ISettlementBuildingGroupCache;
class ISettlementUnitProfessionCache;

namespace Impls {

/// Farmland up to one garden-bed tile per inhabitant, and wheat on the beds not planted yet.
class FarmingProduceBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    using Inject = engine::di::Inject<IGardenBedSettlementService&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    explicit FarmingProduceBotProcessor(IGardenBedSettlementService& gardenBedSettlementService)
        : _gardenBedSettlementService(gardenBedSettlementService) {}

    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    void AddGardenBedCreationActions(ISettlementBotContext& context, PlannedActions& plannedActions);
    void AddWheatPlantingActions(ISettlementBotContext& context, PlannedActions& plannedActions);

    IGardenBedSettlementService& _gardenBedSettlementService;
};

/// Keeps FOOD_PER_UNIT wheat per inhabitant in the food reserve and hands what it holds to hungry units;
/// due every 120th call. The wheat of an eating plan belongs to the plan from then on.
class FoodBufferBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    static constexpr std::int32_t FOOD_PER_UNIT = 10;

    using Inject = engine::di::Inject<ISettlementUnitProfessionCache&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    explicit FoodBufferBotProcessor(ISettlementUnitProfessionCache& professionCache)
        : _settlementUnitProfessionCache(professionCache) {}

    std::int32_t Frequency() const override { return 120; }
    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    ISettlementUnitProfessionCache& _settlementUnitProfessionCache;
    std::vector<data::ItemVo> _tempItems = std::vector<data::ItemVo>(1);  // the reserve's target, rewritten
};

/// As many (equal) production plans per finished resource building as its level has workers, so that at
/// most one of them runs at a time; they weigh RESOURCE_PRODUCE_WEIGHT and so come after every other kind.
class ResourceProduceSettlementBotProcessor final : public APlanningSettlementBotProcessor {
  public:
    static constexpr float RESOURCE_PRODUCE_WEIGHT = 400;

    using Inject = engine::di::Inject<ISettlementBuildingGroupCache&, const data::IResourceBuildingSettingsDatabase&>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotProcessor>;
    ResourceProduceSettlementBotProcessor(ISettlementBuildingGroupCache& groupCache,
                                          const data::IResourceBuildingSettingsDatabase& resourceBuildingSettings)
        : _settlementBuildingGroupCache(groupCache), _resourceBuildingSettingsDatabase(resourceBuildingSettings) {}

    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) override;

  private:
    ISettlementBuildingGroupCache& _settlementBuildingGroupCache;
    const data::IResourceBuildingSettingsDatabase& _resourceBuildingSettingsDatabase;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
