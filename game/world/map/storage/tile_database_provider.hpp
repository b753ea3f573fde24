// ITileDatabaseProvider: the sprites of every tile type with their weights, and the weighted pick of a
// variant when a tile changes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/tiles_database.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/tile_sprites.hpp"

namespace terrarch::world::map {

class ITileDatabaseProvider {
  public:
    virtual ~ITileDatabaseProvider() = default;
    virtual const SpriteRef& ShadowTile() const = 0;
    /// The sprite of variant `index` of the type; null when the type has no such variant (an index read
    /// from a save may be out of range).
    virtual const SpriteRef& GetTile(data::ETileType type, std::int32_t index) const = 0;
    /// A variant index drawn by weight; the last variant when every weight is 0.
    virtual std::int32_t GetRandomTileIndex(data::ETileType type) const = 0;
    /// A variant drawn as GetRandomTileIndex draws it, stored in `index`, and its sprite as GetTile gives it.
    virtual const SpriteRef& GetRandomTile(data::ETileType type, std::int32_t& index) const {
        index = GetRandomTileIndex(type);
        return GetTile(type, index);
    }
    /// The number of sprite variants of the type: the valid indexes are 0 to this count - 1.
    virtual std::int32_t VariantCount(data::ETileType type) const = 0;
};

namespace Impls {

class TileDatabaseProvider final : public ITileDatabaseProvider, public engine::di::IInitializable {
  public:
    /// One sprite with the sum of its weight and the weights of the variants before it.
    struct WeightedVariant {
        SpriteRef Tile;
        std::int32_t maxWeight = 0;
        std::int32_t MaxWeight() const { return maxWeight; }
    };

    using Inject =
        engine::di::Inject<const data::ITileDatabase&, const ecs::core::IRandomProvider&, ITileSpriteSource&>;
    using Contracts = engine::di::Contracts<ITileDatabaseProvider>;

    TileDatabaseProvider(const data::ITileDatabase& tiles, const ecs::core::IRandomProvider& random,
                         ITileSpriteSource& sprites)
        : tileDatabase_(tiles), randomProvider_(random), sprites_(sprites) {}

    /// Orders the tile records by type and builds the running weights. Throws std::runtime_error
    /// "[TileDatabaseProvider] ..." unless every tile type has exactly one record with at least one
    /// variant; a type name that is no tile type throws as the name reading does.
    void Initialize() override;

    const SpriteRef& ShadowTile() const override { return shadow_; }
    const SpriteRef& GetTile(data::ETileType type, std::int32_t index) const override;
    std::int32_t GetRandomTileIndex(data::ETileType type) const override;
    /// One lookup of the type's variants for the draw and the sprite (every tile change makes both).
    const SpriteRef& GetRandomTile(data::ETileType type, std::int32_t& index) const override;
    std::int32_t VariantCount(data::ETileType type) const override {
        return static_cast<std::int32_t>(Checked(type).size());
    }
    const std::vector<WeightedVariant>& Variants(data::ETileType type) const { return Checked(type); }

  private:
    const std::vector<WeightedVariant>& Checked(data::ETileType type) const;

    const data::ITileDatabase& tileDatabase_;
    const ecs::core::IRandomProvider& randomProvider_;
    ITileSpriteSource& sprites_;
    std::array<std::vector<WeightedVariant>, core::kEnumCount<data::ETileType>> tiles_;
    // the running weights of each type's variants side by side, and whether they never fall (no negative
    // weight): then the first one above a draw is found by counting, without a branch per variant
    std::array<std::vector<std::int32_t>, core::kEnumCount<data::ETileType>> sums_;
    std::array<bool, core::kEnumCount<data::ETileType>> rising_{};
    SpriteRef shadow_;
    bool initialized_ = false;
};

}  // namespace Impls
}  // namespace terrarch::world::map
