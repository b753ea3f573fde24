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

/// Each object with the one order bound for its class (0 without one) as a {object, priority} record,
/// sorted by order, ties kept in the container's order.
template <typename TInfo, typename TPhase>
std::vector<TInfo> Prioritize(const std::vector<TPhase*>& objects,
                              const std::vector<PhaseOrder<TPhase>*>& orders, const char* manager) {
    std::vector<TInfo> list;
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
        list.push_back(TInfo{object, distinct.empty() ? 0 : distinct.front()});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const TInfo& a, const TInfo& b) { return a.Priority < b.Priority; });
    return list;
}

/// Calls `call` on each record's object by index, reading the length anew each step; a failure becomes
/// the container's exception with the failure nested, and ends the pass.
template <typename TInfo, typename TPhase>
void CallEach(const std::vector<TInfo>& list, void (TPhase::*call)(), const char* operation) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& [object, priority] = list[i];
        try {
            (object->*call)();
        } catch (...) {
            std::throw_with_nested(engine::di::ContainerException(
                fmt::format("Error occurred while calling {}.{}", engine::di::ShortTypeName(typeid(*object)),
                            operation)));
        }
    }
}

}  // namespace

EndOfFrameManager::EndOfFrameManager(std::vector<IEndOfFrame*> updatables,
                                     std::vector<PhaseOrder<IEndOfFrame>*> orders)
    : _updatables(Prioritize<UpdatableInfo>(updatables, orders, "EndOfFrameManager")) {}

void EndOfFrameManager::OnEndOfFrame() {
    CallEach(_updatables, &IEndOfFrame::EndOfFrame, "EndOfFrame");
}

LateFixedManager::LateFixedManager(std::vector<ILateFixed*> updatables,
                                   std::vector<PhaseOrder<ILateFixed>*> orders)
    : _updatables(Prioritize<UpdatableInfo>(updatables, orders, "LateFixedManager")) {}

void LateFixedManager::OnLateFixed() {
    CallEach(_updatables, &ILateFixed::LateFixed, "LateFixed");
}

GizmoRenderableManager::GizmoRenderableManager(std::vector<IGizmoRenderable*> renderables,
                                               std::vector<PhaseOrder<IGizmoRenderable>*> orders)
    : _renderables(Prioritize<RenderableInfo>(renderables, orders, "GizmoRenderableManager")) {}

void GizmoRenderableManager::OnGizmoRender() {
    CallEach(_renderables, &IGizmoRenderable::GizmoRender, "GizmoRender");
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
