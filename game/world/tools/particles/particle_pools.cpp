// The particle pools and their binding per particle record.
#include "game/world/tools/particles/particle_pools.hpp"

#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/data/particles.hpp"

namespace terrarch::world::tools {

using data::EParticleEffectType;

namespace {

/// The view on a new copy of the template; a template without one is a configuration error.
AParticleView& InstantiateView(engine::scene::Scene& scene, engine::di::Container& container,
                               const engine::scene::Template& prefab, const char* owner) {
    engine::scene::GameObject& copy = scene.Instantiate(prefab);
    auto* view = copy.GetComponent<AParticleView>();
    if (!view) {
        // The copy is already in the scene, so it is removed before the throw; otherwise an object
        // that no pool owns would stay behind.
        scene.DestroyImmediate(copy);
        throw std::logic_error(std::string("[") + owner + "] Template " + prefab.name + " has no particle view");
    }
    container.Inject(*view);
    return *view;
}

}  // namespace

// The null test sits inside the initializer because view_ is a reference and must be bound there.
// The template is dereferenced only on the non-null branch, and the throw leaves no half-built
// factory.
SingleParticleFactory::SingleParticleFactory(EParticleEffectType type, const engine::scene::Template* prefab,
                                             engine::scene::Scene& scene, engine::di::Container& container)
    : particleType_(type),
      view_(prefab ? InstantiateView(scene, container, *prefab, "SingleParticleFactory")
                   : throw std::logic_error("[SingleParticleFactory] View is null " + data::EnumToString(type))) {}

template <typename T>
void APooledFactory<T>::Initialize() {
    // InitialSize must not be negative: the cast to an unsigned size would turn it into a huge
    // request.
    _particlePool.reserve(static_cast<std::size_t>(_settings.InitialSize));
    _freeIndexes.reserve(static_cast<std::size_t>(_settings.InitialSize));
    for (std::int32_t i = 0; i < _settings.InitialSize; ++i) {
        MakeView();
        // MakeView leaves the new view off the free stack, so it is pushed here. With InitialSize
        // 30 the stack holds 0 to 29 and the first CreateView hands out view 29.
        _freeIndexes.push_back(_particlePool.size() - 1);
    }
}

template <typename T>
T& APooledFactory<T>::MakeView() {
    auto& view = static_cast<T&>(InstantiateView(scene_, container_, Prefab(), "APooledFactory"));
    view.GetTransform().SetPositionAndRotation(HiddenPosition, engine::scene::Quaternion::Identity());
    // Read before the push_back below, this is the slot the view is about to take. Views are never
    // removed or reordered, so the index caught by the despawn callback stays right. The callback
    // also holds this factory's address, so the factory must stay in place for as long as a view
    // may despawn itself.
    const std::size_t index = _particlePool.size();
    if (auto* despawnable = dynamic_cast<core::IDespawnable*>(&view))
        despawnable->SetDespawn([this, index] { Despawn(index); });
    _particlePool.push_back(&view);
    return view;
}

template <typename T>
T& APooledFactory<T>::CreateView() {
    // A view made here is not pushed as free, so it counts as in use until it despawns. Either way
    // the caller gets a view still at HiddenPosition and has to place it.
    if (_freeIndexes.empty()) return MakeView();
    const std::size_t index = _freeIndexes.back();
    _freeIndexes.pop_back();
    return *_particlePool[index];
}

template <typename T>
void APooledFactory<T>::Despawn(std::size_t index) {
    // Only the position changes here; the object stays in the scene for reuse. An index may be on
    // the stack only once, or two callers would be given the same view.
    _particlePool[index]->GetTransform().SetPosition(HiddenPosition);
    _freeIndexes.push_back(index);
}

template <typename T>
void APooledFactory<T>::Reset() {
    // Despawn pushes every index again, so the stack has to be emptied first; views that were
    // already free would otherwise be listed twice.
    _freeIndexes.clear();
    for (std::size_t i = 0; i < _particlePool.size(); ++i)
        Despawn(i);
}

// The member definitions live in this source file, so other sources link against this
// instantiation. A pool of another view type needs its own line here.
template class APooledFactory<AParticleView>;

// The base is constructed before prefab_ and name_, so its constructor must not call Prefab() or
// Name(). No views are made until Initialize runs.
MultipleParticleFactory::MultipleParticleFactory(EParticleEffectType type, engine::scene::Template prefab,
                                                 engine::scene::Scene& scene, engine::di::Container& container)
    : APooledFactory(Settings{kInitialSize}, scene, container),
      particleType_(type),
      prefab_(std::move(prefab)),
      name_(data::EnumToString(type)) {}

SimpleParticlePool::SimpleParticlePool(EParticleEffectType type, engine::scene::Template prefab,
                                       engine::scene::Scene& scene, engine::di::Container& container)
    : core::ATransformPool<AParticleView>(container, scene, std::move(prefab),
                                          "[Pool] Particle: " + data::EnumToString(type), kCapacity),
      particleType_(type) {}

void BindParticlePools(engine::di::Container& container, const data::IParticleDatabase& particles,
                       engine::scene::Scene& scene, ParticleTemplateLookup templates) {
    container.BindInitializableExecutionOrder<SimpleParticlePool>(-1000);
    for (const data::ParticleVo& record : particles.ParticleList()) {
        const EParticleEffectType type = record.type;
        const engine::scene::Template* prefab = templates(record.particle);
        switch (record.factoryType) {
            case data::EParticleFactoryType::Single:
                // The lambda can run long after the loop has ended, so type and prefab are
                // captured by value. The template that prefab points to must still exist at that
                // time. A null prefab passes through here and throws only when the factory is
                // constructed.
                container.Bind<IParticlePool>().FromMethod([type, prefab, &scene](engine::di::Container& c) {
                    return std::make_unique<SingleParticleFactory>(type, prefab, scene, c);
                }).AsCached();
                break;
            case data::EParticleFactoryType::Multiple:
                if (!prefab) throw std::logic_error("[PoolsInstaller] No particle view " + record.particle);
                // Unlike the Single case, the factory is built during binding and takes its own
                // copy of the template, so a missing one has to be caught here. The three
                // contracts share one instance, so Initialize and Reset act on the same pool that
                // hands out the views.
                container.Bind<IParticlePool, ecs::core::IResetable, engine::di::IInitializable>()
                    .FromInstance(std::make_unique<MultipleParticleFactory>(type, *prefab, scene, container))
                    .AsCached();
                break;
            case data::EParticleFactoryType::Simple: {
                if (!prefab) throw std::logic_error("[PoolsInstaller] No particle view " + record.particle);
                // Bound as ISimpleParticlePool and not as IParticlePool, so a strategy that
                // searches the IParticlePool list does not find this pool.
                container.Bind<ISimpleParticlePool, engine::di::IInitializable>()
                    .FromInstance(std::make_unique<SimpleParticlePool>(type, *prefab, scene, container))
                    .AsCached();
                break;
            }
            default:
                throw std::out_of_range("[PoolsInstaller] Unknown particle factory type " +
                                        std::to_string(static_cast<std::int32_t>(record.factoryType)));
        }
    }
}

}  // namespace terrarch::world::tools
