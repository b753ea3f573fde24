// A game scene's capture and apply in miniature: fresh contexts and a map of their own, the accesses,
// property-access lists and record pools bound by the installer, and builders for the live entities a
// capture sees. Used by the capture tests and the capture benchmark.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/container.hpp"
#include "game/core/bits.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/system_registration.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/fields/linkable.hpp"
#include "game/persistence/records/object_levels.hpp"
#include "game/persistence/world/state_access.hpp"
#include "game/persistence/world/state_access_installer.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "tests/game/persistence/kept_garden_beds.hpp"

namespace terrarch::persistence::testing {

/// Four sprite variants for every tile type.
class FourVariants final : public world::map::ITileDatabaseProvider {
  public:
    static constexpr std::int32_t kVariants = 4;
    const world::map::SpriteRef& ShadowTile() const override { return none_; }
    const world::map::SpriteRef& GetTile(data::ETileType, std::int32_t) const override { return none_; }
    std::int32_t GetRandomTileIndex(data::ETileType) const override { return 0; }
    std::int32_t VariantCount(data::ETileType) const override { return kVariants; }

  private:
    world::map::SpriteRef none_;
};

/// Four levels for every object type.
class FourLevels final : public IObjectLevels {
  public:
    static constexpr std::int32_t kLevels = 4;
    std::int32_t LevelCount(data::EObjectType) const override { return kLevels; }
};

/// Stands for the view a linked object has; the capture only asks whether there is one.
class NoView final : public ecs::core::ILinkable {
  public:
    void Link(engine::ecs::Entity&) override {}
    void Unlink() override {}
};

/// A side × side map record of plain tiles whose ids run from `firstUid`, with a little of every layer.
inline world::map::MapState MapRecord(std::int16_t side, std::int32_t firstUid) {
    world::map::MapState map;
    map.Width = side;
    map.Height = side;
    const std::int32_t tiles = std::int32_t{side} * side;
    for (std::int32_t i = 0; i < tiles; ++i) {
        map.Uids.push_back(ecs::core::Uid(firstUid + i));
        map.TileTypes.push_back(static_cast<data::ETileType>(i % 5));
        map.SpriteIndexes.push_back(i % FourVariants::kVariants);
    }
    map.NotSleeps.assign(static_cast<std::size_t>(core::Bits::GetArrayLength(tiles)), 0);
    map.NotSleeps[0] = 0b1010;
    map.PlacedOnTile = {{ecs::core::Uid(firstUid + tiles)}, {{{1, 1}, {2, 1}}}};
    map.Burnts = {{3}, {{0, 1}}};
    map.Fires = {{7}, {{1, 0}}};
    map.Timeouts = {{12.5f}, {{side - 1, side - 1}}};
    return map;
}

class CaptureWorld {
  public:
    /// A map of side × side tiles with ids from `firstTileUid`; the identity sequence starts over, as it
    /// does when a game scene starts.
    explicit CaptureWorld(std::int16_t side = 8, std::int32_t firstTileUid = 1000) {
        ecs::core::CommandsPoolUtils::ClearAll();
        ecs::core::UidGenerator::Clear();
        ecs::core::BindContextFromInstance(container, contexts.Game());
        ecs::core::BindContextFromInstance(container, contexts.Settlement());
        ecs::core::BindContextFromInstance(container, contexts.Item());
        ecs::core::BindContextFromInstance(container, contexts.Effect());
        ecs::core::BindContextFromInstance(container, contexts.World());
        container.Bind<world::map::IMap>().FromInstance(static_cast<world::map::IMap&>(map));
        container.Bind<world::map::ITileDatabaseProvider>().FromInstance(
            static_cast<world::map::ITileDatabaseProvider&>(tiles));
        container.Bind<IObjectLevels>().FromInstance(static_cast<IObjectLevels&>(levels));
        container.Bind<world::settlements::IGardenBedSettlementService>().FromInstance(
            static_cast<world::settlements::IGardenBedSettlementService&>(beds));
        container.Install<StateAccessInstaller>();
        container.Start();
        if (side > 0) map.Initialize(MapRecord(side, firstTileUid));
    }
    ~CaptureWorld() { ecs::core::CommandsPoolUtils::ClearAll(); }

    IAccess<GameState>& Access() { return container.Resolve<IAccess<GameState>>(); }
    IGameStatePool& Pool() { return container.Resolve<IGameStatePool>(); }
    template <typename T>
    T& Resolve() {
        return container.Resolve<T>();
    }

    /// A record from the pool filled with this world.
    GameState* Capture() {
        GameState* state = Pool().Spawn();
        Access().WriteState(*state);
        return state;
    }

    ecs::generated::GameEntity& Unit(std::int32_t uid, data::EObjectType type = data::EObjectType::Human) {
        auto& e = LinkedObject(uid, type);
        e.IsUnit(true);
        return e;
    }
    ecs::generated::GameEntity& Plant(std::int32_t uid, data::EObjectType type = data::EObjectType::Tree) {
        auto& e = LinkedObject(uid, type);
        e.IsPlant(true);
        return e;
    }
    ecs::generated::GameEntity& Building(std::int32_t uid,
                                         data::EObjectType type = data::EObjectType::HumanHut) {
        auto& e = LinkedObject(uid, type);
        e.IsBuilding(true);
        return e;
    }
    ecs::generated::SettlementEntity& Settlement(std::int32_t uid) {
        auto& e = contexts.Settlement().CreateEntity();
        e.AddUid(ecs::core::Uid(uid));
        return e;
    }
    ecs::generated::ItemEntity& Item(std::int32_t uid, data::EItemType type, std::int32_t amount) {
        auto& e = contexts.Item().CreateEntity();
        e.AddUid(ecs::core::Uid(uid));
        e.AddItemType(type);
        e.AddAmount(amount);
        return e;
    }
    ecs::generated::EffectEntity& Effect(std::int32_t uid, data::EEffectType type) {
        auto& e = contexts.Effect().CreateEntity();
        e.AddUid(ecs::core::Uid(uid));
        e.AddEffectType(type);
        return e;
    }
    ecs::generated::WorldEntity& Info() {
        auto& e = contexts.World().CreateEntity();
        e.IsInfo(true);
        return e;
    }

    ecs::core::Contexts contexts;
    ecs::core::Impls::CommandsesBuffer commands;
    FourVariants tiles;
    FourLevels levels;
    KeptGardenBeds beds;
    world::map::Impls::Map map{commands, tiles};
    NoView view;
    engine::di::Container container;  // last: gone before what it refers to

  private:
    ecs::generated::GameEntity& LinkedObject(std::int32_t uid, data::EObjectType type) {
        auto& e = contexts.Game().CreateEntity();
        e.AddUid(ecs::core::Uid(uid));
        e.AddObjectType(type);
        e.AddLink(&view);
        return e;
    }
};

}  // namespace terrarch::persistence::testing
