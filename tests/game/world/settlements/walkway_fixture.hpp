// A 48 × 48 map of Plain, one settlement with an empty walkway list, and the walkway service on them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service_impl.hpp"
#include "game/world/settlements/grid/walkway.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::settlements::test {

using core::Vector2Short;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using ecs::generated::SettlementEntity;
using WalkwayList = std::vector<std::shared_ptr<Walkway>>;

/// Lines of one level written while it lives.
class LoggedLines {
  public:
    // The sink captures this object's address, so the object has to stay where it was created.
    // Messages of other levels are dropped, and matching ones are copied because the text arrives
    // only as a view.
    explicit LoggedLines(engine::app::LogLevel wanted)
        : sink_(engine::app::Log::AddSink(
              [this, wanted](engine::app::LogLevel level, std::string_view message) {
                  if (level == wanted) lines.emplace_back(message);
              })) {}
    std::vector<std::string> lines;

  private:
    // Declared after lines, so it is created last and destroyed first: the list exists for as long
    // as the sink can write to it.
    engine::app::Connection sink_;
};

class WalkwayFixture : public map::test::MapFixture, public ::testing::Test {
  protected:
    static constexpr std::int32_t Side = 48;

    WalkwayFixture() {
        Build(Side, Side);
        // The uid is 100000 + y × 48 + x, so the tile (2, 1) gets 100050. As x stays below 48, no
        // two tiles share a value.
        for (std::int32_t y = 0; y < Side; ++y) {
            for (std::int32_t x = 0; x < Side; ++x) {
                Tile(x, y).ReplaceTileType(data::ETileType::Plain);
                // every tile its own identity, as a generated map has
                Map().Uids().Set(Vector2Short(x, y), Uid(100000 + y * Side + x));
            }
        }
        // The service is built here and not in a member initializer, because its dependencies come
        // from the container and the map that Build sets up first.
        service.emplace(Get<ecs::core::IGameUtils>(), Get<map::IMapMath>(), Holder(),
                        Get<map::ITileLayersService>());
        settlement = &NewSettlement();
    }

    SettlementEntity& NewSettlement() {
        SettlementEntity& s = settlementUtils.Create();
        s.AddAge(ecs::core::AgeDate(0, 0, 0));
        // The list is empty but never null, so Walkways can dereference it straight away.
        s.AddWalkways(std::make_shared<WalkwayList>());
        return s;
    }
    /// A building of the settlement on that tile, finished unless a progress is given.
    GameEntity& Building(Vector2Short tile, std::int32_t progress = 0, SettlementEntity* owner = nullptr) {
        GameEntity& b = Get<ecs::core::IGameUtils>().CreateBuilding(data::EObjectType(200), tile);
        // Without an owner the building joins the settlement made in the constructor; tests with
        // several settlements pass their own.
        b.AddInSettlement((owner ? owner : settlement)->Uid().Value);
        b.AddProgress(progress);
        return b;
    }
    void Road(Vector2Short tile) { Holder().GetEntity(tile).ReplaceTileType(data::ETileType::Road); }
    Uid TileUid(Vector2Short tile) { return Holder().GetEntity(tile).Uid(); }
    // Returns the list itself, not a copy, so a test sees later changes and can also put walkways
    // in by hand.
    WalkwayList& Walkways(SettlementEntity* s = nullptr) { return *(s ? s : settlement)->Walkways().Value; }
    /// The cells x0 … x1 (either way) of a column or a row.
    static std::vector<Vector2Short> Line(Vector2Short from, Vector2Short to) {
        // Both ends are included, and equal ends give a single cell. From (5, 2) to (3, 2) the
        // step is (-1, 0) and the cells are x = 5, 4, 3.
        std::vector<Vector2Short> cells{from};
        const Vector2Short step((to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y));
        // The loop ends only on meeting the last cell exactly, so both ends must lie in one row or
        // one column. From (0, 0) to (2, 1) it would step past the target and not stop.
        for (Vector2Short c = from; c != to;) {
            c = c + step;
            cells.push_back(c);
        }
        return cells;
    }

    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    ecs::core::Impls::CollectorFactory<GameEntity> gameFactory{contexts.Game()};
    // Optional so that it can stay empty until the constructor has built the map.
    std::optional<Impls::SettlementWalkwayService> service;
    // Points to an entity created through settlementUtils; the fixture does not delete it.
    SettlementEntity* settlement = nullptr;
};

}  // namespace terrarch::world::settlements::test
