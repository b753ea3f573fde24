// Drops, lava lumps and straight moves.
#include "game/world/tools/particles/drop_particle_strategies.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/transform.hpp"
#include "game/core/tile_math.hpp"
#include "game/data/enum_traits.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/units/combat/projectile_damage.hpp"

namespace terrarch::world::tools {

using engine::scene::Vector2;

// Runs three kinds of timed particles and signals their arrival. A drop is queued by Play, emitted
// by the next Update from a start point worked back from its target, and completed by the first
// Update that reaches its landing time. A ballistic lump picks its tile and flight time at once
// and leaves the timing to the lifetime service, whose signal is also given to the damage.
// Straight moves advance a step per Update until they arrive. Initialize has to run before drops
// or lumps are played, because it loads their settings.
ADropParticleStrategySystem::ADropParticleStrategySystem(
    const std::vector<IParticlePool*>& pools, data::EParticleEffectType type, const char* strategyName,
    const ecs::core::ITimeProvider& timeProvider, const data::IDropParticleSettingsDatabase& dropParticleSettings,
    const ecs::core::IRandomProvider& randomProvider)
    : AUseSingleParticleStrategy(pools, type, strategyName, "DropParticleView"),
      _strategyName(strategyName),
      _timeProvider(timeProvider),
      _dropParticleSettings(dropParticleSettings),
      _randomProvider(randomProvider) {}

// One static vector, created on first use, serves all drop strategies. It has no lock, so they
// have to run on the same thread.
std::vector<std::unique_ptr<ADropParticleStrategySystem::ParticleLife>>& ADropParticleStrategySystem::ParticleLifePool() {
    static std::vector<std::unique_ptr<ParticleLife>> pool;
    return pool;
}

// A reused record still carries its old position and time; Play overwrites the first and Update
// the second before either is read.
ADropParticleStrategySystem::ParticleLife* ADropParticleStrategySystem::TakeRecord() {
    auto& pool = ParticleLifePool();
    if (pool.empty()) return new ParticleLife();  // owned by the pool once given back
    // Ownership is released before the slot is removed; pop_back on its own would delete the
    // record.
    ParticleLife* record = pool.back().release();
    pool.pop_back();
    return record;
}

void ADropParticleStrategySystem::GiveBack(ParticleLife* record) {
    // Subscribers of the finished drop must go now, or they would fire again for the next drop
    // that takes this record.
    record->OnComplete.Clear();
    ParticleLifePool().emplace_back(record);
}

void ADropParticleStrategySystem::Initialize() {
    const std::optional<data::DropParticleSettings> settings = _dropParticleSettings.GetSettings(ParticleType());
    if (!settings) {
        throw std::runtime_error(fmt::format("[{}] No drop particle settings for: {}", _strategyName,
                                             data::EnumToString(ParticleType())));
    }
    DropParticleView& view = ParticleView();
    view.MinLifeTime = settings->minLifetime;
    view.MaxLifeTime = settings->maxLifetime;
    view.Speed(settings->speed);
}

core::ICompletable& ADropParticleStrategySystem::Play(Vector2 position) {
    ParticleLife* record = TakeRecord();
    record->EndPosition = position;
    _waitInstantiate.push_back(record);
    // The reference points into a pooled record, so after completion or Reset it may already
    // belong to another drop and should not be kept.
    return record->OnComplete;
}

void ADropParticleStrategySystem::Update() {
    const float time = _timeProvider.Time();
    DropParticleView& view = ParticleView();
    for (ParticleLife* record : _waitInstantiate) {
        const float lifeTime = _randomProvider.Range(view.MinLifeTime, view.MaxLifeTime);
        record->CompleteTime = time + lifeTime;
        // Works back from the landing point so that the drop arrives there when its time is up.
        // With a landing y of 10, a speed of -5 and a lifetime of 2, it starts at y = 10 - (-5 *
        // 2) = 20.
        _tempV2 = {record->EndPosition.x, record->EndPosition.y - view.Speed() * lifeTime};
        view.Play(lifeTime, _tempV2);
    }
    // Fresh drops join before the landing check, so one with a lifetime of 0 completes in this
    // same update. The queue is emptied before any subscriber runs, so a drop queued by a landing
    // stays for the next update.
    _processed.insert(_processed.end(), _waitInstantiate.begin(), _waitInstantiate.end());
    _waitInstantiate.clear();
    for (std::size_t i = 0; i < _processed.size();) {
        ParticleLife* record = _processed[i];
        if (time < record->CompleteTime) {
            ++i;
            continue;
        }
        // Fills the gap with the last record and leaves i where it is, so the moved record is
        // checked next: when A lands in [A, B, C], the list becomes [C, B] and C is looked at. The
        // record is also off the list before its subscribers run, so a Reset from one of them
        // cannot give it back twice.
        _processed[i] = _processed.back();
        _processed.pop_back();
        // back in the pool only after its subscribers ran: a landing may queue a new drop
        record->OnComplete.Invoke();
        GiveBack(record);
    }
}

// The lists hold raw pointers, so the records have to be returned here; unlike Reset, this does
// not touch the view.
ADropParticleStrategySystem::~ADropParticleStrategySystem() {
    DropRecords();
}

void ADropParticleStrategySystem::Reset() {
    ParticleView().Clear();
    DropRecords();
}

void ADropParticleStrategySystem::DropRecords() {
    for (ParticleLife* record : _waitInstantiate)
        GiveBack(record);
    for (ParticleLife* record : _processed)
        GiveBack(record);
    // Without clearing, a later call would put the same records into the pool again, and two
    // owners would delete one object.
    _waitInstantiate.clear();
    _processed.clear();
}

ABallisticParticleStrategySystem::ABallisticParticleStrategySystem(
    const std::vector<IParticlePool*>& pools, data::EParticleEffectType type, const char* strategyName,
    const data::IBallisticParticleSettingsDatabase& ballisticDatabase, const ecs::core::IRandomProvider& randomProvider,
    settlements::ILifeTimeService& lifeTimeService, units::IProjectileDamageApplyService& projectileDamageApplyService)
    : AUseSingleParticleStrategy(pools, type, strategyName, "BallisticParticleView"),
      _ballisticParticleSettingsDatabase(ballisticDatabase),
      _randomProvider(randomProvider),
      _lifeTimeService(lifeTimeService),
      _projectileDamageApplyService(projectileDamageApplyService) {}

void ABallisticParticleStrategySystem::Initialize() {
    // Kept as a copy, so Play needs no lookup for each lump.
    _settings = _ballisticParticleSettingsDatabase.GetSettings(ParticleType());
}

core::ICompletable& ABallisticParticleStrategySystem::Play(Vector2 position) {
    const Vector2 inCircle = _randomProvider.GetVector2();
    // The random vector is scaled by the radius: from (10, 10) with a radius of 3, a draw of (0.5,
    // -0.3) aims at (11.5, 9.1).
    const Vector2 aim{position.x + inCircle.x * _settings.radius, position.y + inCircle.y * _settings.radius};
    const float lifeTime = _randomProvider.Range(_settings.minLifetime, _settings.maxLifetime);
    // Halves go to the even neighbour, so 11.5 and 12.5 both become 12. The flight and the damage
    // share this rounded tile, which keeps the visible landing and the hit together.
    const core::Vector2Short tile{core::tile_math::RoundToShort(aim.x, core::MidpointRounding::ToEven),
                                  core::tile_math::RoundToShort(aim.y, core::MidpointRounding::ToEven)};
    // no flight, no lump: the velocity is the distance over the flight time
    if (lifeTime > 0.0f) ParticleView().Play(lifeTime, position, Vector2{float(tile.x), float(tile.y)});
    core::ICompletable& landing = _lifeTimeService.Create(lifeTime);
    // The damage object is destroyed when Play returns, so Apply must not hold on to it; what
    // lives on is the landing signal.
    const std::unique_ptr<units::IProjectileDamage> damage = CreateDamage(landing, tile);
    _projectileDamageApplyService.Apply(*damage);
    return landing;
}

LavaBallisticParticleStrategySystem::LavaBallisticParticleStrategySystem(
    std::vector<IParticlePool*> pools, const data::IBallisticParticleSettingsDatabase& ballisticDatabase,
    const ecs::core::IRandomProvider& randomProvider, settlements::ILifeTimeService& lifeTimeService,
    units::IProjectileDamageApplyService& projectileDamageApplyService)
    : ABallisticParticleStrategySystem(pools, data::EParticleEffectType::BallisticLava,
                                       "LavaBallisticParticleStrategySystem", ballisticDatabase, randomProvider,
                                       lifeTimeService, projectileDamageApplyService) {}

// The only step in which lava differs from the shared throw.
std::unique_ptr<units::IProjectileDamage> LavaBallisticParticleStrategySystem::CreateDamage(
    core::ICompletable& completable, core::Vector2Short tilePosition) {
    return std::make_unique<units::LavaProjectileDamage>(completable, tilePosition);
}

// The view is stored as a pointer and a move cannot be withdrawn, so the view has to exist until
// it arrives.
void SimpleMoveParticleSystem::Add(AParticleView& view, Vector2 endPoint, float speed,
                                   std::function<void()> onComplete) {
    std::unique_ptr<ParticleProcess> process;
    if (_pool.empty()) {
        process = std::make_unique<ParticleProcess>();
    } else {
        process = std::move(_pool.back());
        _pool.pop_back();
    }
    process->View = &view;
    process->EndPoint = endPoint;
    process->Speed = speed;
    process->OnComplete = std::move(onComplete);
    _processes1.push_back(std::move(process));
}

void SimpleMoveParticleSystem::Update() {
    std::vector<std::unique_ptr<ParticleProcess>> moves;
    std::swap(moves, _processes1);  // a completion may add a move: it waits for the next update
    const std::size_t n = moves.size();
    const float deltaTime = _timeProvider.DeltaTime();
    // -1 marks a move that is still under way; any other value means it arrived in this update.
    _completedIndexArray.assign(n, -1);
    // the moves are cheap and touch scene transforms: one plain pass on the main thread
    for (std::size_t i = 0; i < n; ++i) {
        ParticleProcess& move = *moves[i];
        engine::scene::Transform& transform = move.View->GetTransform();
        const engine::scene::Vector3 p = transform.Position();
        const float dx = move.EndPoint.x - p.x;
        const float dy = move.EndPoint.y - p.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const float step = move.Speed * deltaTime;
        // Snapping to the end point once the step covers the remaining distance prevents
        // overshooting. The second test lets a view that is practically there arrive even with a
        // step of 0, and keeps a zero length out of the division below.
        if (length <= step || length < 0.0001f) {
            transform.SetPosition({move.EndPoint.x, move.EndPoint.y, 0.0f});
            _completedIndexArray[i] = static_cast<std::int32_t>(i);
        } else {
            // From (0, 0) to (3, 4) the length is 5; speed 10 and a delta of 0.1 give a step of 1,
            // so the view moves to (0.6, 0.8). Both branches set z to 0.
            transform.SetPosition({p.x + dx / length * step, p.y + dy / length * step, 0.0f});
        }
    }
    // Completions run in a second pass, so every view has its new position before the first
    // callback is called.
    for (std::size_t i = 0; i < n; ++i) {
        std::unique_ptr<ParticleProcess> move = std::move(moves[i]);
        if (_completedIndexArray[i] == -1) {
            _processes2.push_back(std::move(move));
            continue;
        }
        // Moved into a local because the record returns to the pool before the call: a callback
        // that adds a move may get this very record and overwrite its OnComplete.
        const std::function<void()> onComplete = std::move(move->OnComplete);
        move->OnComplete = nullptr;
        move->View = nullptr;
        _pool.push_back(std::move(move));
        if (onComplete) onComplete();
    }
    // Moves added by callbacks go behind the survivors, which keeps the order of adding. The swap
    // then leaves _processes2 empty for the next update.
    for (auto& added : _processes1)
        _processes2.push_back(std::move(added));
    _processes1.clear();
    std::swap(_processes1, _processes2);
}

}  // namespace terrarch::world::tools
