// The multiple, brush and rect particle strategies.
#include "game/world/tools/particles/particle_strategies.hpp"

#include <stdexcept>

namespace terrarch::world::tools {

namespace detail {

// The strategies call this while they are being constructed, so a type without a pool fails then
// and not at the first Play. If two pools share a type, the earlier one in the list wins.
IParticlePool& FindPool(const std::vector<IParticlePool*>& pools, data::EParticleEffectType type,
                        const char* strategyName) {
    for (IParticlePool* pool : pools)
        if (pool->ParticleType() == type) return *pool;
    throw std::logic_error(std::string("[") + strategyName + "] No pool for particle type " +
                           data::EnumToString(type));
}

void ThrowWrongView(const char* strategyName, const char* viewName, data::EParticleEffectType type) {
    throw std::logic_error(std::string("[") + strategyName + "] Cannot cast pooled object to type '" + viewName +
                           "' for particle type " + data::EnumToString(type));
}

}  // namespace detail

core::ICompletable& AMultipleParticleStrategy::Play(engine::scene::Vector2 position) {
    auto* view = dynamic_cast<MultipleParticleView*>(&ParticlePool.Create());
    // The type is checked on every request because the pool may hand out a different view each
    // time; the single-view strategies check once, at construction.
    if (!view) detail::ThrowWrongView(strategyName_, "MultipleParticleView", particleType_);
    // The view is placed before it plays, since a pooled one is still waiting at the hidden
    // position.
    view->SetPosition(position);
    view->Play();
    return view->OnEnd();
}

core::ICompletable& ABrushParticleStrategy::Play(engine::scene::Vector2 position) {
    // before the brush panel picks a brush there is none: the view keeps its shape
    if (const data::Brush* brush = _brushService.CurrentBrush()) ParticleView().SetBrush(*brush);
    ParticleView().SetPosition(position);
    ParticleView().Play();
    // The result is not tied to the view's run, so a caller cannot use it to learn when the brush
    // effect stops.
    return core::Completable::Empty();
}

core::ICompletable& ARectParticleStrategy::Play(engine::scene::Vector2 position) {
    // The shared system is not moved; the target goes in with the request, at depth 0, so earlier
    // particles are left where they are.
    ParticleView().Play({position.x, position.y, 0.0f});
    return core::Completable::Empty();
}

core::ICompletable& ProhibitedParticleStrategy::Play(engine::scene::Vector2 position) {
    ParticleView().Play({position.x, position.y, 0.0f});
    return core::Completable::Empty();
}

}  // namespace terrarch::world::tools
