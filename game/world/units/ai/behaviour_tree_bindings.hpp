// The binding of leaf tasks and composite builders in a container.
#pragma once

#include "engine/di/container.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"

namespace terrarch::world::units::BindTaskExtensions {

/// Binds TTask as one shared instance that only its builder receives, and TaskBuilder<TTask> as one
/// shared builder, so that it joins the task builders library.
template <typename TTask>
void BindTask(engine::di::Container& container) {
    container.Bind<TTask>().AsSingle().template WhenInjectedInto<TaskBuilder<TTask>>();
    container.BindInterfacesTo<TaskBuilder<TTask>>().AsSingle();
}

/// The eleven composite builders, in the order in which the library must find them first.
inline void BindCompositeBuilders(engine::di::Container& container) {
    container.BindInterfacesTo<SequenceBuilder>().AsSingle();
    container.BindInterfacesTo<SequenceRepeaterBuilder>().AsSingle();
    container.BindInterfacesTo<SelectorBuilder>().AsSingle();
    container.BindInterfacesTo<SelectorRepeaterBuilder>().AsSingle();
    container.BindInterfacesTo<ParallelBuilder>().AsSingle();
    container.BindInterfacesTo<InverterBuilder>().AsSingle();
    container.BindInterfacesTo<RepeatForeverBuilder>().AsSingle();
    container.BindInterfacesTo<RepeatUntilFailureBuilder>().AsSingle();
    container.BindInterfacesTo<RepeatUntilSuccessBuilder>().AsSingle();
    container.BindInterfacesTo<ReturnSuccessBuilder>().AsSingle();
    container.BindInterfacesTo<ReturnFailureBuilder>().AsSingle();
}

}  // namespace terrarch::world::units::BindTaskExtensions
