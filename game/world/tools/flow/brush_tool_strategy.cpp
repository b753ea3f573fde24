// ABrushToolStrategy and AInterruptionToolStrategy: pricing, charging, reporting and the stroke's events.
#include "game/world/tools/flow/brush_tool_strategy.hpp"

#include <utility>

#include "engine/app/log.hpp"
#include "engine/rx/frame_streams.hpp"
#include "game/core/list_pool.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/tools/contracts/brush_service.hpp"

namespace terrarch::world::tools {

using progression::GameEventService;
namespace Events = progression::Events;

// Runs a brush stroke as a series of Use calls closed by one Stop. Each Use checks the mana, lets
// the concrete tool change the covered tiles and charges at an interval measured by _accumulator.
// Flags gather what happened during the stroke, and Stop reads and clears them to choose between
// the window, analytics and progression events. Separately, the timer started by Initialize turns
// the changed tile counter into events. The interruption variant puts a time gate, held in the
// brush service, in front of the same Use.
ABrushToolStrategy::ABrushToolStrategy(const BrushToolServices& services)
    : _brushService(services.brushService),
      _mapMath(services.mapMath),
      _toolsManaPriceDatabase(services.toolsManaPriceDatabase),
      _balance(services.balance),
      _signalBus(services.signalBus),
      _timeProvider(services.timeProvider) {}

void ABrushToolStrategy::Initialize() {
    _accumulator = SPEND_MANA_INTERVAL;
    // The callback holds a raw this, so the subscription must not outlive the strategy; Dispose
    // ends it.
    _pushInteractedTilesDisposable =
        engine::rx::Interval(kReportInterval, engine::rx::TimeKind::Scaled).Subscribe([this](std::int64_t) {
            PushChangedTiles();
        });
}

void ABrushToolStrategy::Dispose() {
    _pushInteractedTilesDisposable.Dispose();
}

void ABrushToolStrategy::PushChangedTiles() {
    // A tick with no changes pushes no event.
    if (_changedTilesCounter.Value() == 0) return;
    const data::EToolType type = Type();
    const std::int32_t amount = _changedTilesCounter.Value();
    // Type and amount are captured by value, so the event does not depend on the counter that is
    // reset next.
    GameEventService::Push<Events::UseToolOnSquareEvent>(
        [type, amount](Events::UseToolOnSquareEvent& e) { e.Set(type, amount); });
    _changedTilesCounter.Reset();
}

// Read afresh on each use, so a brush size changed in mid-stroke changes the next check and
// charge.
std::int32_t ABrushToolStrategy::Price() const {
    return data::ManaPriceForBrushSize(_toolsManaPriceDatabase.GetToolManaPrice(Type()),
                                       _brushService.CurrentBrushSize().Value());
}

void ABrushToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const data::Brush* brush = _brushService.CurrentBrush();
    // until the brush panel chooses its default brush there is none: such a use does nothing
    if (brush == nullptr) {
        if (!std::exchange(_noBrushReported, true))
            engine::app::Log::Error("[ABrushToolStrategy] No brush chosen for: {}: the use is ignored",
                                    data::EnumToString(Type()));
        return;
    }
    const std::int32_t price = Price();
    // The balance must cover the full price on every use, not only on those that charge: with 50
    // mana and a price of 30, the first use leaves 20 and the next is refused.
    if (_balance.Mana().Value() < price) {
        _notEnoughMana = true;
        return;
    }
    // Applied before the charge: if the tool throws, no mana is taken and the stroke is not marked
    // as applied.
    ApplyTool(worldPoint, *brush);
    _applied = true;
    // The accumulator starts full, so the first use pays. With frames of 0.25 s it then reads
    // 0.25, 0.5, 0.75 and 1.0, and the fifth use pays again.
    if (_accumulator >= SPEND_MANA_INTERVAL) {
        _accumulator = 0.0f;
        _balance.Mana().Sub(price)();  // the change signal is raised at once
        _manaSpendAmount = true;
    }
    _accumulator += _timeProvider.DeltaTime();
}

void ABrushToolStrategy::ApplyTool(engine::scene::Vector2 worldPoint, const data::Brush& brush) {
    auto tilePositions = core::ListPool<core::Vector2Short>::Instance().Obtain();  // back to the pool on a throw
    _mapMath.GetTilePositions(worldPoint, brush, tilePositions.List());
    if (tilePositions->empty()) return;
    InternalModifyTiles({worldPoint.x, worldPoint.y, 0.0f}, _brushService.CurrentBrushSize().Value(), brush,
                        tilePositions.List(), _changedTilesCounter);
}

void ABrushToolStrategy::Stop() {
    // Filled again so that the next stroke pays on its first use, however short this one was.
    _accumulator = SPEND_MANA_INTERVAL;
    // Cleared ahead of the early return below, so this stroke cannot count as an application of
    // the next.
    const bool applied = std::exchange(_applied, false);
    // One report per stroke, however many charges it made.
    if (std::exchange(_manaSpendAmount, false)) {
        platform::AnalyticsEvents::ManaSpend(platform::EPlaceType::Tools, Type());
    }
    // The window takes the place of the progression events, also when the stroke was applied
    // before the mana ran short.
    if (std::exchange(_notEnoughMana, false)) {
        ui::framework::OpenWindow(_signalBus, kNotEnoughManaWindow, ui::framework::EWindowLayer::Local);
        return;
    }
    // A stop that follows no application (a deselected tool, a stroke wholly refused) is no use of the
    // tool: progression must not count it.
    if (!applied) return;
    const data::EToolType type = Type();
    GameEventService::Push<Events::UseToolEvent>([type](Events::UseToolEvent& e) { e.Set(type); });
    const std::string& brushName = _brushService.CurrentBrushName();
    const std::int32_t brushSize = _brushService.CurrentBrushSize().Value();
    GameEventService::Push<Events::UseBrushEvent>(
        [&brushName, brushSize](Events::UseBrushEvent& e) { e.Set(brushName, brushSize); });
}

AInterruptionToolStrategy::AInterruptionToolStrategy(
    const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase)
    : ABrushToolStrategy(services), _particleToolSettingsDatabase(particleToolSettingsDatabase) {}

float AInterruptionToolStrategy::Interruption() {
    // The value is read on first demand: Type() is pure virtual here, so this base's constructor
    // could not ask for it.
    if (_interruption > 0.0f) return _interruption;
    _interruption = _particleToolSettingsDatabase.GetInterruption(Type());
    return _interruption;
}

void AInterruptionToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const float now = TimeProvider().Time();
    // The comparison is strict: with an interval of 0.5, a use at 10.0 sets the gate to 10.5, a
    // request at 10.4 is dropped and one at 10.5 passes.
    if (BrushService().ExceedTime() > now) return;
    // The gate closes before the base runs, so a use refused for lack of mana takes up the
    // interval too.
    BrushService().ExceedTime(now + Interruption());
    ABrushToolStrategy::Use(worldPoint);
}

void AInterruptionToolStrategy::Stop() {
    BrushService().ExceedTime(0.0f);
    ABrushToolStrategy::Stop();
}

}  // namespace terrarch::world::tools
