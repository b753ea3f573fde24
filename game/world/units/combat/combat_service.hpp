// ICombatService: copies an object's combat row (by type and level) into its components when it is
// configured.
#pragma once

#include <memory>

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

class SpareVisions;

class CombatService final : public ICombatService {
  public:
    using Inject = engine::di::Inject<const data::ICombatDatabase&>;
    using Contracts = engine::di::Contracts<ICombatService>;
    explicit CombatService(const data::ICombatDatabase& combat);
    ~CombatService() override;
    void InitializeCombatParameters(ecs::generated::GameEntity& entity) override;

  private:
    const data::ICombatDatabase& combat_;
    // Objects come and go all the time: the vision of one that went comes back here emptied, with its
    // room, for the next one configured. Shared with the visions out there, which may outlive the service.
    std::shared_ptr<SpareVisions> spare_;
};

}  // namespace Impls
}  // namespace terrarch::world::units
