// The meteorite and its pool.
#include "game/world/tools/disasters/meteorite_tool_strategy.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/rx/frame_streams.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/constant_values.hpp"
#include "game/core/spatial_extensions.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/tools/flow/one_shot_tool_payment.hpp"
#include "game/world/units/combat/damage_service.hpp"

namespace terrarch::world::tools {

using data::EToolType;
using map::Impls::MeteoriteView;
using progression::GameEventService;
namespace Events = progression::Events;

// --- the pool ---------------------------------------------------------------------------------------------

void MeteoriteMemoryPool::OnCreated(MeteoriteView*& item) {
    ADespawnablePool::OnCreated(item);
    // A new view waits at the hidden position until Use places it at the start of a flight.
    item->GetTransform().SetPosition(core::ConstantValues::HiddenPosition);
}

// Playback starts while the view is still at the hidden position; the caller is expected to place
// it right after Spawn, as Use does.
void MeteoriteMemoryPool::OnSpawned(MeteoriteView*& item) {
    item->Play();
    ADespawnablePool::OnSpawned(item);
}

void MeteoriteMemoryPool::OnDespawned(MeteoriteView*& item) {
    ADespawnablePool::OnDespawned(item);
    item->Stop();
    // Moved away so that a pooled view does not remain at the point of impact.
    item->GetTransform().SetPosition(core::ConstantValues::HiddenPosition);
}

// --- the tool ---------------------------------------------------------------------------------------------

MeteoriteToolStrategy::MeteoriteToolStrategy(
    const data::IMeteoriteDatabase& meteoriteDatabase, IMeteoriteMemoryPool& pool,
    map::IExplosionService& explosionService, units::IDamageService& damageService,
    const ecs::core::IRandomProvider& randomProvider, const map::ITileLayersService& tileLayersService,
    map::IMapService& mapService, map::IFireService& fireService, const data::IToolShakingDatabase& toolShakingDatabase,
    map::ICameraShakeService& cameraShakeService, IParticleEffectService& particleEffectService,
    const data::IToolsManaPriceDatabase& toolsManaPriceDatabase, persistence::IBalanceState& balanceState,
    engine::di::SignalBus& signalBus)
    : _meteoriteDatabase(meteoriteDatabase),
      _pool(pool),
      _explosionService(explosionService),
      _damageService(damageService),
      _randomProvider(randomProvider),
      _tileLayersService(tileLayersService),
      _mapService(mapService),
      _fireService(fireService),
      _toolShakingDatabase(toolShakingDatabase),
      _cameraShakeService(cameraShakeService),
      _particleEffectService(particleEffectService),
      _toolsManaPriceDatabase(toolsManaPriceDatabase),
      _balanceState(balanceState),
      _signalBus(signalBus) {}

// Has to run before the first impact, because AfterExplosion reads the shake settings loaded here.
void MeteoriteToolStrategy::Initialize() {
    _shakingSettings = _toolShakingDatabase.GetToolShaking(EToolType::Meteorite);
    // Changed tiles are gathered and reported at intervals, so a crater does not push one event
    // per tile. The callback holds this, so the subscription must be disposed before the tool goes
    // away.
    _pushInteractedTilesDisposable =
        engine::rx::Interval(kReportInterval, engine::rx::TimeKind::Scaled).Subscribe([this](std::int64_t) {
            PushChangedTiles();
        });
}

void MeteoriteToolStrategy::Dispose() {
    _pushInteractedTilesDisposable.Dispose();
}

void MeteoriteToolStrategy::PushChangedTiles() {
    // An interval without changes pushes no event.
    if (_changedTilesCounter.Value() == 0) return;
    // Copied into a local for the event, then the counter restarts from zero: craters of 9 and 5
    // tiles within one interval give a single event with 14.
    const std::int32_t amount = _changedTilesCounter.Value();
    GameEventService::Push<Events::UseToolOnSquareEvent>(
        [amount](Events::UseToolOnSquareEvent& e) { e.Set(EToolType::Meteorite, amount); });
    _changedTilesCounter.Reset();
}

// Starts a flight and returns at once. The rest follows by callbacks: the tween's end calls
// Impact, which requests the explosion, and the explosion calls AfterExplosion. Several flights
// may be under way together.
void MeteoriteToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const std::int32_t price = OneShotPrice(_toolsManaPriceDatabase, EToolType::Meteorite);
    if (!CanPayOrOpenWindow(_balanceState, _signalBus, price)) return;
    MeteoriteView* view = _pool.Spawn();
    const float height = _meteoriteDatabase.Height();
    // The angle is in radians and shifts the start sideways by its sine times the height. With
    // height 10 and angle 0.5 the meteorite starts about 4.8 to the right of the target and 10
    // above it.
    view->GetTransform().SetPosition(
        {worldPoint.x + std::sin(_meteoriteDatabase.MeteoriteAngle()) * height, worldPoint.y + height, 0.0f});
    // Callbacks carry this id and not an iterator or the view: the vector changes as flights end,
    // and a pooled view may already serve another flight.
    const std::uint64_t id = _nextFlightId++;
    engine::tween::Tween tween =
        engine::tween::Move(view->GetTransform(), {worldPoint.x, worldPoint.y, 0.0f}, _meteoriteDatabase.Time());
    tween.SetEase(engine::tween::Ease::Linear).OnComplete([this, id, worldPoint] { Impact(id, worldPoint); });
    // The tween is kept with the view so that Reset can stop a flight halfway.
    _flights.push_back({id, view, tween});
    core::AudioEngine::World().Play("MeteoriteFly", {worldPoint.x, worldPoint.y, 0.0f});
    ChargeOneShot(_balanceState, EToolType::Meteorite, price);
    _charged = true;
}

void MeteoriteToolStrategy::Stop() {
    // Reading and clearing together means that several paid taps before one Stop are reported as
    // one use.
    if (!std::exchange(_charged, false)) return;
    PushUseToolEvent(EToolType::Meteorite);
}

// Returns end() once the flight has been removed, which the callbacks take as a sign to do
// nothing.
std::vector<MeteoriteToolStrategy::Flight>::iterator MeteoriteToolStrategy::Find(std::uint64_t id) {
    return std::find_if(_flights.begin(), _flights.end(), [id](const Flight& f) { return f.id == id; });
}

// Only queues the explosion. The flight stays in the list and its view stays in place until
// AfterExplosion, so Reset can still clean up in between.
void MeteoriteToolStrategy::Impact(std::uint64_t id, engine::scene::Vector2 worldPoint) {
    if (Find(id) == _flights.end()) return;
    map::ExplosionData data;
    // The crater is centred on a whole tile, while the sound and the particle effect use the exact
    // touch point.
    data.Position = core::VectorExtensions::RoundVector2Short(worldPoint);
    data.Radius = _meteoriteDatabase.ExplosionRadius();
    // The processors capture this and are called by the explosion service, so the tool must live
    // until its requests are done.
    data.TileProcessor = [this](const map::MapEntity& tile, float power) { return ExplodeTile(tile, power); };
    data.ObjectProcessor = [this](ecs::generated::GameEntity& object, float) { ExplodeObject(object); };
    data.OnExplosion = [this, id, worldPoint] { AfterExplosion(id, worldPoint); };
    _explosionService.AddRequest(std::move(data));
}

void MeteoriteToolStrategy::AfterExplosion(std::uint64_t id, engine::scene::Vector2 worldPoint) {
    const auto flight = Find(id);
    // Looked up again because Reset may have run since the request; the view is then already back
    // in the pool and must not be despawned twice.
    if (flight == _flights.end()) return;
    // Copied out first, because erasing the flight invalidates the iterator.
    MeteoriteView* view = flight->view;
    _flights.erase(flight);
    core::AudioEngine::World().Play("MeteoriteExplosion", {worldPoint.x, worldPoint.y, 0.0f});
    _pool.Despawn(view);
    _particleEffectService.Play(data::EParticleEffectType::MeteoriteExplosion, worldPoint);
    _cameraShakeService.Shake(_shakingSettings.amplitude, _shakingSettings.duration, _shakingSettings.vibration);
}

void MeteoriteToolStrategy::Reset() {
    // Left running, a meteorite of the old world would crater the new one.
    std::vector<Flight> flights = std::exchange(_flights, {});
    // The member list was emptied before this loop, so a late callback finds no flight. Each tween
    // is killed before its view is despawned, or it would go on moving a pooled view.
    for (Flight& flight : flights) {
        flight.tween.Kill();
        _pool.Despawn(flight.view);
    }
}

// Returns whether the tile's level changed. One random draw serves all the thresholds and the
// scorch, so a high draw makes the whole result stronger.
bool MeteoriteToolStrategy::ExplodeTile(const map::MapEntity& tile, float power) {
    const float v = _randomProvider.Value();
    // Too weak for a crater: power 0.2 with a draw of 0.3 gives 0.41 and stops here, and since
    // 0.35 is below 0.4 the tile burns. Power 0.5 with a draw of 0.2 gives 0.64, also no crater,
    // but 0.6 is too much for the fire. From power 0.7 upwards a draw of zero or more always digs.
    if (power + 0.7f * v < 0.7f) {
        if (power + 0.5f * v < 0.4f) _fireService.Burn(tile);
        return false;
    }
    const data::ETileType type = tile.TileType();
    // Grass and snow layers start at a depth of 2, other types at 1.
    std::int32_t depth = _tileLayersService.IsGrassLayer(type) || _tileLayersService.IsSnowLayer(type) ? 2 : 1;
    // Strong hits dig one level more: power 1.0 with a draw of 0.5 gives 1.4, so grass sinks by 3
    // and bare ground by 2.
    if (power + 0.8f * v > 1.2f) ++depth;
    const bool changed = _mapService.ChangeTileLevel(tile, -depth, ecs::core::EReasonType::World, EToolType::Down);
    if (changed) _changedTilesCounter.Increase();
    const std::int32_t burnt = tile.HasBurnt() ? tile.Burnt() : 0;
    // Power 1.0 with a draw of 0.5 gives 15 + 30 + 20 = 65. The larger value wins below, so a tile
    // already burnt to 80 keeps its 80, and the mark is written even if the level did not change.
    const auto scorch = static_cast<std::int32_t>(std::floor(30.0f * v + 30.0f * power + 20.0f));
    tile.ReplaceBurnt(std::max(burnt, scorch));
    return changed;
}

// Deals a full-health blow and reports a destroyed object only when the damage was accepted and
// the health is then exactly zero. An object that withstands the blow, or has no health value,
// pushes no event.
void MeteoriteToolStrategy::ExplodeObject(ecs::generated::GameEntity& object) {
    if (!object.HasMaxHealth()) return;
    if (!_damageService.Damage(&object, object.MaxHealth().Value)) return;
    if (!object.HasHealth() || object.Health().Value != 0) return;
    // Objects without a type or race are still reported, with None in that place.
    const data::EObjectType objectType = object.HasObjectType() ? object.ObjectType().Value : data::EObjectType::None;
    const data::ERaceType race = object.HasRace() ? object.Race().Value : data::ERaceType::None;
    GameEventService::Push<Events::ObjectDestroyedByToolEvent>(
        [objectType, race](Events::ObjectDestroyedByToolEvent& e) { e.Set(objectType, race, EToolType::Meteorite); });
}

}  // namespace terrarch::world::tools
