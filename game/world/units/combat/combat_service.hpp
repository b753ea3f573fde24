// ICombatService: copies an object's combat row (by type and level) into its components when it is
// configured.
#pragma once

#include "engine/di/inject.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::data {
class ICombatDatabase;
}

namespace terrarch::world::units {

class ICombatService {
  public:
    virtual ~ICombatService() = default;
    /// Health (unless the entity was loaded from a save), MaxHealth, RangeView and Damage from the row of
    /// its ObjectType and Level, and a new empty Vision. The row must exist.
    virtual void InitializeCombatParameters(ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

class CombatService final : public ICombatService {
  public:
    using Inject = engine::di::Inject<const data::ICombatDatabase&>;
    using Contracts = engine::di::Contracts<ICombatService>;
    explicit CombatService(const data::ICombatDatabase& combat) : combat_(combat) {}
    void InitializeCombatParameters(ecs::generated::GameEntity& entity) override;

  private:
    const data::ICombatDatabase& combat_;
};

}  // namespace Impls
}  // namespace terrarch::world::units
