// The cloud system.
#include "game/world/settlements/objects/cloud_system.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/matrix.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"

namespace terrarch::world::settlements {

CloudSystem::CloudSystem(const ecs::core::ITimeProvider& timeProvider, map::ICloudPool& cloudPool,
                         const data::ICloudDatabase& cloudDatabase, const data::IMapSettings& mapSetting,
                         const ecs::core::IRandomProvider& randomProvider, const core::PixelSpriteCatalogue& sprites)
    : _timeProvider(timeProvider),
      _cloudPool(cloudPool),
      _cloudDatabase(cloudDatabase),
      _mapSetting(mapSetting),
      _randomProvider(randomProvider) {
    if (cloudDatabase.CloudSprites().empty())
        throw std::invalid_argument("[CloudSystem] The cloud database lists no cloud sprite");
    for (const auto& id : cloudDatabase.CloudSprites()) {
        auto sprite = sprites.Find(id);
        if (!sprite) throw std::invalid_argument(fmt::format("[CloudSystem] No sprite for the cloud {}", id));
        _sprites.push_back(std::move(sprite));
    }
    const float width = mapSetting.MapSetting().width;
    const float height = mapSetting.MapSetting().height;
    _spawnTime = cloudDatabase.NCoefficient() / (height + 2 * SAFE_DISTANCE);
    const double count = std::ceil(static_cast<double>(width + 2 * SAFE_DISTANCE) / cloudDatabase.CloudSpeed() / _spawnTime);
    // a count that is not finite and positive would fill the pool without end
    if (!(_spawnTime > 0.0f) || !(count >= 1.0 && count <= 1.0e6))
        throw std::invalid_argument(fmt::format("[CloudSystem] Cloud speed {} and coefficient {} give no cloud count",
                                                cloudDatabase.CloudSpeed(), cloudDatabase.NCoefficient()));
    _maxCloud = static_cast<std::int32_t>(count);
}

void CloudSystem::Spawn(float x) {
    map::Impls::CloudView* cloud = _cloudPool.Spawn();
    const auto index = _randomProvider.Range(static_cast<std::int32_t>(_sprites.size()));
    cloud->SetSprite(_sprites[static_cast<std::size_t>(index)]);
    const float y = _randomProvider.Range(-SAFE_DISTANCE, _mapSetting.MapSetting().height + SAFE_DISTANCE);
    engine::scene::Transform& transform = cloud->GetTransform();
    transform.SetPosition({x, y, 0.0f});
    _clouds.push_back(cloud);
    _placements.push_back({&transform, transform.ChildCount() > 0 ? &transform.GetChild(0) : nullptr});
}

void CloudSystem::DespawnOldest() {
    _cloudPool.Despawn(_clouds.front());
    _clouds.pop_front();
    _placements.pop_front();
}

void CloudSystem::Initialize() {
    const float width = _mapSetting.MapSetting().width;
    const float right = width + SAFE_DISTANCE;
    for (std::int32_t i = 0; i < _maxCloud; ++i)
        Spawn(right + (-SAFE_DISTANCE - right) * static_cast<float>(i) / static_cast<float>(_maxCloud));
}

void CloudSystem::Update() {
    const float now = _timeProvider.Time();
    if (now > _lastSpawnTime) {
        _lastSpawnTime = now + _spawnTime;
        Spawn(_xSpawnCoordinate);
        if (static_cast<std::int32_t>(_clouds.size()) > _maxCloud) DespawnOldest();
    }
    const float step = _cloudDatabase.CloudSpeed() * _timeProvider.DeltaTime();
    // Position and SetPosition would work out the parent's matrix and its inverse again for every cloud;
    // the clouds share their parent, which stays put while they move, so the same matrices serve them all
    // (the same arithmetic, so the same positions).
    const engine::scene::Transform* parent = nullptr;
    engine::scene::Matrix4x4 toWorld;
    engine::scene::Matrix4x4 toLocal;
    // The clouds' scene objects lie scattered in memory and each move is a chain of dependent reads (the
    // transform, its children, theirs, and the renderers each one tells): the loop asks for those of the
    // clouds a few ahead, so that their reads overlap instead of waiting one after another.
    constexpr std::ptrdiff_t kAhead = 8;
    const auto count = static_cast<std::ptrdiff_t>(_placements.size());
    auto far = _placements.cbegin() + std::min(count, 2 * kAhead);
    auto near = _placements.cbegin() + std::min(count, kAhead);
    for (const Placement& placement : _placements) {
        if (far != _placements.cend()) {
            far->transform->PrefetchPlacement();
            if (far->firstChild) far->firstChild->PrefetchPlacement();
            ++far;
        }
        if (near != _placements.cend()) {
            near->transform->PrefetchChildren();
            near->transform->PrefetchWatchers();
            if (near->firstChild) near->firstChild->PrefetchWatchers();
            ++near;
        }
        engine::scene::Transform& transform = *placement.transform;
        const engine::scene::Transform* own = transform.Parent();
        if (own == nullptr) {
            const auto p = transform.LocalPosition();
            transform.SetLocalPosition({p.x + step, p.y, p.z});
            continue;
        }
        if (own != parent) {
            parent = own;
            toWorld = own->LocalToWorldMatrix();
            toLocal = toWorld.Inverse();
        }
        const auto p = toWorld.MultiplyPoint(transform.LocalPosition());
        transform.SetLocalPosition(toLocal.MultiplyPoint({p.x + step, p.y, p.z}));
    }
}

void CloudSystem::Reset() {
    while (!_clouds.empty())
        DespawnOldest();
}

}  // namespace terrarch::world::settlements
