// One template per particle record of the shipped table.
#include "game/world/tools/particles/particle_templates.hpp"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/render/color.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/di/container.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"
#include "game/world/units/combat/projectile_damage.hpp"
#include "game/world/tools/particles/particle_effect_service_impl.hpp"
#include "game/world/tools/particles/particle_pools.hpp"
#include "game/world/tools/particles/particle_strategies.hpp"
#include "game/world/tools/particles/particle_views.hpp"

namespace terrarch::world::tools {

namespace {

using engine::render::Color;
using engine::render::ParticleSystem;
using engine::scene::GameObject;

// Selects which view component Build adds to a template's root, and with it the particle settings
// that view needs. The strategies later cast to these view classes, so a row's choice must match
// the strategy that serves its effect type.
enum class EView { Drop, Ballistic, Multiple, Cube, Sphere, Rect };

// Everything that sets one template apart. The id is the key under which a particle record finds
// its template, so it must equal the record's particle field exactly.
struct Row {
    const char* id;
    EView view;
    std::uint32_t color;
    float size;      // world units
    float lifetime;  // seconds; the drops and lumps set their own
};

// the drops and the lump are drawn as falling squares; the rect explosions as short-lived flashes
constexpr Row kRows[] = {
    {"particle_rain", EView::Drop, 0x4f8fe8, 0.3f, 1.0f},
    {"particle_plant_seeds", EView::Drop, 0x8fd14f, 0.3f, 1.0f},
    {"particle_snow", EView::Drop, 0xf2f6ff, 0.3f, 1.0f},
    {"particle_fly_fire", EView::Drop, 0xff7a1a, 0.35f, 1.0f},
    {"particle_grenade", EView::Drop, 0x3c4a2a, 0.4f, 1.0f},
    {"particle_napalm_bomb", EView::Drop, 0xc0451c, 0.5f, 1.0f},
    {"particle_mega_bomb", EView::Drop, 0x202020, 0.7f, 1.0f},
    {"particle_fly_lava", EView::Drop, 0xffb400, 0.35f, 1.0f},
    {"particle_fly_acid", EView::Drop, 0x9cff2e, 0.3f, 1.0f},
    {"particle_black_hole", EView::Drop, 0x2a0a3a, 0.7f, 1.0f},
    {"particle_ballistic_lava", EView::Ballistic, 0xff5a00, 0.5f, 1.0f},
    {"particle_dust", EView::Multiple, 0xb09a7a, 0.3f, 0.5f},
    {"particle_steam", EView::Multiple, 0xdddddd, 0.3f, 0.5f},
    {"particle_lightning", EView::Multiple, 0xfff7a0, 0.4f, 0.2f},
    {"particle_heat", EView::Cube, 0xff9040, 0.2f, 0.5f},
    {"particle_plague", EView::Sphere, 0x7a9a30, 0.2f, 0.5f},
    {"particle_grenade_explosion", EView::Rect, 0xffa040, 2.0f, 0.3f},
    {"particle_napalm_explosion", EView::Rect, 0xff5020, 3.0f, 0.4f},
    {"particle_bomb_explosion", EView::Rect, 0xffe080, 4.0f, 0.4f},
    {"particle_meteorite_explosion", EView::Rect, 0xffc060, 4.0f, 0.4f},
    {"particle_black_hole_explosion", EView::Rect, 0x401060, 4.0f, 0.5f},
    {"particle_prohibited", EView::Rect, 0xff2020, 1.0f, 0.5f},
};

// Fills the root of a template with a particle system and one view. The system is added first
// because each view is constructed with a reference to it.
void Build(GameObject& root, const Row& row) {
    auto& system = root.AddComponent<ParticleSystem>();
    ParticleSystem::Settings& main = system.Main();
    main.startColor = Color::Hex(row.color);
    main.startSize = row.size;
    main.startLifetime = row.lifetime;
    // One number sets both how long a particle lives and how long the system runs. For the brush
    // rows it is also the delay before the effect stops by itself: 0.5 seconds after the last
    // Play.
    main.duration = row.lifetime;
    // A new EView value needs a case here. Without one the root would get a system but no view,
    // and InstantiateView would throw when a pool made its copy.
    switch (row.view) {
        case EView::Drop:
            main.velocityOverLifetimeEnabled = true;  // the drop view sets the speed
            root.AddComponent<DropParticleView>(system);
            break;
        case EView::Ballistic:
            main.gravityModifier = 1.0f;  // full gravity: the lump passes its target as it dies
            root.AddComponent<BallisticParticleView>(system);
            break;
        case EView::Multiple:
            // The rate is per second and the run does not loop, so dust emits about 20 * 0.5 = 10
            // particles a run and lightning about 20 * 0.2 = 4.
            main.rateOverTime = 20.0f;
            root.AddComponent<MultipleParticleView>(system);
            break;
        case EView::Cube:
            main.looping = true;  // a held brush keeps emitting
            main.rateOverTime = 10.0f;
            root.AddComponent<SingleCubeParticleView>(system);
            break;
        case EView::Sphere:
            // Same settings as the cube brush; the two cases differ only in the view class.
            main.looping = true;
            main.rateOverTime = 10.0f;
            root.AddComponent<SingleSphereParticleView>(system);
            break;
        case EView::Rect:
            // No rate or looping is set, because particles of this view come one at a time from
            // its Play.
            root.AddComponent<RectParticleView>(system);
            break;
    }
}

}  // namespace

ParticleTemplates::ParticleTemplates() {
    for (const Row& row : kRows) {
        // The callback keeps its own copy of the row, so it does not depend on the loop variable
        // when it runs later. Ids should be unique, as emplace keeps the first entry for a key.
        _templates.emplace(row.id, engine::scene::Template{row.id, [row](GameObject& root) { Build(root, row); }});
    }
}

// The pointer leads into _templates, so it may be used only while this object lives. An unknown id
// gives nullptr, and the binding code decides whether that is an error.
const engine::scene::Template* ParticleTemplates::Find(const std::string& prefabId) const {
    const auto found = _templates.find(prefabId);
    return found == _templates.end() ? nullptr : &found->second;
}

void BindParticleViews(engine::di::Container& container, const data::IParticleDatabase& particles,
                         engine::scene::Scene& scene, const ParticleTemplates& templates) {
    // The lookup itself is called only during this call, but the pointers it returns are kept by
    // the deferred Single bindings. The templates object must therefore outlive their first
    // resolve.
    BindParticlePools(container, particles, scene,
                      [&templates](const std::string& prefabId) { return templates.Find(prefabId); });
    // The rect strategies keep one shared view, which a spawn/despawn pool cannot give: the shipped table
    // makes the explosions Simple records, so each also gets a single view of its template.
    for (const data::ParticleVo& record : particles.ParticleList()) {
        // Single and Multiple records already have an IParticlePool from the call above; a second
        // one would give their type two entries in the list that FindPool searches.
        if (record.factoryType != data::EParticleFactoryType::Simple) continue;
        const data::EParticleEffectType type = record.type;
        const engine::scene::Template* prefab = templates.Find(record.particle);
        // A Simple record ends up with two bindings, its spawn/despawn pool and this single view.
        // The prefab cannot be null here, since BindParticlePools has already thrown for a Simple
        // record without a template.
        container.Bind<IParticlePool>()
            .FromMethod([type, prefab, &scene](engine::di::Container& c) {
                return std::make_unique<SingleParticleFactory>(type, prefab, scene, c);
            })
            .AsCached();
    }
}

}  // namespace terrarch::world::tools
