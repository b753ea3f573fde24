// A building-tile service for benchmarks whose maps hold no building tiles: every mask 0, nothing drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/world/settlements/contracts/building_tile_service.hpp"

namespace terrarch::bench {

// Satisfies the building-tile interface with two equally long arrays that Initialize fills with
// empty values and the accessors lend out by reference. Queries and sprite updates for a position
// never touch those arrays, and creating a tile throws.
class EmptyBuildingTiles final : public world::settlements::IBuildingTileService {
  public:
    const std::vector<data::EObjectType>& BuildingTiles() const override { return tiles_; }
    const std::vector<std::int64_t>& BuildingLayerMasks() const override { return masks_; }
    // Both arrays are empty until this runs; 16 by 16 gives 256 entries each. A repeated call
    // resizes and clears them, which can invalidate element pointers taken earlier.
    void Initialize(std::int32_t width, std::int32_t height) override {
        // Widened before multiplying, so the product isn't limited to 32 bits. Sides must not be
        // negative: the cast would make them huge.
        masks_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        // Takes its length from the masks, so it must follow their assignment.
        tiles_.assign(masks_.size(), data::EObjectType::None);
    }
    // The result is a reference, so there is no null to return for "no tile".
    ecs::core::ILinkable& Create(ecs::generated::GameEntity&) override {
        throw std::logic_error("[EmptyBuildingTiles] this benchmark places no building tiles");
    }
    // Needs no Initialize and no bounds check, since the position is ignored.
    std::int64_t GetBuildingLayerMask(core::Vector2Short) const override { return 0; }
    void UpdateTileSprite(ecs::generated::GameEntity&) override {}
    void UpdateTileSprite(core::Vector2Short) override {}

  private:
    std::vector<data::EObjectType> tiles_;
    std::vector<std::int64_t> masks_;
};

}  // namespace terrarch::bench
