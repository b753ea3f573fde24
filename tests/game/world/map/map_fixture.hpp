// A game scene's map without its systems: the shipped tables, the map's services bound as the game binds
// them, test doubles for the services of other subsystems, and a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/camera_components.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/world/map/generation/plant_generation.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/tools/contracts/brush_service.hpp"

namespace terrarch::world::map::test {

/// Integer draws from a script (each taken modulo the bound); 0 once the script is used up.
class ScriptedRandom final : public ecs::core::IRandomProvider {
  public:
    mutable std::deque<std::int32_t> draws;
    mutable std::vector<std::int32_t> bounds;  // the bound of every integer draw asked for

    float Value() const override { return 0.0f; }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override { return min + Range(max - min); }
    std::int32_t Range(std::int32_t max) const override {
        bounds.push_back(max);
        if (max <= 0 || draws.empty()) return 0;
        const std::int32_t d = draws.front();
        draws.pop_front();
        return d % max;
    }
    std::int16_t Range(std::int16_t max) const override {
        return static_cast<std::int16_t>(Range(static_cast<std::int32_t>(max)));
    }
    float Range(float min, float) const override { return min; }
    float Range(float) const override { return 0.0f; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
};

/// Records every plant request.
class RecordingPlants final : public settlements::IPlantService {
  public:
    std::vector<PlantData> requests;
    void TrySpreadPlant(data::EObjectType type, core::Vector2Short position, bool animateAppear,
                        bool isTool) override {
        EXPECT_FALSE(animateAppear);
        EXPECT_FALSE(isTool);
        requests.push_back({position, type});
    }
    // the map calls only TrySpreadPlant
    ecs::generated::GameEntity* PlacePlant(data::EObjectType, core::Vector2Short) override { return nullptr; }
    bool IsMature(const ecs::generated::GameEntity&) const override { return false; }
    bool ExecuteStrategy(settlements::ISpreadStrategy&, core::Vector2Short, bool) override { return false; }
};

class RecordingBuildingTiles final : public settlements::IBuildingTileService {
  public:
    std::vector<std::pair<std::int32_t, std::int32_t>> sizes;
    std::vector<std::int64_t> masks;  // sized by Initialize; tests set building tiles here
    void Initialize(std::int32_t width, std::int32_t height) override {
        sizes.emplace_back(width, height);
        masks.assign(static_cast<std::size_t>(width) * height, 0);
    }
    const std::vector<std::int64_t>& BuildingLayerMasks() const override { return masks; }
    // the map reads only the masks
    const std::vector<data::EObjectType>& BuildingTiles() const override { return tiles; }
    ecs::core::ILinkable& Create(ecs::generated::GameEntity&) override {
        throw std::logic_error("[RecordingBuildingTiles] not used by the map");
    }
    std::int64_t GetBuildingLayerMask(core::Vector2Short) const override { return 0; }
    void UpdateTileSprite(ecs::generated::GameEntity&) override {}
    void UpdateTileSprite(core::Vector2Short) override {}
    std::vector<data::EObjectType> tiles;
};

class RecordingDestroying final : public settlements::IDestroyingVisualizeService {
  public:
    std::vector<ecs::generated::GameEntity*> destroyed;
    void Destroy(ecs::generated::GameEntity& entity) override { destroyed.push_back(&entity); }
};

/// The brush's size placed around the tile, halves away from zero; the map reads nothing else of it.
class CentredBrushes final : public tools::IBrushService {
  public:
    core::RectPoints GetBrushRect(const data::Brush& brush) const override {
        return {static_cast<std::int32_t>(std::round(-brush.Width() * 0.5)),
                static_cast<std::int32_t>(std::round(-brush.Height() * 0.5)), brush.Width(), brush.Height()};
    }
    core::RectPoints GetBrushWorldRect(core::Vector2Short p, const data::Brush& brush) const override {
        const core::RectPoints r = GetBrushRect(brush);
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
    bool IsDrawModeActive() const override { return false; }
    void IsDrawModeActive(bool) override {}
    const std::string& CurrentBrushName() const override { return name_; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override { return size_; }
    const data::Brush* CurrentBrush() const override { return nullptr; }
    float ExceedTime() const override { return 0; }
    void ExceedTime(float) override {}
    std::optional<data::ETileType> SelectedTileType() const override { return std::nullopt; }
    void SelectedTileType(std::optional<data::ETileType>) override {}
    bool IsCurrentBrush(std::string_view, std::int32_t) const override { return false; }
    void ReplaceBrush(const std::string&, std::int32_t) override {}

  private:
    std::string name_;
    engine::rx::ReactiveProperty<std::int32_t> size_{0};
};

/// Binds the map's services with the shipped tables; Build() starts the container. The ChangeTile
/// commands are process-wide, so the fixture empties them on both ends.
class MapFixture {
  public:
    MapFixture();
    ~MapFixture();

    /// Starts the container (the tables and the tile provider initialize) and, with sides given, builds an
    /// empty map of them and its tile handles.
    void Build(std::int32_t width = 0, std::int32_t height = 0);

    template <typename T>
    T& Get() {
        return c.Resolve<T>();
    }
    IMap& Map() { return Get<IMap>(); }
    IMapEntityHolder& Holder() { return Get<IMapEntityHolder>(); }
    MapEntity Tile(std::int32_t x, std::int32_t y) { return Holder().GetEntity(x, y); }
    /// Sets the types of the tiles from a picture, row 0 the top row, one letter per tile:
    /// W ShallowWater, O Ocean, S Sand, P Plain, F Forest, G GroundPlain, H Hill, R Rock.
    void Paint(const std::vector<std::string>& rows);
    std::vector<ecs::core::ChangeTile> Commands() {
        auto holder = Get<ecs::core::ICommandsBuffer>().GetCommands<ecs::core::ChangeTile>();
        auto array = holder.Array();
        return {array.begin(), array.end()};
    }

    std::unique_ptr<data::StaticDatabases> databases;
    ecs::core::Contexts contexts;
    engine::scene::Scene scene;
    engine::render::OrthographicCamera* eye = nullptr;
    core::Impls::SceneCamera* camera = nullptr;
    Impls::TileMapView* view = nullptr;
    ScriptedRandom random;
    ecs::core::Impls::FixedSeedProvider seeds;
    ecs::core::Impls::WorldSeedNotes seedNotes{[](const std::string&) {}};  // the tests' worlds are not told
    RecordingPlants plants;
    RecordingBuildingTiles buildingTiles;
    RecordingDestroying destroying;
    CentredBrushes brushes;
    engine::di::Container c;  // last: disposed first
};

}  // namespace terrarch::world::map::test
