// The pools of unit views and of unit models (one per unit type and look variant), and their binding from
// the unit table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/di/lifecycle.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/unit_views.hpp"

namespace terrarch::data {
class IUnitDatabase;
}

namespace terrarch::world::units {

using ecs::core::Impls::UnitModelView;
using ecs::core::Impls::UnitView;

class IUnitViewPool : public virtual core::IPool<UnitView*> {};

/// The models of one look variant of one unit type.
class IUnitModelViewPool : public virtual core::IPool<UnitModelView*> {
  public:
    /// The unit type whose variant it holds.
    virtual data::EObjectType Type() const = 0;
    /// The variant's number within that type.
    virtual std::int32_t Index() const = 0;
};

/// "[Pool] UnitView", 256 made at start.
class UnitViewPool final : public core::ObjectViewPool<UnitView>,
                           public IUnitViewPool,
                           public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 256;
    static constexpr const char* kGroupName = "[Pool] UnitView";
    UnitViewPool(engine::scene::Template prefab, engine::scene::Scene& scene, engine::di::Container& container)
        : ObjectViewPool(container, scene, std::move(prefab), kGroupName, kCapacity) {}
    void Initialize() override { ObjectViewPool::Initialize(); }
    const std::string& GroupName() const { return _groupName; }
};

/// "[Pool] {type}_{index}", 32 made at start. The template decides the model's class (animal or human);
/// the pool hands it out as a UnitModelView and injects it as its own class.
class UnitModelViewPool final : public core::ObjectViewPool<UnitModelView>,
                                public IUnitModelViewPool,
                                public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 32;
    UnitModelViewPool(data::EObjectType type, std::int32_t index, engine::scene::Template prefab,
                      engine::scene::Scene& scene, engine::di::Container& container);
    data::EObjectType Type() const override { return _type; }
    std::int32_t Index() const override { return _index; }
    void Initialize() override { ObjectViewPool::Initialize(); }
    const std::string& GroupName() const { return _groupName; }

  protected:
    UnitModelView* AllocNew() override;

  private:
    data::EObjectType _type;
    std::int32_t _index;
};

/// The template of a view id, or nullptr when there is none.
using UnitTemplateLookup = std::function<const engine::scene::Template*(const std::string& prefabId)>;

/// Binds the unit view pool from the table's unit view and, for every unit row and every model of it in
/// order, a model pool of the row's type with the model's position as its index. A missing template is a
/// configuration error ("[PoolsInstaller] No unit view …").
void BindUnitPools(engine::di::Container& container, const data::IUnitDatabase& units,
                   engine::scene::Scene& scene, const UnitTemplateLookup& templates);

}  // namespace terrarch::world::units
