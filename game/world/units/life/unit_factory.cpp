// Unit views and their models for new unit entities.
#include "game/world/units/life/unit_factory.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units::Impls {

UnitModelFactory::UnitModelFactory(std::vector<IUnitModelViewPool*> unitModelViewPools,
                                   ecs::core::IRandomProvider& randomProvider)
    : _randomProvider(randomProvider) {
    // Groups are found by linear search, and a type seen for the first time opens a new group at
    // the end of the list.
    for (IUnitModelViewPool* pool : unitModelViewPools) {
        const data::EObjectType type = pool->Type();
        auto group = std::find_if(_unitModelViewPools.begin(), _unitModelViewPools.end(),
                                  [type](const ModelViewPool& g) { return g.Type == type; });
        // The iterator returned by insert replaces the old one, which a reallocation would leave
        // invalid, so the push below always reaches the right group.
        if (group == _unitModelViewPools.end()) group = _unitModelViewPools.insert(group, ModelViewPool{type, {}});
        group->Pools.push_back(pool);
    }
    // Sorting once here fixes the positions that Create uses as variant numbers. The sort is
    // stable, so pools with equal Index keep their injection order.
    for (ModelViewPool& group : _unitModelViewPools)
        std::stable_sort(group.Pools.begin(), group.Pools.end(),
                         [](const IUnitModelViewPool* a, const IUnitModelViewPool* b) { return a->Index() < b->Index(); });
}

UnitModelView& UnitModelFactory::Create(ecs::generated::GameEntity& entity) {
    const data::EObjectType type = entity.ObjectType().Value;
    const auto group = std::find_if(_unitModelViewPools.begin(), _unitModelViewPools.end(),
                                    [type](const ModelViewPool& g) { return g.Type == type; });
    if (group == _unitModelViewPools.end())
        throw std::logic_error(fmt::format("[UnitModelFactory] No pool for object type {}", data::EnumName(type)));
    const auto count = static_cast<std::int32_t>(group->Pools.size());
    std::int32_t index = 0;
    if (count > 1) {
        // SpriteIndex is a position in the sorted group, not a pool's Index(): with pools of Index
        // 0, 2 and 5, a value of 2 selects the pool of Index 5. Values such as -1 or 3 fall
        // outside these three and lead to a new draw.
        if (entity.HasSpriteIndex() && entity.SpriteIndex().Value >= 0 && entity.SpriteIndex().Value < count) {
            index = entity.SpriteIndex().Value;
        } else {
            // The draw must stay below count, because it is used as an unchecked position in
            // Pools. Storing it makes later calls for this entity pick the same variant.
            index = _randomProvider.Range(0, count);
            entity.ReplaceSpriteIndex(index);
        }
    }
    return *group->Pools[static_cast<std::size_t>(index)]->Spawn();
}

void UnitFactory::Instantiate(ecs::generated::GameEntity& entity) {
    // The model comes first because Create throws for a type without pools; at that point no unit
    // view has been taken from its pool.
    UnitModelView& model = _unitModelFactory.Create(entity);
    UnitView& view = *_unitViewPool.Spawn();
    view.SetModel(model);
    // The view already carries its model when it is linked, and the entity receives its pointer to
    // the view last, when the pair is complete.
    view.Link(entity);
    entity.AddLink(&view);
}

}  // namespace terrarch::world::units::Impls
