// A patch of world: ground tiles, then units, buildings and plants shown by their pooled views.
#include "game/app/world_showcase.hpp"

#include <map>
#include <string>

#include "engine/di/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text.hpp"
#include "engine/render/tile_layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/data/database_set.hpp"
#include "game/data/plants.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/table_file.hpp"
#include "game/data/unit_sprite_packs.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/unit_looks.hpp"
#include "game/ecs/core/unit_views.hpp"
#include "game/ecs/core/world_object_views.hpp"
#include "game/world/settlements/building_initialize_service.hpp"
#include "game/world/tools/particle_effect_service.hpp"

namespace terrarch::app {

namespace {

namespace render = engine::render;
namespace scene = engine::scene;
using data::EObjectType;
using ecs::core::Impls::AnimalUnitView;
using ecs::core::Impls::BuildingView;
using ecs::core::Impls::HumanUnitView;
using ecs::core::Impls::PlantView;
using ecs::core::Impls::UnitModelView;
using ecs::core::Impls::UnitView;
using ecs::generated::GameEntity;

// Builds a small fixed scene and draws it whenever Render() is called. The private World owns
// everything: tables and sprites load while its members are initialized, then its constructor
// fills the container and makes the pools, the ground and the camera before Populate() places the
// objects. Units, buildings and plants take the same path: create an entity, give it its
// components, spawn a pooled view, then link view and entity to each other. The scene and the
// tween manager both receive the frame loop, while drawing happens separately through the camera.
constexpr float kCameraSize = 4.0f;  // 80 screen pixels a tile on a 640-pixel-high screen: 5 per texel

/// The showcase buildings have no per-type effects.
class NoBuildingEffects final : public world::settlements::IBuildingInitializeService {
  public:
    void InitializeBuilding(BuildingView&, GameEntity&) override {}
};

/// Landing dust is not drawn yet: the particle effects come with the tools.
class NoParticles final : public world::tools::IParticleEffectService {
  public:
    // The caller gets a reference and so needs a real object even though nothing plays; the empty
    // completable fills that role.
    core::ICompletable& Play(data::EParticleEffectType, scene::Vector2) override {
        return core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType, scene::Vector2) override {}
};

// Makes a template whose object carries a sprite renderer and a view of type V. The view's
// constructor decides how it gets the renderer: by reference, by pointer, or not at all. The
// branches must be `if constexpr`, since the calls that V does not support would not compile.
template <typename V>
scene::Template SpriteViewTemplate(std::string name) {
    return {std::move(name), [](scene::GameObject& root) {
                auto& renderer = root.AddComponent<render::SpriteRenderer>();
                if constexpr (std::is_constructible_v<V, render::SpriteRenderer&>) {
                    root.AddComponent<V>(renderer);
                } else if constexpr (std::is_constructible_v<V, render::SpriteRenderer*>) {
                    root.AddComponent<V>(&renderer);
                } else {
                    root.AddComponent<V>();
                }
            }};
}

/// A 16-texel grass tile with a few darker blades, the same everywhere so the ground reads as one field.
std::shared_ptr<const render::Sprite> GroundTile() {
    // The texture is white and the blades nearly so, because the hue comes from the colour
    // MakeGround() sets for each cell; one texture thus serves grass, sand and water.
    auto texture = std::make_shared<render::Texture>(16, 16, render::colors::White, "ground");
    const render::Color blade{214, 222, 214, 255};
    for (const auto& [x, y] : {std::pair{2, 3}, {7, 11}, {12, 5}, {4, 13}, {10, 1}, {14, 9}, {1, 8}, {8, 6}})
        texture->SetPixel(x, y, blade);
    // 16 texels at 16 texels per unit make the sprite exactly one tile wide, so neighbouring cells
    // meet without gaps.
    return render::Sprite::Create(texture, {0, 0}, 16, "ground");
}

/// The stored fields of a shipped table.
template <typename D>
typename D::Data Table() {
    // Reads the file anew at each call, so the result is meant to be kept, as World does in its
    // database members.
    return data::ReadTableFile<typename D::Data>(data::TableFile(data::DefaultDataFolder(), D::kTable),
                                                 D::kTable);
}

}  // namespace

// Member order matters here. Members are initialized from top to bottom, so the looks find their
// packs and sprites ready, and destroyed from bottom to top, so the pools go before the container
// and the scene, and the container before the instances bound into it.
struct WorldShowcase::World {
    engine::tween::TweenManager tweens;
    ecs::core::Contexts contexts;  // outlives the scene, whose views let go of their entities
    scene::Scene scene;
    core::PixelSpriteCatalogue sprites =
        core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    data::Impls::ColorsDatabase colors{Table<data::Impls::ColorsDatabase>()};
    data::Impls::PlantPrefabsDatabase plantPrefabs{Table<data::Impls::PlantPrefabsDatabase>()};
    data::Impls::UnitSpritePackDatabase unitPacks{Table<data::Impls::UnitSpritePackDatabase>()};
    ecs::core::Impls::UnitLooks looks{unitPacks, sprites};
    NoBuildingEffects buildingEffects;
    NoParticles particles;
    ecs::core::Impls::GameUtils game{contexts.Game()};
    engine::di::Container container;
    std::unique_ptr<core::ObjectViewPool<UnitView>> units;
    // One model pool for each unit type, made when Unit() first meets that type.
    std::map<EObjectType, std::unique_ptr<core::ObjectViewPool<AnimalUnitView>>> models;
    std::unique_ptr<core::ATransformHidePool<BuildingView>> buildings;
    std::unique_ptr<core::ATransformHidePool<PlantView>> plants;
    // Points to a component of a scene object and does not own it; the constructor sets it before
    // Render() can run.
    render::OrthographicCamera* camera = nullptr;

    // The steps depend on each other: the plant table is initialized before Plant() reads it, the
    // services are bound before the pools receive the container, and the pools exist before
    // Populate() spawns from them.
    explicit World(engine::app::FrameLoop& loop) : tweens(&loop), scene("Showcase", &loop) {
        plantPrefabs.Initialize();
        container.Bind<data::IColorsDatabase>().FromInstance(colors);
        container.Bind<ecs::core::IUnitLooks>().FromInstance(looks);
        container.Bind<world::settlements::IBuildingInitializeService>().FromInstance(buildingEffects);
        container.Bind<world::tools::IParticleEffectService>().FromInstance(particles);
        units = std::make_unique<core::ObjectViewPool<UnitView>>(
            container, scene, SpriteViewTemplate<UnitView>("Unit"), "units", 0);
        buildings = std::make_unique<core::ATransformHidePool<BuildingView>>(
            container, scene, SpriteViewTemplate<BuildingView>("Building"), "buildings", 0);
        plants = std::make_unique<core::ATransformHidePool<PlantView>>(
            container, scene, SpriteViewTemplate<PlantView>("Plant"), "plants", 0);
        MakeGround();
        auto& eye = scene.CreateObject("Camera");
        // With a size of 4 on a 960 by 640 screen the view is 12 tiles wide and 8 high, so this
        // centre shows x from -5.5 to 6.5 and y from -2.5 to 5.5. The 17 by 12 cells of ground
        // reach past every edge; a larger view or a shifted centre needs more cells.
        eye.GetTransform().SetPosition({0.5f, 1.5f, -10});
        camera = &eye.AddComponent<render::OrthographicCamera>(960, 640);
        camera->SetOrthographicSize(kCameraSize);
        camera->SetBackgroundColor(render::Color::Hex(0x1f5fa8));
        Populate();
    }

    void MakeGround() {
        auto& object = scene.CreateObject("Ground");
        auto& layer = object.AddComponent<render::TileLayer>();
        // The very low order keeps the ground beneath the objects standing on it.
        object.AddComponent<render::TileLayerRenderer>().SetSortingOrder(-10000);
        const auto tile = GroundTile();
        for (int y = -4; y < 8; ++y) {
            for (int x = -8; x < 9; ++x) {
                layer.SetTile(x, y, tile);
                // sand along the shore at the bottom, shallow water below it, grass above
                const bool checker = (x + y) % 2 == 0;
                // Rows -4 and -3 are water, row -2 is sand and the rest is grass in two
                // alternating greens. Comparing the remainder with 0 also works for negative sums:
                // x = -8, y = -1 gives -9 % 2 = -1, which counts as odd.
                const render::Color color = y <= -3   ? render::Color::Hex(0x4f9fd8)
                                            : y == -2 ? render::Color::Hex(0xe8d68a)
                                            : checker ? render::Color::Hex(0x7cc25a)
                                                      : render::Color::Hex(0x74b954);
                layer.SetColor(x, y, color);
            }
        }
    }

    // Shows a unit with two pooled objects, the unit view and the model for its type. The entity
    // gets its pack, look and animation before the view is linked to it.
    void Unit(EObjectType type, core::Vector2 position, std::string_view animation) {
        GameEntity& unit = game.CreateUnit(type, position, 0);
        unit.AddUnitSpritePack(data::ESpritePackType::Standard);
        unit.AddLook(data::ELookDirection::Down);
        unit.AddCurrentAnimation(std::string(animation));
        // The reference stays bound to the map's slot, so the pool made below is stored for the
        // next unit of this type.
        auto& pool = models[type];
        if (!pool) {
            auto model = type == EObjectType::Human ? SpriteViewTemplate<HumanUnitView>("Human model")
                                                    : SpriteViewTemplate<AnimalUnitView>("Animal model");
            pool = std::make_unique<core::ObjectViewPool<AnimalUnitView>>(container, scene, std::move(model),
                                                                          "models", 0);
        }
        UnitView& view = *units->Spawn();
        // The model is attached first, so the view already has one when it is linked to the
        // entity.
        view.SetModel(*pool->Spawn());
        view.Link(unit);
        unit.AddLink(&view);
    }

    // All showcase buildings are HumanHut entities; only the sprite name makes them look
    // different.
    void Building(std::string_view sprite, core::Vector2 position) {
        GameEntity& building = game.CreateBuilding(EObjectType::HumanHut, {0, 0});
        // The entity is created at {0, 0} and then moved, which allows places between tiles such
        // as {-3.2, 1.6}.
        building.ReplacePosition(position);
        building.AddSprite(sprites.Get(sprite));
        BuildingView& view = *buildings->Spawn();
        view.Link(building);
        building.AddLink(&view);
    }

    void Plant(EObjectType type, int level, core::Vector2 position, bool appear) {
        GameEntity& plant = game.CreatePlant(type, {0, 0});
        plant.ReplacePosition(position);
        // Uses the first of the names listed for this type and level, so that list must hold at
        // least one.
        plant.AddSprite(sprites.Get(plantPrefabs.Get(type, level).front()));
        if (appear) plant.AddCurrentAnimation(std::string(core::AnimationKeys::PLANT_APPEAR));
        PlantView& view = *plants->Spawn();
        view.Link(plant);
        plant.AddLink(&view);
    }

    // Every object stands at y = -0.6 or higher, above the sand row, and between x = -5.2 and 5.3,
    // within the camera's view.
    void Populate() {
        Building("building_human_main_hut", {-3.2f, 1.6f});
        Building("building_human_hut", {2.6f, 2.8f});
        Building("building_human_warehouse", {-0.2f, 3.4f});
        Plant(EObjectType::Tree, 3, {4.6f, 0.4f}, true);
        Plant(EObjectType::Tree, 2, {-5.2f, -0.6f}, false);
        Plant(EObjectType::ChristmasTree, 3, {5.3f, 3.6f}, false);
        Plant(EObjectType::Bush, 2, {1.4f, -0.5f}, true);
        for (const float x : {-1.9f, -1.4f, -0.9f})
            Plant(EObjectType::Wheat, 2, {x, -0.4f}, false);
        Unit(EObjectType::Human, {0.4f, 0.5f}, core::AnimationKeys::IDLE);
        Unit(EObjectType::Sheep, {2.4f, -0.3f}, core::AnimationKeys::MOVING);
        Unit(EObjectType::Wolf, {-2.6f, -0.2f}, core::AnimationKeys::MOVING);
        Unit(EObjectType::Chicken, {3.3f, 0.9f}, core::AnimationKeys::IDLE);
    }
};

WorldShowcase::WorldShowcase(engine::app::FrameLoop& loop) : world_(std::make_unique<World>(loop)) {}

// Defined here, where World is complete, because the unique_ptr has to delete it.
WorldShowcase::~WorldShowcase() = default;

// The world is drawn first so that the title lies on top of it.
void WorldShowcase::Render(render::SoftwareRenderer& renderer) {
    world_->camera->Render(renderer);
    auto& text = render::TextRasterizer::Instance();
    const char* title = "Terrarch";
    auto [tw, th] = text.Measure(title, 48);
    (void)th;
    // Centres the title by its measured width: a title 200 pixels wide on a 960-pixel screen
    // starts at x = 380.
    renderer.DrawText(title, (renderer.Width() - tw) / 2, 16, 48, render::Color::Hex(0xf5e6b8));
}

}  // namespace terrarch::app
