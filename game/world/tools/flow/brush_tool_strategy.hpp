// ABrushToolStrategy and AInterruptionToolStrategy: the bases of the tools that paint with the current
// brush. The base prices and charges each stroke, reports the changed tiles every half second of game time
// and pushes the stroke's events at its end; a concrete tool changes the covered tiles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/general_utils.hpp"
#include "game/core/vector2_short.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::data {
class Brush;
class IParticleToolSettingsDatabase;
class IToolsManaPriceDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class ITimeProvider;
}
namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::world::map {
class IMapMath;
}

namespace terrarch::world::tools {

class IBrushService;

/// What every brush tool is built with.
struct BrushToolServices {
    IBrushService& brushService;
    const map::IMapMath& mapMath;
    const data::IToolsManaPriceDatabase& toolsManaPriceDatabase;
    persistence::IBalanceState& balance;
    engine::di::SignalBus& signalBus;
    const ecs::core::ITimeProvider& timeProvider;
};

class ABrushToolStrategy : public IUseToolStrategy, public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    static constexpr float SPEND_MANA_INTERVAL = 1.0f;  // seconds of applications per charge
    static constexpr double kReportInterval = 0.5;      // seconds of game time between tile reports
    static constexpr const char* kNotEnoughManaWindow = "UnlockToolByMana";

    /// Starts the half-second report of changed tiles (on scaled game time: a paused game reports
    /// nothing); needs a running frame loop.
    void Initialize() override;
    void Dispose() override;

    /// Applies the tool under the current brush when the mana covers the brush size's price, and charges
    /// the price on the first application of a stroke and then once per second of applications. Without a
    /// chosen brush it does nothing (the first such use logs an error).
    void Use(engine::scene::Vector2 worldPoint) override;
    /// Ends the stroke: a stroke short of mana opens "UnlockToolByMana" on the local window layer; a stroke
    /// that applied the tool pushes UseToolEvent and UseBrushEvent; one that applied nothing pushes none.
    void Stop() override;

    /// The tiles changed since the last report.
    const core::Counter& ChangedTilesCounter() const { return _changedTilesCounter; }

  protected:
    explicit ABrushToolStrategy(const BrushToolServices& services);

    /// The covered tiles of the world point under the brush, then InternalModifyTiles when there are any.
    virtual void ApplyTool(engine::scene::Vector2 worldPoint, const data::Brush& brush);
    /// The tool's own change of the covered tiles (on the map, in row order; the list is valid only
    /// during the call); adds what it changed to `changedTilesCounter`.
    virtual void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize,
                                     const data::Brush& brush, const std::vector<core::Vector2Short>& tilePositions,
                                     core::Counter& changedTilesCounter) = 0;

    IBrushService& BrushService() const { return _brushService; }
    const ecs::core::ITimeProvider& TimeProvider() const { return _timeProvider; }

  private:
    /// The tool's price at the current brush size; a missing price is a configuration error, a size past
    /// the prices std::out_of_range.
    std::int32_t Price() const;
    void PushChangedTiles();

    IBrushService& _brushService;
    const map::IMapMath& _mapMath;
    core::Counter _changedTilesCounter;
    const data::IToolsManaPriceDatabase& _toolsManaPriceDatabase;
    persistence::IBalanceState& _balance;
    engine::di::SignalBus& _signalBus;
    const ecs::core::ITimeProvider& _timeProvider;
    engine::rx::Disposable _pushInteractedTilesDisposable;
    bool _notEnoughMana = false;
    bool _manaSpendAmount = false;  // mana was charged during the stroke
    bool _applied = false;          // the stroke applied the tool at least once
    bool _noBrushReported = false;  // a use without a brush was logged: later ones stay quiet
    float _accumulator = 1.0f;      // seconds of applications since the last charge
};

/// Applies the tool at most once per interruption interval: the first request of a stroke passes, then the
/// first at or after each interval. The gate (the brush service's ExceedTime) is shared by every
/// interrupted tool, and any of them reopens it at its Stop.
class AInterruptionToolStrategy : public ABrushToolStrategy {
  public:
    void Use(engine::scene::Vector2 worldPoint) override;
    void Stop() override;

  protected:
    AInterruptionToolStrategy(const BrushToolServices& services,
                              const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase);

    /// Seconds between applications, read from the tool's particle settings (again while not positive).
    virtual float Interruption();

    const data::IParticleToolSettingsDatabase& ParticleToolSettings() const { return _particleToolSettingsDatabase; }

  private:
    const data::IParticleToolSettingsDatabase& _particleToolSettingsDatabase;
    float _interruption = -1.0f;  // not read yet
};

}  // namespace terrarch::world::tools
