// The particle strategies that need no clock of their own: a pooled view per request (multiple), one view
// following the brush (brush), one shared system for every request (rect).
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/use_particle_strategy.hpp"
#include "game/world/tools/particles/particle_pools.hpp"
#include "game/world/tools/particles/particle_views.hpp"

namespace terrarch::world::tools {

namespace detail {
/// The first pool of the type; none throws "[<strategy>] No pool for particle type <type>".
IParticlePool& FindPool(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                        const char* strategyName);
/// Throws "[<strategy>] Cannot cast pooled object to type '<view>' for particle type <type>".
[[noreturn]] void ThrowWrongView(const char* strategyName, const char* viewName, data::EParticleEffectType type);
}  // namespace detail

/// One view taken from the pool of its type at construction and kept for the strategy's whole life.
template <typename TView>
class AUseSingleParticleStrategy : public IUseParticleStrategy {
  public:
    data::EParticleEffectType ParticleType() const override { return particleType_; }
    TView& ParticleView() const { return view_; }

  protected:
    AUseSingleParticleStrategy(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                               const char* strategyName, const char* viewName)
        : particleType_(type), view_(Take(pools, type, strategyName, viewName)) {}

  private:
    static TView& Take(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                       const char* strategyName, const char* viewName) {
        AParticleView& view = detail::FindPool(pools, type, strategyName).Create();
        auto* typed = dynamic_cast<TView*>(&view);
        if (!typed) detail::ThrowWrongView(strategyName, viewName, type);
        return *typed;
    }
    data::EParticleEffectType particleType_;
    TView& view_;
};

/// A fresh pooled view for every request; its end signal fires when its run ends.
class AMultipleParticleStrategy : public IUseParticleStrategy {
  public:
    data::EParticleEffectType ParticleType() const override { return particleType_; }
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2) override {}

  protected:
    AMultipleParticleStrategy(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                              const char* strategyName)
        : particleType_(type), strategyName_(strategyName), ParticlePool(detail::FindPool(pools, type, strategyName)) {}

  private:
    data::EParticleEffectType particleType_;
    const char* strategyName_;
    IParticlePool& ParticlePool;
};

/// One view that follows the brush while a continuous tool is used; it stops by itself once its system's
/// main duration has passed since the last Play.
class ABrushParticleStrategy : public AUseSingleParticleStrategy<ASingleBrushParticleSystemView> {
  public:
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    /// Stops the view at once, wherever it is.
    void Stop(engine::scene::Vector2) override { ParticleView().Stop(); }

  protected:
    ABrushParticleStrategy(const std::vector<IParticlePool*>& pools, IBrushService& brushService,
                           data::EParticleEffectType type, const char* strategyName)
        : AUseSingleParticleStrategy(pools, type, strategyName, "ASingleBrushParticleSystemView"),
          _brushService(brushService) {}

  private:
    IBrushService& _brushService;
};

/// Every request emits one particle into the one shared system.
class ARectParticleStrategy : public AUseSingleParticleStrategy<RectParticleView> {
  public:
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2) override {}

  protected:
    ARectParticleStrategy(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                          const char* strategyName)
        : AUseSingleParticleStrategy(pools, type, strategyName, "RectParticleView") {}
};

#define TERRARCH_PARTICLE_STRATEGY(Class, Base, Type)                                                     \
    class Class final : public Base {                                                                     \
      public:                                                                                             \
        using Inject = engine::di::Inject<std::vector<IParticlePool*>>;                                   \
        explicit Class(std::vector<IParticlePool*> pools) : Base(pools, data::EParticleEffectType::Type, #Class) {} \
    };
#define TERRARCH_BRUSH_PARTICLE_STRATEGY(Class, Type)                                                     \
    class Class final : public ABrushParticleStrategy {                                                   \
      public:                                                                                             \
        using Inject = engine::di::Inject<std::vector<IParticlePool*>, IBrushService&>;                   \
        Class(std::vector<IParticlePool*> pools, IBrushService& brushService)                             \
            : ABrushParticleStrategy(pools, brushService, data::EParticleEffectType::Type, #Class) {}     \
    };

TERRARCH_PARTICLE_STRATEGY(DustParticleStrategy, AMultipleParticleStrategy, Dust)
TERRARCH_PARTICLE_STRATEGY(LightingParticleStrategy, AMultipleParticleStrategy, Lightning)
TERRARCH_PARTICLE_STRATEGY(SteamParticleStrategy, AMultipleParticleStrategy, Steam)
TERRARCH_BRUSH_PARTICLE_STRATEGY(HeatBrushParticleStrategy, Heat)
TERRARCH_BRUSH_PARTICLE_STRATEGY(PlagueBrushParticleStrategy, Plague)
TERRARCH_PARTICLE_STRATEGY(BlackHoleExplosionRectParticleStrategy, ARectParticleStrategy, BlackHoleExplosion)
TERRARCH_PARTICLE_STRATEGY(BombExplosionRectParticleStrategy, ARectParticleStrategy, BombExplosion)
TERRARCH_PARTICLE_STRATEGY(GrenadeExplosionRectParticleStrategy, ARectParticleStrategy, GrenadeExplosion)
TERRARCH_PARTICLE_STRATEGY(MeteoriteExplosionRectParticleStrategy, ARectParticleStrategy, MeteoriteExplosion)
TERRARCH_PARTICLE_STRATEGY(NapalmExplosionRectParticleStrategy, ARectParticleStrategy, NapalmExplosion)

#undef TERRARCH_PARTICLE_STRATEGY
#undef TERRARCH_BRUSH_PARTICLE_STRATEGY

/// The Prohibited mark: a rect view used directly, with the rect strategies' behaviour.
class ProhibitedParticleStrategy final : public AUseSingleParticleStrategy<RectParticleView> {
  public:
    using Inject = engine::di::Inject<std::vector<IParticlePool*>>;
    explicit ProhibitedParticleStrategy(std::vector<IParticlePool*> pools)
        : AUseSingleParticleStrategy(pools, data::EParticleEffectType::Prohibited, "ProhibitedParticleStrategy",
                                     "RectParticleView") {}
    core::ICompletable& Play(engine::scene::Vector2 position) override;
    void Stop(engine::scene::Vector2) override {}
};

}  // namespace terrarch::world::tools
