// How a unit moves through what the player's world can hold: a human finds its way around wooden walls on
// forest ground, and walks along wooden piers over shallow water. Declared here so that a harness test
// can run a case of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/vector2_short.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/waits.hpp"

namespace terrarch::world::units {
class IAction;
}
namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::scenarios::units {

using harness::Routine;

/// Sends the one human of the world to `endPoint` above every other work of its brain, and watches it.
class AMovingLayersTest : public harness::AGameTest {
  protected:
    /// The Unit tab, the Human tool, one tap on `start`; waits (2 s) for the one human and sends it off.
    Routine SpawnHumanWalkingTo(core::Vector2Short start, core::Vector2Short endPoint, bool raiseSpeed);
    /// Success expected: waits (`timeout` s of real time) until the human stands, not swimming, on the end
    /// point. Failure expected: watches every frame for `timeout` s and fails with "Unit reached end
    /// point" as soon as it does; the time running out is the pass.
    Routine AssertReachedEndPoint(core::Vector2Short endPoint, float timeout, bool successResult);
    /// The human sent off, nullptr before.
    ecs::generated::GameEntity* Human() const { return _human; }

  private:
    std::unique_ptr<world::units::IAction> _moveToEndPoint;  // the brain keeps only a reference
    ecs::generated::GameEntity* _human = nullptr;
};

class UnitAvoidWallTest : public AMovingLayersTest {
  public:
    struct ValueSource {
        std::string Name;
        std::vector<std::vector<core::Vector2Short>> Walls;
        core::Vector2Short StartPoint;
        core::Vector2Short EndPoint;
        float Timeout = 0;
        bool SuccessResult = false;
        std::string ToString() const { return Name; }
    };

    /// Built anew on every read.
    static std::vector<ValueSource> ValueSources();

    Routine UnitAvoidWall(ValueSource source);
    /// A wooden wall, completed, on every tile of every wall in order; refused tiles are skipped.
    static void CreateWall(const std::vector<std::vector<core::Vector2Short>>& walls);

  protected:
    void SubstituteResources() override;
};

class UnitWalkByBridgeTest final : public AMovingLayersTest {
  public:
    struct ValueSource {
        std::string Name;
        std::vector<core::Vector2Short> BridgePoints;  // the first is the start, the last the end point
        float Timeout = 0;
        bool SuccessResult = false;
        std::string ToString() const { return Name; }
    };

    static const std::vector<ValueSource>& ValueSources();

    Routine UnitWalkByBridge(ValueSource source);
    /// A wooden pier, completed, on every tile in order; refused tiles are skipped.
    static void CreateBridge(const std::vector<core::Vector2Short>& bridgePoints);

  protected:
    void SubstituteResources() override;
};

}  // namespace terrarch::scenarios::units
