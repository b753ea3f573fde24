// IMap and Map: the owner of every per-tile datum of the world rectangle.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/app/assert.hpp"
#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/map/storage/map_components.hpp"
#include "game/world/map/storage/map_state.hpp"

namespace terrarch::world::map {

class MapEntity;
class ITileDatabaseProvider;

/// The containers are valid between an Initialize and the next Reset; no container tests positions.
class IMap {
  public:
    virtual ~IMap() = default;

    /// True when the map was built from a saved record.
    virtual bool IsLoaded() const = 0;
    /// (0, 0, width, height).
    virtual core::RectPoints RectPoints() const = 0;
    /// The same in floats, for the camera and the tools.
    virtual core::Rect Rect() const = 0;
    // The containers are read on every tile access, so they are plain reads of the pointers the map
    // publishes, not virtual calls.
    MapMandatoryComponents<ecs::core::Uid>& Uids() { return *Checked(containers_.uids); }
    MapTileTypeComponents& TileTypes() { return *Checked(containers_.tileTypes); }
    MapIndexedComponents<ecs::core::Uid>& PlacedOnTile() { return *Checked(containers_.placedOnTile); }
    MapComponents<std::int32_t>& Burnts() { return *Checked(containers_.burnts); }
    MapComponents<std::int32_t>& Fires() { return *Checked(containers_.fires); }
    /// Game times (seconds) until which tiles wait.
    MapComponents<float>& Timeouts() { return *Checked(containers_.timeouts); }
    /// The awake tiles, which the environment automata visit.
    MapFlagComponents& NotSleeps() { return *Checked(containers_.notSleeps); }
    IntComponents& SpriteIndexes() { return *Checked(containers_.spriteIndexes); }

    /// Builds every container empty at width x height for a new world; odd sides throw.
    virtual void Initialize(std::int32_t width, std::int32_t height) = 0;
    /// Adopts a saved record once it passes CheckMapState with the tile types' variants. A bad record is
    /// logged as an error and refused: the map keeps what it had, and the result is false.
    virtual bool Initialize(MapState state) = 0;
    /// Clears the frame's ChangeTile commands and the change sets of Burnts, Fires and Timeouts.
    virtual void ClearEventGroups() = 0;
    /// The tile that holds `uid`, or MapEntity::Empty.
    virtual MapEntity GetEntityWithUid(ecs::core::Uid uid) = 0;
    /// The map's part of a save: fresh copies of every container.
    virtual MapState GetState() const = 0;
    /// The same into `state`, whose storage is reused: a save's record is pooled.
    virtual void GetState(MapState& state) const = 0;

  protected:
    /// The containers an implementation owns, null outside Initialize ... Reset.
    struct Containers {
        MapMandatoryComponents<ecs::core::Uid>* uids = nullptr;
        MapTileTypeComponents* tileTypes = nullptr;
        MapIndexedComponents<ecs::core::Uid>* placedOnTile = nullptr;
        MapComponents<std::int32_t>* burnts = nullptr;
        MapComponents<std::int32_t>* fires = nullptr;
        MapComponents<float>* timeouts = nullptr;
        MapFlagComponents* notSleeps = nullptr;
        IntComponents* spriteIndexes = nullptr;
    };
    template <typename T>
    static T* Checked(T* container) {
        TERRARCH_ASSERT(container != nullptr, "[Map] The map is used before Initialize or after Reset");
        return container;
    }
    Containers containers_;
};

namespace Impls {

class Map final : public IMap, public ecs::core::IResetable {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, const ITileDatabaseProvider&>;
    using Contracts = engine::di::Contracts<IMap, ecs::core::IResetable>;

    /// `tiles` tells how many sprite variants a saved tile may name.
    Map(ecs::core::ICommandsBuffer& commandsBuffer, const ITileDatabaseProvider& tiles);
    ~Map() override;

    bool IsLoaded() const override { return isLoaded_; }
    core::RectPoints RectPoints() const override { return rectPoints_; }
    core::Rect Rect() const override { return rect_; }

    /// Throws std::invalid_argument "[Map] Map width:{1} and height:{2} must be divisible by two".
    void Initialize(std::int32_t width, std::int32_t height) override;
    bool Initialize(MapState state) override;
    void ClearEventGroups() override;
    MapEntity GetEntityWithUid(ecs::core::Uid uid) override;
    MapState GetState() const override;
    void GetState(MapState& state) const override;
    /// Drops every container (Rect and RectPoints keep their values) and the ChangeTile commands.
    void Reset() override;

  private:
    template <typename T>
    static T* Checked(const std::unique_ptr<T>& container) {
        return IMap::Checked(container.get());
    }
    /// Hands the containers now owned to the accessors.
    void Publish();
    void SetRects(std::int32_t width, std::int32_t height);

    ecs::core::ICommandsBuffer& commandsBuffer_;
    const ITileDatabaseProvider& tiles_;
    bool isLoaded_ = false;
    core::RectPoints rectPoints_;
    core::Rect rect_;
    std::unique_ptr<MapMandatoryComponents<ecs::core::Uid>> uids_;
    std::unique_ptr<MapTileTypeComponents> tileTypes_;
    std::unique_ptr<MapIndexedComponents<ecs::core::Uid>> placedOnTile_;
    std::unique_ptr<MapComponents<std::int32_t>> burnts_;
    std::unique_ptr<MapComponents<std::int32_t>> fires_;
    std::unique_ptr<MapComponents<float>> timeouts_;
    std::unique_ptr<MapFlagComponents> notSleeps_;
    std::unique_ptr<IntComponents> spriteIndexes_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
