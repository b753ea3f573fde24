// The pools that give particle strategies their views, one per particle record: a single view, a growing
// pooled factory, or a simple spawn/despawn pool.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/tools/particles/particle_views.hpp"

namespace terrarch::data {
class IParticleDatabase;
}

namespace terrarch::world::tools {

/// A factory of particle views of one effect type.
class IParticlePool {
  public:
    virtual ~IParticlePool() = default;
    virtual data::EParticleEffectType ParticleType() const = 0;
    virtual AParticleView& Create() = 0;
};

/// The one view of a type, made from its template on construction; Create hands out that view every time.
class SingleParticleFactory final : public IParticlePool {
  public:
    /// A null template throws "[SingleParticleFactory] View is null <type>".
    SingleParticleFactory(data::EParticleEffectType type, const engine::scene::Template* prefab,
                          engine::scene::Scene& scene, engine::di::Container& container);
    data::EParticleEffectType ParticleType() const override { return particleType_; }
    AParticleView& Create() override { return view_; }

  private:
    data::EParticleEffectType particleType_;
    AParticleView& view_;
};

/// A pool that only grows: InitialSize views made at start-up, more when all are in use. A free view waits
/// at HiddenPosition; a view goes back only by despawning itself.
template <typename T>
class APooledFactory : public engine::di::IInitializable, public ecs::core::IResetable {
  public:
    static constexpr engine::scene::Vector3 HiddenPosition{0.0f, -8000.0f, 0.0f};
    struct Settings {
        std::int32_t InitialSize = 0;
    };

    /// Makes InitialSize views, all free.
    void Initialize() override;
    /// Frees every view, in creation order, so the last-created is handed out first.
    void Reset() override;
    /// A free view (the last freed first), or a new one when none is free.
    virtual T& CreateView();
    std::size_t ViewCount() const { return _particlePool.size(); }
    std::size_t FreeCount() const { return _freeIndexes.size(); }

  protected:
    APooledFactory(Settings settings, engine::scene::Scene& scene, engine::di::Container& container)
        : _settings(settings), scene_(scene), container_(container) {}
    virtual const std::string& Name() const = 0;
    virtual const engine::scene::Template& Prefab() const = 0;
    void Despawn(std::size_t index);

  private:
    T& MakeView();

    Settings _settings;
    engine::scene::Scene& scene_;
    engine::di::Container& container_;
    std::vector<T*> _particlePool;        // every view ever made, in creation order
    std::vector<std::size_t> _freeIndexes;  // a stack of free views
};

/// The growing pooled factory of the Multiple records.
class MultipleParticleFactory final : public APooledFactory<AParticleView>, public IParticlePool {
  public:
    static constexpr std::int32_t kInitialSize = 30;
    MultipleParticleFactory(data::EParticleEffectType type, engine::scene::Template prefab,
                            engine::scene::Scene& scene, engine::di::Container& container);
    data::EParticleEffectType ParticleType() const override { return particleType_; }
    AParticleView& Create() override { return CreateView(); }

  protected:
    const std::string& Name() const override { return name_; }
    const engine::scene::Template& Prefab() const override { return prefab_; }

  private:
    data::EParticleEffectType particleType_;
    engine::scene::Template prefab_;
    std::string name_;
};

class ISimpleParticlePool {
  public:
    virtual ~ISimpleParticlePool() = default;
    virtual data::EParticleEffectType ParticleType() const = 0;
    virtual AParticleView* SpawnView() = 0;
    virtual void DespawnView(AParticleView* view) = 0;
};

/// The spawn/despawn pool of the Simple records: capacity 100, named "[Pool] Particle: <type>".
class SimpleParticlePool final : public core::ATransformPool<AParticleView>,
                                 public ISimpleParticlePool,
                                 public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 100;
    SimpleParticlePool(data::EParticleEffectType type, engine::scene::Template prefab, engine::scene::Scene& scene,
                       engine::di::Container& container);
    data::EParticleEffectType ParticleType() const override { return particleType_; }
    const std::string& GroupName() const { return _groupName; }
    AParticleView* SpawnView() override { return Spawn(); }
    void DespawnView(AParticleView* view) override { Despawn(view); }
    void Initialize() override { core::ATransformPool<AParticleView>::Initialize(); }

  private:
    data::EParticleEffectType particleType_;
};

/// The template of a particle view id, or nullptr when there is none.
using ParticleTemplateLookup = std::function<const engine::scene::Template*(const std::string& prefabId)>;

/// Binds one pool per record of the particle database, by its factory type: Single (made on first
/// resolve), Multiple (InitialSize 30), Simple (capacity 100, initialized before ordinary start-up work).
/// Another factory type throws std::out_of_range. Multiple and Simple records need a template.
void BindParticlePools(engine::di::Container& container, const data::IParticleDatabase& particles,
                       engine::scene::Scene& scene, ParticleTemplateLookup templates);

}  // namespace terrarch::world::tools
