// ITileMapView and TileMapView: the ground drawn as one tile layer per tile type, a shadow layer after a
// chosen type and a building layer on top.
#pragma once

#include <array>
#include <string>

#include "engine/render/tile_layer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/enum_traits.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/tile_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/map/storage/tile_sprites.hpp"

namespace terrarch::world::map {

class ITileMapView {
  public:
    virtual ~ITileMapView() = default;
    /// Empties the tile's cell in the layer of `fromType` and puts `tile` into the layer of `toType`.
    virtual void SetTile(data::ETileType fromType, data::ETileType toType, core::Vector2Short position,
                         const SpriteRef& tile) = 0;
    /// Sets the tile's shadow cell; null clears it.
    virtual void SetShadow(core::Vector2Short position, const SpriteRef& tile) = 0;
    virtual void SetBuilding(core::Vector2Short position, const SpriteRef& tile) = 0;
};

namespace Impls {

/// What the scene sets on the view.
struct TileMapViewSettings {
    std::string shadowAfterLayer;              // the tile type whose layer the shadow layer follows
    engine::scene::Vector3 shadowLayerOffset;  // the shadow layer's position under the view
};

/// Its layers are built when the component wakes: child objects, each with a tile layer and its renderer,
/// at sorting orders -26 to 0 (types in ETileType order, the shadow right after its type, buildings last).
/// Cell (x, y) of every layer is tile (x, y) when the view's object stands at (-0.5, -0.5).
class TileMapView final : public engine::scene::Component, public ITileMapView, public ecs::core::IResetable {
  public:
    static constexpr std::size_t kTypeCount = core::kEnumCount<data::ETileType>;

    explicit TileMapView(TileMapViewSettings settings) : settings_(std::move(settings)) {}

    /// Builds the layers; a shadowAfterLayer that names no tile type throws std::invalid_argument.
    void Awake() override;

    void SetTile(data::ETileType fromType, data::ETileType toType, core::Vector2Short position,
                 const SpriteRef& tile) override;
    void SetShadow(core::Vector2Short position, const SpriteRef& tile) override;
    void SetBuilding(core::Vector2Short position, const SpriteRef& tile) override;
    /// Empties every layer (world reset).
    void Reset() override;

    engine::render::TileLayer& Layer(data::ETileType type) const {
        const auto index = static_cast<std::size_t>(type);
        if (index >= kTypeCount) NoLayer(type);
        return *layers_[index];
    }
    engine::render::TileLayer& ShadowLayer() const { return *shadowTileMap_; }
    engine::render::TileLayer& BuildingLayer() const { return *buildingTileMap_; }
    const engine::render::TileLayerRenderer& Renderer(data::ETileType type) const;
    const engine::render::TileLayerRenderer& ShadowRenderer() const { return *shadowRenderer_; }
    const engine::render::TileLayerRenderer& BuildingRenderer() const { return *buildingRenderer_; }

  private:
    [[noreturn]] static void NoLayer(data::ETileType type);
    /// A child object with a layer and its renderer at `order`.
    engine::render::TileLayer& AddLayer(const std::string& name, int order,
                                        engine::render::TileLayerRenderer*& renderer);

    TileMapViewSettings settings_;
    std::array<engine::render::TileLayer*, kTypeCount> layers_{};
    std::array<engine::render::TileLayerRenderer*, kTypeCount> renderers_{};
    engine::render::TileLayer* shadowTileMap_ = nullptr;
    engine::render::TileLayerRenderer* shadowRenderer_ = nullptr;
    engine::render::TileLayer* buildingTileMap_ = nullptr;
    engine::render::TileLayerRenderer* buildingRenderer_ = nullptr;
};

}  // namespace Impls
}  // namespace terrarch::world::map
