// A small world for view tests: contexts, a scene on the virtual clock with tweens, view pools made
// through the container, test doubles of the services views use, and delivery of entity events.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/unit_views.hpp"
#include "game/ecs/core/world_object_views.hpp"
#include "game/world/settlements/contracts/building_initialize_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::ecs::core::testing {

using generated::GameEntity;
using terrarch::core::Color;

// The fixture builds the world a view needs and hands tests views that are already linked to an
// entity. Test doubles are bound in the container, the pools make views from templates through
// that container, and the show helpers spawn, link and register a view. Tests then change the
// entity, pass events on with Deliver and move time with RunFor. The doubles keep simple public
// records, such as counters and lists, which tests read directly. Member order matters throughout,
// since later members hold references or pointers to earlier ones.
inline const Color kDefault{1, 1, 1, 1};
inline const Color kDamage{1, 0, 0, 1};
inline const Color kDeath{0.5f, 0.5f, 0.5f, 1};

class FakeColors final : public data::IColorsDatabase {
  public:
    data::ColorF DefaultColor() const override { return kDefault; }
    data::ColorF PlagueColor() const override { return {0, 1, 0, 1}; }
    data::ColorF DamageColor() const override { return kDamage; }
    data::ColorF DeathColor() const override { return kDeath; }
    data::Color32 Fire1Color() const override { return {}; }
    data::Color32 Fire2Color() const override { return {}; }
};

/// Looks by unit type and level; a missing one throws as the table does.
class FakeLooks final : public IUnitLooks {
  public:
    // The pack type is ignored. The reference returned points into the map, so an entry must stay
    // there while a view uses it; adding others does not move it.
    const terrarch::core::UnitSpritePack& Get(data::EObjectType unitType, std::int32_t level,
                                              data::ESpritePackType) const override {
        const auto it = looks.find({unitType, level});
        if (it == looks.end())
            throw std::out_of_range(fmt::format("[UnitSpritePackDatabase] No pack for unit {} level index {}",
                                                static_cast<int>(unitType), level));
        return it->second;
    }
    std::map<std::pair<data::EObjectType, std::int32_t>, terrarch::core::UnitSpritePack> looks;
};

class CountingBrain final : public world::units::IBrain {
  public:
    // There is no work to return a reference to, so a test that gets here fails loudly.
    world::units::IWork& AddWork(world::units::IAction&) override { throw std::logic_error("not used"); }
    void RemoveWork(data::EActionType) override {}
    // Counts stops minus resumes where a flag would hide imbalance: two stops in a row give 2, and
    // a resume without a stop gives -1.
    void SetStop(bool isStopped) override { stops += isStopped ? 1 : -1; }
    std::vector<const world::units::IWork*> Works() const override { return {}; }
    const world::units::ActionTypeSet& FailedActions() const override { return failed; }
    std::string WorkName() const override { return "None"; }
    bool IsStopped() const override { return stops > 0; }
    bool IsCurrentAction(data::EActionType) const override { return false; }
    void Execute() override {}
    void RemoveAllWorks() override {}
    int stops = 0;
    world::units::ActionTypeSet failed;
};

class RecordingBuildings final : public world::settlements::IBuildingInitializeService {
  public:
    void InitializeBuilding(Impls::BuildingView&, GameEntity& entity) override {
        // Entities are noted in call order as plain pointers, which do not keep them alive.
        initialized.push_back(&entity);
    }
    std::vector<GameEntity*> initialized;
};

class SilentParticles final : public world::tools::IParticleEffectService {
  public:
    // Counts the calls but ignores which effect was asked for and where.
    terrarch::core::ICompletable& Play(data::EParticleEffectType, engine::scene::Vector2) override {
        ++played;
        return terrarch::core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType, engine::scene::Vector2) override {}
    int played = 0;
};

/// A sprite view template: a renderer on the root object and the view `V` over it.
template <typename V>
engine::scene::Template ViewTemplate(std::string name, std::shared_ptr<engine::render::Material> material) {
    // The lambda holds its own share of the material, so the material lives as long as the
    // template and the objects made from it share one instance. It may be null.
    return {name, [material](engine::scene::GameObject& root) {
                // The renderer comes first because the view's constructor may take it.
                auto& renderer = root.AddComponent<engine::render::SpriteRenderer>();
                renderer.SetMaterial(material);
                // The constructor is chosen at compile time: one taking a renderer pointer, then
                // one taking a reference, then one without arguments. The first that fits wins,
                // and a view needing anything else does not compile.
                if constexpr (std::is_constructible_v<V, engine::render::SpriteRenderer*>) {
                    root.AddComponent<V>(&renderer);
                } else if constexpr (std::is_constructible_v<V, engine::render::SpriteRenderer&>) {
                    root.AddComponent<V>(renderer);
                } else {
                    root.AddComponent<V>();
                }
            }};
}

/// A pool of `Pool` that counts what comes back.
template <template <typename> class Pool, typename V>
class CountingPool final : public Pool<V> {
  public:
    using Pool<V>::Pool;
    int despawns = 0;

  protected:
    void OnDespawned(V*& item) override {
        ++despawns;
        // The pool's own clean-up still has to run after the count. The call names the base class
        // because a plain call would come back to this override for ever.
        Pool<V>::OnDespawned(item);
    }
};
template <typename V>
using CountingHidePool = CountingPool<terrarch::core::ATransformHidePool, V>;
template <typename V>
using CountingViewPool = CountingPool<terrarch::core::ObjectViewPool, V>;

struct ViewsFixture : ::testing::Test {
    // Declared first and so destroyed last, because the tween manager and the scene keep its
    // address.
    engine::app::FrameLoop loop;
    engine::tween::TweenManager tweens{&loop};
    Contexts contexts;  // outlives the scene, whose views let go of their entities when destroyed
    generated::GameContext& game = contexts.Game();
    engine::scene::Scene scene{"Views", &loop};
    FakeColors colors;
    FakeLooks looks;
    RecordingBuildings buildings;
    SilentParticles particles;
    engine::di::Container container;
    // Shared by the plant, building and model templates, so a test can check that a returned model
    // carries this very material again.
    std::shared_ptr<engine::render::Material> templateMaterial =
        std::make_shared<engine::render::Material>("template");

    ViewsFixture() {
        // The pools are members, so they are constructed before this body runs and the container
        // is still empty at that point. Views that need these services can be spawned once the
        // bindings are in place.
        container.Bind<data::IColorsDatabase>().FromInstance(colors);
        container.Bind<IUnitLooks>().FromInstance(looks);
        container.Bind<world::settlements::IBuildingInitializeService>().FromInstance(buildings);
        container.Bind<world::tools::IParticleEffectService>().FromInstance(particles);
    }

    CountingHidePool<Impls::PlantView> plants{
        container, scene, ViewTemplate<Impls::PlantView>("Plant", templateMaterial), "plants", 0};
    CountingHidePool<Impls::BuildingView> buildingViews{
        container, scene, ViewTemplate<Impls::BuildingView>("Building", templateMaterial), "buildings", 0};
    // Unit views get no material of their own; the model pool below passes the template material
    // to its renderers.
    CountingViewPool<Impls::UnitView> units{container, scene, ViewTemplate<Impls::UnitView>("Unit", nullptr),
                                            "units", 0};
    CountingViewPool<Impls::AnimalUnitView> models{
        container, scene, ViewTemplate<Impls::AnimalUnitView>("Model", templateMaterial), "models", 0};

    void RunFor(double seconds) {
        const double until = loop.GetClock().Time() + seconds;
        // Runs whole frames, so the clock may end up to one frame late. The margin absorbs
        // rounding: at thirty frames a second, 0.2 s is 6 frames, and a sum a hair below 0.2 would
        // otherwise cost a seventh.
        while (loop.GetClock().Time() < until - 1e-6)
            loop.RunFrame();
    }

    /// A unit view joined with a model and linked to `entity`, as the unit factory makes it.
    Impls::UnitView& ShowUnit(GameEntity& entity) {
        Impls::UnitView& view = *units.Spawn();
        // The model has to be in place before linking, which draws the unit's look on it.
        view.SetModel(*models.Spawn());
        view.Link(entity);
        // Comes after linking, so an entity whose link throws is not left registered with a view.
        entity.AddLink(&view);
        return view;
    }
    // For views without a separate model. The view type is named by the caller and the pool type
    // is deduced, as in Show<Impls::PlantView>(plants, entity).
    template <typename V, typename Pool>
    V& Show(Pool& pool, GameEntity& entity) {
        V& view = *pool.Spawn();
        view.Link(entity);
        entity.AddLink(&view);
        return view;
    }

    // The renderer holds byte colours, so expected values go through the same conversion and
    // rounding cannot cause a mismatch.
    static engine::render::Color Byte(Color c) { return data::ToColor32(c); }
};

// What the event layer does after a frame's changes: call every registered listener in list order.
template <typename List, typename Call>
void Deliver(const List& listeners, Call call) {
    // An entity without listeners for this event is normal, and nothing is called.
    if (!listeners) return;
    // A listener may register or remove listeners while it is called, which would upset iteration
    // over the live list. The copy holds pointers, so a listener removed midway is still called
    // and must still exist. The round brackets matter: braces would make a vector of the two
    // iterators.
    const std::vector copy(listeners.begin(), listeners.end());
    for (auto* listener : copy)
        call(*listener);
}

}  // namespace terrarch::ecs::core::testing
