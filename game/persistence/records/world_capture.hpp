// What the world save needs of the capture: the two directions between the live world and a whole-world
// record, the pool those records come from, and the check a record passes before anything of it is applied.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/di/inject.hpp"
#include "game/core/memory_pool.hpp"
#include "game/persistence/records/game_state_check.hpp"
#include "game/persistence/records/object_levels.hpp"

namespace terrarch::world::map {
class ITileDatabaseProvider;
}

namespace terrarch::persistence {

class GameState;

/// The two directions for one record.
template <typename TState>
class IAccess {
  public:
    virtual ~IAccess() = default;
    /// Applies the record to the world. For a whole world: into empty contexts, after the record passed
    /// CheckGameState (a refused record throws std::invalid_argument and changes nothing).
    virtual void ReadState(TState& state) = 0;
    /// Captures the world into the record; a whole-world record must come fresh from its pool.
    virtual void WriteState(TState& state) = 0;
};

/// Whole-world records: a spawned one has a new map record, a pooled world record and empty lists; a
/// despawned one gives every record back to its pool. Main thread only.
using IGameStatePool = core::IPool<GameState*>;

/// What is wrong with a record read from a file, or nothing: the parts are there, the map record passes
/// the map's check (`tileVariantCounts`: the sprite variants of each tile type, by its value), enumerations
/// hold declared members, object types are of the record's kind and levels within the type's `levels`,
/// entity identities are non-empty and distinct, positions are finite and on the map, and so are the
/// settlements' centres and walkway cells. Nothing of a refused record may be applied.
std::optional<std::string> CheckGameState(const GameState& state,
                                          std::span<const std::int32_t> tileVariantCounts,
                                          const IObjectLevels& levels);

/// CheckGameState with the variants of the scene's tile database and the levels of its tables.
class GameStateCheck final : public IGameStateCheck {
  public:
    using Inject = engine::di::Inject<const world::map::ITileDatabaseProvider&, const IObjectLevels&>;
    using Contracts = engine::di::Contracts<IGameStateCheck>;

    GameStateCheck(const world::map::ITileDatabaseProvider& tiles, const IObjectLevels& levels)
        : tiles_(tiles), levels_(levels) {}

    std::optional<std::string> Check(const GameState& state) const override;

  private:
    const world::map::ITileDatabaseProvider& tiles_;
    const IObjectLevels& levels_;
};

}  // namespace terrarch::persistence
