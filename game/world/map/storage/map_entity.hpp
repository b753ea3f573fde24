// MapEntity, the handle of one tile, and MapEntityHolder, which keeps a ready handle for every tile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/app/assert.hpp"
#include "engine/di/inject.hpp"
#include "game/core/list_pool.hpp"
#include "game/core/rect_points.hpp"
#include "game/world/map/storage/map.hpp"

namespace terrarch::world::map {

/// Names one tile of a map and reads or writes its data. A copyable value; a handle kept across a world
/// reset points at the old storage and must not be used. Only TilePosition and the comparisons work on
/// Empty, which has no map.
class MapEntity {
  public:
    /// Position (-1, -1), no map: the handle that stands for no tile.
    static const MapEntity Empty;

    /// Equality and hash by position, for hash containers of tiles.
    struct EqualityComparer {
        bool operator()(const MapEntity& a, const MapEntity& b) const { return a == b; }
        std::size_t operator()(const MapEntity& e) const { return core::Vector2Short::Comparer(e.vector_); }
        static const EqualityComparer Instance;
    };

    constexpr MapEntity() : vector_(-1, -1) {}
    MapEntity(core::Vector2Short position, IMap& map) : vector_(position), map_(&map) {}

    core::Vector2Short TilePosition() const { return vector_; }
    ecs::core::Uid Uid() const { return map_->Uids().Get(vector_); }

    data::ETileType TileType() const { return map_->TileTypes().Get(vector_); }
    /// A raw store: a change of terrain with its command goes through IMapService.
    void ReplaceTileType(data::ETileType type) const { map_->TileTypes().Replace(vector_, type); }

    ecs::core::Uid PlacedOnTile() const { return map_->PlacedOnTile().Get(vector_); }
    bool HasPlacedOnTile() const { return map_->PlacedOnTile().Has(vector_); }
    void AddPlacedOnTile(ecs::core::Uid uid) const { map_->PlacedOnTile().Set(vector_, uid); }
    void ReplacePlacedOnTile(ecs::core::Uid uid) const { map_->PlacedOnTile().Set(vector_, uid); }
    /// The tile must be occupied.
    void RemovePlacedOnTile() const { map_->PlacedOnTile().Remove(vector_); }

    std::int32_t SpriteIndex() const { return map_->SpriteIndexes().Get(vector_); }
    void ReplaceSpriteIndex(std::int32_t index) const { map_->SpriteIndexes().Replace(vector_, index); }

    std::int32_t Fire() const { return map_->Fires().Get(vector_); }
    bool HasFire() const { return map_->Fires().Has(vector_); }
    void ReplaceFire(std::int32_t value) const { map_->Fires().Replace(vector_, value); }
    void RemoveFire() const { map_->Fires().Remove(vector_); }

    std::int32_t Burnt() const { return map_->Burnts().Get(vector_); }
    bool HasBurnt() const { return map_->Burnts().Has(vector_); }
    void ReplaceBurnt(std::int32_t value) const { map_->Burnts().Replace(vector_, value); }
    void RemoveBurnt() const { map_->Burnts().Remove(vector_); }

    bool HasTimeout() const { return map_->Timeouts().Has(vector_); }
    void ReplaceTimeout(float value) const { map_->Timeouts().Replace(vector_, value); }
    void RemoveTimeout() const { map_->Timeouts().Remove(vector_); }

    /// Not awake: the automata pass the tile by.
    bool IsSleep() const { return !map_->NotSleeps().Has(vector_); }
    void SetSleep(bool value) const {
        if (value) {
            map_->NotSleeps().Remove(vector_);
        } else {
            map_->NotSleeps().Set(vector_);
        }
    }

    /// Compares positions only: the same tile of two maps is equal.
    friend bool operator==(const MapEntity& a, const MapEntity& b) { return a.vector_ == b.vector_; }
    bool Equals(const MapEntity& other) const { return *this == other; }
    std::int32_t GetHashCode() const { return vector_.GetHashCode(); }

  private:
    core::Vector2Short vector_;
    IMap* map_ = nullptr;
};

inline const MapEntity MapEntity::Empty{};
inline const MapEntity::EqualityComparer MapEntity::EqualityComparer::Instance{};

/// The map's size as a plain bound test.
struct MapRect {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Contains(core::Vector2Short p) const { return p.x >= 0 && p.x < Width && p.y >= 0 && p.y < Height; }
};

/// A handle per tile, built once per world, so lookups by position cost an array read.
class IMapEntityHolder {
  public:
    virtual ~IMapEntityHolder() = default;
    /// A copy of the map's rectangle, taken at Initialize.
    virtual core::RectPoints MapRect() const = 0;
    /// Every tile in index order.
    virtual std::span<const MapEntity> Entities() const = 0;
    /// Builds the handles of a map of these sides (the map is built already); odd sides throw.
    virtual void Initialize(std::int32_t width, std::int32_t height) = 0;
    /// The position must lie on the map: no bounds test but the assertion of debug and ci builds.
    virtual MapEntity GetEntity(core::Vector2Short position) const = 0;
    virtual MapEntity GetEntity(std::int32_t x, std::int32_t y) const = 0;
    /// MapEntity::Empty for a position off the map.
    virtual MapEntity GetEntityOrEmpty(core::Vector2Short position) const = 0;
    /// Appends the tiles of `rect`, row by row from the bottom; the rectangle must lie on the map.
    virtual void GetEntitiesByRect(core::RectPoints rect, std::vector<MapEntity>& list) const = 0;
    /// Drops the handles (world reset).
    virtual void Clear() = 0;
    /// The map the handles read.
    virtual IMap& Map() const = 0;

    /// A pooled list of the handles of the positions that `collector(map)` yields, in its order (no bounds
    /// test): a copy of a live set of the map, taken before the map is changed. The caller disposes it.
    template <typename Collector>
    core::IReusable<MapEntity> GetEntities(Collector collector) const {
        auto list = core::ListPool<MapEntity>::Instance().Obtain();
        for (const core::Vector2Short v : collector(Map()))
            list->push_back(GetEntity(v));
        return list;
    }
};

namespace Impls {

class MapEntityHolder final : public IMapEntityHolder {
  public:
    using Inject = engine::di::Inject<IMap&>;
    explicit MapEntityHolder(IMap& map) : map_(map) {}

    core::RectPoints MapRect() const override { return mapRect_; }
    std::span<const MapEntity> Entities() const override { return objects_; }
    /// Throws std::invalid_argument "[MapEntityHolder] Map width:{1} and height:{2} must be divisible by
    /// two".
    void Initialize(std::int32_t width, std::int32_t height) override;
    MapEntity GetEntity(core::Vector2Short position) const override {
        return GetEntity(position.x, position.y);
    }
    MapEntity GetEntity(std::int32_t x, std::int32_t y) const override {
        const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(mapRect_.width) * y;
        // a handle list that was cleared (world reset) holds no tile at all
        TERRARCH_ASSERT(
            x >= 0 && x < mapRect_.width && y >= 0 && index < objects_.size(),
            fmt::format("[MapEntityHolder] Tile ({}, {}) lies off the {} handles of a map {} wide", x, y,
                        objects_.size(), mapRect_.width));
        return objects_[index];
    }
    MapEntity GetEntityOrEmpty(core::Vector2Short position) const override;
    void GetEntitiesByRect(core::RectPoints rect, std::vector<MapEntity>& list) const override;
    void Clear() override { objects_.clear(); }
    IMap& Map() const override { return map_; }

  private:
    IMap& map_;
    std::vector<MapEntity> objects_;
    core::RectPoints mapRect_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
