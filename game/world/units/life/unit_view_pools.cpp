// Unit view and model pools.
#include "game/world/units/life/unit_view_pools.hpp"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "game/data/unit_settings.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"

namespace terrarch::world::units {

namespace {
// Builds the pools for unit views and unit models from the unit table and hands them to the
// container. BindUnitPools looks up every template through Require, which turns a missing one into
// an exception at binding time instead of a null pointer later on. The pools are bound as
// IInitializable too, and their Initialize forwards to the base pool. When a model pool needs
// another object, its AllocNew lets the base create and inject it, then adds the injection that
// animal models need.
const engine::scene::Template& Require(const UnitTemplateLookup& templates, const std::string& prefabId) {
    const engine::scene::Template* prefab = templates(prefabId);
    if (!prefab) throw std::logic_error("[PoolsInstaller] No unit view " + prefabId);
    return *prefab;
}
}  // namespace

// The group name is made from the parameters and not from _type and _index, because the base class
// is constructed before those members. Index 1 of a type gives a name ending in "_1".
UnitModelViewPool::UnitModelViewPool(data::EObjectType type, std::int32_t index, engine::scene::Template prefab,
                                     engine::scene::Scene& scene, engine::di::Container& container)
    : ObjectViewPool(container, scene, std::move(prefab), fmt::format("[Pool] {}_{}", data::EnumName(type), index),
                     kCapacity),
      _type(type),
      _index(index) {}

UnitModelView* UnitModelViewPool::AllocNew() {
    // The base call must come first, since it makes the object that the cast then examines. For a
    // model that is not an AnimalUnitView the cast gives null and the second injection is skipped.
    UnitModelView* model = ObjectViewPool::AllocNew();
    // the base injected it as a UnitModelView, which needs nothing; its own class may
    if (auto* animal = dynamic_cast<ecs::core::Impls::AnimalUnitView*>(model)) _container.Inject(*animal);
    return model;
}

void BindUnitPools(engine::di::Container& container, const data::IUnitDatabase& units, engine::scene::Scene& scene,
                   const UnitTemplateLookup& templates) {
    // A single pool serves the views of all unit types. It takes its template by value, so it
    // keeps a copy of what the lookup points to.
    container.Bind<IUnitViewPool, engine::di::IInitializable>()
        .FromInstance(std::make_unique<UnitViewPool>(Require(templates, units.UnitView()), scene, container))
        .AsCached();
    for (const data::UnitVo& unit : units.Units()) {
        const data::EObjectType type = unit.Type();
        // A row with three prefabs gives pools 0, 1 and 2, and a row with none gives no pool. All
        // are bound under the same contract, so Type and Index are what tell them apart;
        // reordering a row's prefabs renumbers its variants.
        for (std::size_t i = 0; i < unit.prefabs.size(); ++i)
            container.Bind<IUnitModelViewPool, engine::di::IInitializable>()
                .FromInstance(std::make_unique<UnitModelViewPool>(type, static_cast<std::int32_t>(i),
                                                                  Require(templates, unit.prefabs[i]), scene,
                                                                  container))
                .AsCached();
    }
}

}  // namespace terrarch::world::units
