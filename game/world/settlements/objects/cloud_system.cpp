// The cloud system.
#include "game/world/settlements/objects/cloud_system.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/pixel_sprites.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/map/views/world_effect_views.hpp"

namespace terrarch::world::settlements {

namespace {

// The drift of a run of places, on a cache line of its own: where the linker put the loop among the
// other code changed its time by half from one build to the next.
[[gnu::noinline, gnu::aligned(64)]] void DriftPlaces(float* x, std::size_t count, float step) {
    // A count of 0 does nothing, which Update relies on when the live slots do not wrap round the
    // ring.
    for (std::size_t i = 0; i < count; ++i)
        x[i] += step;
}

}  // namespace

CloudSystem::CloudSystem(const ecs::core::ITimeProvider& timeProvider, map::ICloudPool& cloudPool,
                         const data::ICloudDatabase& cloudDatabase, const data::IMapSettings& mapSetting,
                         const ecs::core::IRandomProvider& randomProvider, const core::PixelSpriteCatalogue& sprites)
    : _timeProvider(timeProvider),
      _cloudPool(cloudPool),
      _cloudDatabase(cloudDatabase),
      _mapSetting(mapSetting),
      _randomProvider(randomProvider) {
    // Spawn draws an index below the number of sprites, so an empty list would leave it nothing to
    // pick.
    if (cloudDatabase.CloudSprites().empty())
        throw std::invalid_argument("[CloudSystem] The cloud database lists no cloud sprite");
    for (const auto& id : cloudDatabase.CloudSprites()) {
        auto sprite = sprites.Find(id);
        // Checked once here, so Spawn can hand out any entry of _sprites without a null test.
        if (!sprite) throw std::invalid_argument(fmt::format("[CloudSystem] No sprite for the cloud {}", id));
        _sprites.push_back(std::move(sprite));
    }
    const float width = mapSetting.MapSetting().width;
    const float height = mapSetting.MapSetting().height;
    // A taller map gets a shorter interval: with coefficient 2000 and height 808 it is 2000 / (808
    // + 192) = 2 s.
    _spawnTime = cloudDatabase.NCoefficient() / (height + 2 * SAFE_DISTANCE);
    // Crossing time over spawn interval, rounded up. With width 808, speed 10 and an interval of 2
    // s: 1000 / 10 / 2 = 50 clouds.
    const double count = std::ceil(static_cast<double>(width + 2 * SAFE_DISTANCE) / cloudDatabase.CloudSpeed() / _spawnTime);
    // a count that is not finite and positive would fill the pool without end
    if (!(_spawnTime > 0.0f) || !(count >= 1.0 && count <= 1.0e6))
        throw std::invalid_argument(fmt::format("[CloudSystem] Cloud speed {} and coefficient {} give no cloud count",
                                                cloudDatabase.CloudSpeed(), cloudDatabase.NCoefficient()));
    // The check above caps the count at a million and also rejects NaN, since each comparison with
    // NaN is false, so this cast cannot overflow.
    _maxCloud = static_cast<std::int32_t>(count);
    _places = std::make_shared<map::Impls::CloudPlaces>();
    _places->x.resize(static_cast<std::size_t>(_maxCloud) + 1);
    _places->y.resize(static_cast<std::size_t>(_maxCloud) + 1);
}

void CloudSystem::Spawn(float x) {
    map::Impls::CloudView* cloud = _cloudPool.Spawn();
    const auto index = _randomProvider.Range(static_cast<std::int32_t>(_sprites.size()));
    cloud->SetSprite(_sprites[static_cast<std::size_t>(index)]);
    const float y = _randomProvider.Range(-SAFE_DISTANCE, _mapSetting.MapSetting().height + SAFE_DISTANCE);
    // Must come before the slot is computed, because Grow changes both the ring size and _oldest.
    if (_clouds.size() == _places->x.size()) Grow();
    // The first free slot after the live ones: with 5 slots, _oldest 3 and 4 clouds it is (3 + 4)
    // % 5 = 2.
    const std::size_t slot = (_oldest + _clouds.size()) % _places->x.size();
    _places->x[slot] = x;
    _places->y[slot] = y;
    cloud->Place(_places, slot);
    _clouds.push_back(cloud);
}

// Needs at least one live cloud: Update calls it just after a spawn, Reset only while some are
// left.
void CloudSystem::DespawnOldest() {
    map::Impls::CloudView* cloud = _clouds.front();
    cloud->Unplace();
    _cloudPool.Despawn(cloud);
    _clouds.pop_front();
    // From the last slot it wraps to 0, and an emptied ring starts again at slot 0.
    _oldest = _clouds.empty() ? 0 : (_oldest + 1) % _places->x.size();
}

void CloudSystem::Grow() {
    // the renderers keep the old arrays while they hold them; the live clouds move to the new ones
    auto places = std::make_shared<map::Impls::CloudPlaces>();
    const std::size_t size = _places->x.size();
    places->x.resize(2 * size);
    places->y.resize(2 * size);
    // Unwraps the ring: with 4 slots and _oldest 3, slots 3, 0, 1, 2 become 0, 1, 2, 3.
    for (std::size_t i = 0; i < _clouds.size(); ++i) {
        const std::size_t from = (_oldest + i) % size;
        places->x[i] = _places->x[from];
        places->y[i] = _places->y[from];
    }
    _places = std::move(places);
    _oldest = 0;
    // Update drifts only the arrays in _places, so a cloud left on the old ones would stop moving.
    for (std::size_t i = 0; i < _clouds.size(); ++i)
        _clouds[i]->Place(_places, i);
}

void CloudSystem::Initialize() {
    const float width = _mapSetting.MapSetting().width;
    const float right = width + SAFE_DISTANCE;
    // Spawning from right to left makes the rightmost cloud the oldest, so the first to be removed
    // is the one furthest ahead.
    for (std::int32_t i = 0; i < _maxCloud; ++i)
        Spawn(right + (-SAFE_DISTANCE - right) * static_cast<float>(i) / static_cast<float>(_maxCloud));
}

void CloudSystem::Update() {
    const float now = _timeProvider.Time();
    // _lastSpawnTime holds the moment the next cloud is due. One update spawns at most one cloud,
    // however long the frame was.
    if (now > _lastSpawnTime) {
        _lastSpawnTime = now + _spawnTime;
        Spawn(_xSpawnCoordinate);
        if (static_cast<std::int32_t>(_clouds.size()) > _maxCloud) DespawnOldest();
    }
    const float step = _cloudDatabase.CloudSpeed() * _timeProvider.DeltaTime();
    // the live slots: from the oldest to the end of the ring, then from its start
    float* x = _places->x.data();
    const std::size_t size = _places->x.size();
    const std::size_t count = _clouds.size();
    // With 5 slots, _oldest 3 and 4 clouds, end is 5: the first run moves slots 3 and 4, the
    // second 3 + 4 - 5 = 2 slots from the start.
    const std::size_t end = std::min(size, _oldest + count);
    DriftPlaces(x + _oldest, end - _oldest, step);
    DriftPlaces(x, _oldest + count - end, step);
}

void CloudSystem::Reset() {
    while (!_clouds.empty())
        DespawnOldest();
}

}  // namespace terrarch::world::settlements
