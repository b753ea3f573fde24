// Extra update phases: ordering, guarded calls and the frame drivers.
#include "game/core/update_phases.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/di/exception.hpp"
#include "engine/di/type_name.hpp"
#include "engine/rx/frame_scheduler.hpp"
#include "engine/rx/frame_streams.hpp"

namespace terrarch::core {

namespace {

/// Each object with the one order bound for its class (0 without one), sorted by order, ties kept in
/// the container's order.
template <typename TPhase>
std::vector<std::pair<TPhase*, std::int32_t>> Prioritize(const std::vector<TPhase*>& objects,
                                                         const std::vector<PhaseOrder<TPhase>*>& orders,
                                                         const char* manager) {
    std::vector<std::pair<TPhase*, std::int32_t>> list;
    for (TPhase* object : objects) {
        std::vector<std::int32_t> distinct;
        for (const PhaseOrder<TPhase>* order : orders) {
            if (!order->Matches(*object)) continue;
            if (std::find(distinct.begin(), distinct.end(), order->Order) == distinct.end()) {
                distinct.push_back(order->Order);
            }
        }
        if (distinct.size() > 1) {
            throw std::logic_error(fmt::format("[{}] {} has {} different orders", manager,
                                               engine::di::ShortTypeName(typeid(*object)), distinct.size()));
        }
        list.emplace_back(object, distinct.empty() ? 0 : distinct.front());
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return list;
}

/// Calls `call` on each entry by index, reading the length anew each step; a failure becomes the
/// container's exception with the failure nested.
template <typename TInfo, typename Target, typename Run>
void CallEach(const std::vector<TInfo>& list, const char* operation, Target target, Run run) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* object = target(list[i]);
        try {
            run(*object);
        } catch (...) {
            std::throw_with_nested(engine::di::ContainerException(
                fmt::format("Error occurred while calling {}.{}", engine::di::ShortTypeName(typeid(*object)),
                            operation)));
        }
    }
}

}  // namespace

EndOfFrameManager::EndOfFrameManager(std::vector<IEndOfFrame*> updatables,
                                     std::vector<PhaseOrder<IEndOfFrame>*> orders) {
    for (auto [object, priority] : Prioritize(updatables, orders, "EndOfFrameManager")) {
        _updatables.push_back({object, priority});
    }
}

void EndOfFrameManager::OnEndOfFrame() {
    CallEach(
        _updatables, "EndOfFrame", [](const UpdatableInfo& i) { return i.Updatable; },
        [](IEndOfFrame& o) { o.EndOfFrame(); });
}

LateFixedManager::LateFixedManager(std::vector<ILateFixed*> updatables,
                                   std::vector<PhaseOrder<ILateFixed>*> orders) {
    for (auto [object, priority] : Prioritize(updatables, orders, "LateFixedManager")) {
        _updatables.push_back({object, priority});
    }
}

void LateFixedManager::OnLateFixed() {
    CallEach(
        _updatables, "LateFixed", [](const UpdatableInfo& i) { return i.Updatable; },
        [](ILateFixed& o) { o.LateFixed(); });
}

GizmoRenderableManager::GizmoRenderableManager(std::vector<IGizmoRenderable*> renderables,
                                               std::vector<PhaseOrder<IGizmoRenderable>*> orders) {
    for (auto [object, priority] : Prioritize(renderables, orders, "GizmoRenderableManager")) {
        _renderables.push_back({object, priority});
    }
}

void GizmoRenderableManager::OnGizmoRender() {
    CallEach(
        _renderables, "GizmoRender", [](const RenderableInfo& i) { return i.Renderable; },
        [](IGizmoRenderable& o) { o.GizmoRender(); });
}

void EndOfFrameUpdate::Construct(EndOfFrameManager& manager) {
    _endOfFrameManager = &manager;
    _disposable =
        engine::rx::EveryEndOfFrame().Subscribe([this](std::int64_t) { _endOfFrameManager->OnEndOfFrame(); });
}

void LateFixedUpdate::Construct(LateFixedManager& lateFixedManager) {
    _lateFixedManager = &lateFixedManager;
    // the after-fixed phase runs once all callbacks of a fixed step have run
    _routine = engine::rx::FrameScheduler::Current().OnPhase(engine::app::Phase::AfterFixed,
                                                             [this] { _lateFixedManager->OnLateFixed(); });
}

void UpdateManagersInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<LateFixedManager>().AsSingle();
    container.Bind<LateFixedUpdate>().AsSingle().NonLazy();
    container.Bind<EndOfFrameManager>().AsSingle();
    container.Bind<EndOfFrameUpdate>().AsSingle().NonLazy();
}

}  // namespace terrarch::core
