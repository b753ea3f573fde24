// Building and filling the tile layers of the ground.
#include "game/world/map/storage/tile_map_view.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::world::map::Impls {

using engine::render::TileLayer;
using engine::render::TileLayerRenderer;

// Creates a child object under this view's transform holding both the tile layer and its renderer.
// The renderer goes out through the reference, straight into the caller's field, and the layer is
// returned.
TileLayer& TileMapView::AddLayer(const std::string& name, int order, TileLayerRenderer*& renderer) {
    engine::scene::GameObject& object = GetGameObject().GetScene().CreateObject(name, &GetTransform());
    TileLayer& layer = object.AddComponent<TileLayer>();
    renderer = &object.AddComponent<TileLayerRenderer>();
    renderer->SetSortingOrder(order);
    return layer;
}

void TileMapView::Awake() {
    // The setting is resolved before any layer is made, so a wrong name throws with nothing built.
    const auto* shadowMember = core::FindMember<data::ETileType>(settings_.shadowAfterLayer);
    if (shadowMember == nullptr) {
        throw std::invalid_argument(fmt::format("[TileMapView] shadowAfterLayer \"{}\" names no tile type",
                                                settings_.shadowAfterLayer));
    }
    const data::ETileType shadowType = shadowMember->value;
    const auto& members = core::kEnumInfo<data::ETileType>.members;
    // There is one layer per type plus the shadow and the building layer, and the numbering is
    // chosen so that the building layer gets order 0. With 3 types it starts at -4: types and
    // shadow take -4 to -1.
    int order = -static_cast<int>(members.size() + 1);
    for (const auto& member : members) {
        // The slot follows the enum value, while the sorting order follows the place in the member
        // list.
        const auto index = static_cast<std::size_t>(member.value);
        layers_[index] = &AddLayer(std::string(member.name), order++, renderers_[index]);
        // The shadow takes the order right after its type, which pushes the later types up by one.
        if (member.value == shadowType) {
            shadowTileMap_ = &AddLayer("Shadow", order++, shadowRenderer_);
            shadowTileMap_->GetTransform().SetLocalPosition(settings_.shadowLayerOffset);
        }
    }
    buildingTileMap_ = &AddLayer("Building", order, buildingRenderer_);
}

void TileMapView::NoLayer(data::ETileType type) {
    throw std::out_of_range(fmt::format("[TileMapView] No tile type {}", int(type)));
}

const TileLayerRenderer& TileMapView::Renderer(data::ETileType type) const {
    (void)Layer(type);
    return *renderers_[static_cast<std::size_t>(type)];
}

void TileMapView::SetTile(data::ETileType fromType, data::ETileType toType, core::Vector2Short position,
                          const SpriteRef& tile) {
    // The target is looked up before the old cell is cleared, so a toType refused here leaves the
    // old tile in place.
    TileLayer& to = Layer(toType);
    if (fromType != toType) {
        // A position keeps its ground tile in one type's layer, so a change of type must empty the
        // old layer's cell.
        Layer(fromType).ClearTile(position.x, position.y);
    } else if (to.HasColors() && to.GetColor(position.x, position.y) != engine::render::colors::White) {
        // within one layer the new tile replaces the old without emptying the cell first, and starts white
        to.SetColor(position.x, position.y, engine::render::colors::White);
    }
    to.SetTile(position.x, position.y, tile);
}

void TileMapView::SetShadow(core::Vector2Short position, const SpriteRef& tile) {
    // most shadow writes empty the cell: that needs no palette lookup and no new block
    if (!tile) {
        shadowTileMap_->ClearTile(position.x, position.y);
        return;
    }
    shadowTileMap_->SetTile(position.x, position.y, tile);
}

void TileMapView::SetBuilding(core::Vector2Short position, const SpriteRef& tile) {
    // An empty sprite takes this same path; there is no separate clearing as in SetShadow.
    buildingTileMap_->SetTile(position.x, position.y, tile);
}

void TileMapView::Reset() {
    // Only the tiles go: the layers, their renderers and their orders stay, so the view can be
    // filled again without another Awake.
    for (TileLayer* layer : layers_)
        if (layer) layer->ClearAllTiles();
    if (shadowTileMap_) shadowTileMap_->ClearAllTiles();
    if (buildingTileMap_) buildingTileMap_->ClearAllTiles();
}

}  // namespace terrarch::world::map::Impls
