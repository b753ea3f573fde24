// The unit factory, which makes the pooled view pair of a new unit entity and links it, and the model
// factory, which picks the look variant and keeps the choice on the entity (SpriteIndex) for saves.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/units/life/unit_view_pools.hpp"

namespace terrarch::ecs::generated {
class GameContext;
}
namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::units {

class IUnitFactory : public ecs::core::ILinkableInstantiate<ecs::generated::GameEntity> {};

class IUnitModelFactory {
  public:
    virtual ~IUnitModelFactory() = default;
    /// A model of the entity's type spawned from the pool of its variant.
    virtual UnitModelView& Create(ecs::generated::GameEntity& entity) = 0;
};

namespace Impls {

class UnitModelFactory final : public IUnitModelFactory {
  public:
    using Inject = engine::di::Inject<std::vector<IUnitModelViewPool*>, ecs::core::IRandomProvider&>;
    using Contracts = engine::di::Contracts<IUnitModelFactory>;
    /// Groups the pools by type, in the order the types first appear, each group by Index ascending.
    UnitModelFactory(std::vector<IUnitModelViewPool*> unitModelViewPools, ecs::core::IRandomProvider& randomProvider);

    /// One variant: always it, SpriteIndex untouched. Several: the entity's SpriteIndex when it names one,
    /// else a random one, which is stored. Throws "[UnitModelFactory] No pool for object type …" for a type
    /// without pools.
    UnitModelView& Create(ecs::generated::GameEntity& entity) override;

  private:
    struct ModelViewPool {
        data::EObjectType Type;
        std::vector<IUnitModelViewPool*> Pools;  // by Index ascending
    };
    std::vector<ModelViewPool> _unitModelViewPools;
    ecs::core::IRandomProvider& _randomProvider;
};

/// Marked as serving the Game context, whose new unit entities it is given.
class UnitFactory final : public IUnitFactory, public ecs::core::IContextAccess<ecs::generated::GameContext> {
  public:
    using Inject = engine::di::Inject<IUnitViewPool&, IUnitModelFactory&>;
    using Contracts = engine::di::Contracts<IUnitFactory>;
    UnitFactory(IUnitViewPool& unitViewPool, IUnitModelFactory& unitModelFactory)
        : _unitViewPool(unitViewPool), _unitModelFactory(unitModelFactory) {}

    /// A model, a unit view carrying it, linked to the entity and held by its Link.
    void Instantiate(ecs::generated::GameEntity& entity) override;

  private:
    IUnitViewPool& _unitViewPool;
    IUnitModelFactory& _unitModelFactory;
};

}  // namespace Impls
}  // namespace terrarch::world::units
