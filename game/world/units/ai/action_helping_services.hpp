// The two services the action weights share: hunger and vision tests (IWeightHelpingService) and the
// enemy-building rule (IAttackHelpingService), which the enemy-building search also uses.
#pragma once

#include <functional>

#include "engine/di/inject.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/map/storage/vision.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;

class IWeightHelpingService {
  public:
    virtual ~IWeightHelpingService() = default;
    /// ((MaxHunger - Hunger) / MaxHunger)^4: 0 for a full unit, 1 for a starving one. 0 for an entity
    /// without Hunger or MaxHunger, or with a MaxHunger of 0 or less (it cannot starve).
    virtual float GetNormalizedHungerWeight(GameEntity& entity) = 0;
    /// Whether an entity of that group of the entity's vision meets the condition; stops at the first.
    /// False without a vision.
    virtual bool HasEntityInVision(GameEntity& entity, map::EVisibleObjectGroup group,
                                   const std::function<bool(GameEntity&)>& condition) = 0;
    /// The same over the vision's visible tiles, in list order.
    virtual bool HasTileInVision(GameEntity& entity, const std::function<bool(const map::MapEntity&)>& condition) = 0;
};

class IAttackHelpingService {
  public:
    virtual ~IAttackHelpingService() = default;
    /// The target is a building that belongs to a settlement other than `currentUid`, or a zombie house.
    virtual bool IsEnemyBuilding(ecs::core::Uid currentUid, GameEntity& target) = 0;
};

/// `((max - value) / max)^4` in floats; 0 when `max` is 0 or less. The share of a resource that is
/// missing, sharpened so that only a large loss weighs much.
float MissingShareToTheFourth(float value, float max);

namespace Impls {

class WeightHelpingService final : public IWeightHelpingService {
  public:
    using Contracts = engine::di::Contracts<IWeightHelpingService>;
    float GetNormalizedHungerWeight(GameEntity& entity) override;
    bool HasEntityInVision(GameEntity& entity, map::EVisibleObjectGroup group,
                           const std::function<bool(GameEntity&)>& condition) override;
    bool HasTileInVision(GameEntity& entity, const std::function<bool(const map::MapEntity&)>& condition) override;
};

class AttackHelpingService final : public IAttackHelpingService {
  public:
    using Contracts = engine::di::Contracts<IAttackHelpingService>;
    bool IsEnemyBuilding(ecs::core::Uid currentUid, GameEntity& target) override;
};

}  // namespace Impls

}  // namespace terrarch::world::units
