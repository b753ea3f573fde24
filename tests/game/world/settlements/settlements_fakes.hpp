// Test doubles of what the settlement services read: building parameters and grid margins by type, sprites
// named by their ids, and a building tile service that records what it is asked.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/building_parameters.hpp"
#include "game/data/settlement_tables.hpp"
#include "engine/render/texture.hpp"
#include "game/ecs/fields/linkable.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"

namespace terrarch::world::settlements::test {

/// Rows by type; a type without a row throws as the table does.
class FakeBuildingParameters final : public data::IBuildingParametersDatabase {
  public:
    // Rows sit in a std::map, so the references handed out by Row and Get stay valid while a test
    // adds further types.
    std::map<data::EObjectType, data::BuildingParametersVo> rows;

    // Creates the row on first use and reuses it afterwards. A second call for the same type sets
    // the type and placement area again but leaves the other fields, such as levels already filled
    // in, untouched. The caller completes the row through the returned reference.
    data::BuildingParametersVo& Row(data::EObjectType type, core::RectPoints area = {0, 0, 1, 1}) {
        data::BuildingParametersVo& row = rows[type];
        row.type = type;
        row.placementArea = area;
        return row;
    }
    std::int32_t GetBuildingLayerMask(data::EObjectType type) const override { return Get(type).buildingLayerMask; }
    // Throws std::out_of_range in two cases: Get throws when the type has no row, and at() throws
    // when the level is past the end. A negative level turns into a huge index in the cast, so it
    // ends in at() as well.
    const data::BuildingParametersLevelVo& GetBuildingLevel(data::EObjectType type, int level) const override {
        return Get(type).levels.at(static_cast<std::size_t>(level));
    }
    core::RectPoints GetPlacementArea(data::EObjectType type) const override { return Get(type).placementArea; }
    // With two levels, 0 and 1 give true, 2 and -1 give false. A negative level is answered before
    // the row is looked up; any other level of a type without a row throws instead of giving
    // false.
    bool HasLevel(data::EObjectType type, int level) const override {
        return level >= 0 && static_cast<std::size_t>(level) < Get(type).levels.size();
    }
    const data::BuildingParametersVo& Get(data::EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end()) throw std::out_of_range("[FakeBuildingParameters] no row " + data::EnumToString(type));
        return it->second;
    }
};

class FakeGridSettings final : public data::ISettlementGridSettingsDatabase {
  public:
    // Filled directly by the test, as there is no helper that supplies defaults here.
    std::map<data::EObjectType, data::GridSettingsVo> rows;
    const data::GridSettingsVo& Get(data::EObjectType type) const override {
        const auto it = rows.find(type);
        if (it == rows.end())
            throw std::out_of_range("GridSettingsVo for " + data::EnumToString(type) + " is not found");
        return it->second;
    }
};

/// One sprite per id, named by it.
class NamedSprites final : public IBuildingSpriteSource {
  public:
    SpriteRef BuildingSprite(const std::string& id) override {
        // The lookup inserts an empty entry for a new id, which the next lines fill once. Later
        // requests return the same sprite, so a test can compare sprites by identity as well as by
        // name.
        auto& sprite = made[id];
        if (!sprite)
            sprite = engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(1, 1), {0.5f, 0.5f},
                                                    1, id);
        return sprite;
    }
    // Shares the cache with building sprites: one id asked for both ways yields one sprite.
    SpriteRef TileSprite(const std::string& id) override { return BuildingSprite(id); }
    std::map<std::string, SpriteRef> made;
};

/// Hands out one tile link (counting its links) and records the cells and entities it redraws.
class RecordingTiles final : public IBuildingTileService {
  public:
    const std::vector<data::EObjectType>& BuildingTiles() const override { return tiles; }
    const std::vector<std::int64_t>& BuildingLayerMasks() const override { return masks; }
    void Initialize(std::int32_t, std::int32_t) override {}
    // Every entity receives the same link, so its counter is a total over all entities. The
    // pointers in created are not owned and hold only as long as the entities do.
    ecs::core::ILinkable& Create(ecs::generated::GameEntity& entity) override {
        created.push_back(&entity);
        return link;
    }
    std::int64_t GetBuildingLayerMask(core::Vector2Short) const override { return 0; }
    // The two overloads write to separate lists, which lets a test tell a redraw by entity from a
    // redraw by cell.
    void UpdateTileSprite(ecs::generated::GameEntity& entity) override { redrawnEntities.push_back(&entity); }
    void UpdateTileSprite(core::Vector2Short at) override { redrawn.push_back(at); }

    // Both lists start empty and are returned by reference, so what a test adds later shows in the
    // next read.
    std::vector<data::EObjectType> tiles;
    std::vector<std::int64_t> masks;
    std::vector<ecs::generated::GameEntity*> created, redrawnEntities;
    std::vector<core::Vector2Short> redrawn;
    // Counts calls of Link, not links currently held: Unlink leaves the number as it is.
    struct CountingLink final : ecs::core::ILinkable {
        void Link(engine::ecs::Entity&) override { ++links; }
        void Unlink() override {}
        int links = 0;
    } link;
};

}  // namespace terrarch::world::settlements::test
