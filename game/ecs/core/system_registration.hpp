// How the game scene's entity world is assembled: the systems bound in their priority groups, then the
// event features and the destroyed-entity cleaners, then the runner. Binding order is execution order.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/di/container.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/platform_shims.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/destroyed_cleanup.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

/// The registration groups, in binding order. A group only orders bindings; it is no run-time property.
enum class ESystemPriority : std::int32_t { Urgent = 0, High = 1, Normal = 2, Low = 3, None = 4 };

namespace detail {
template <typename TList, typename TContract>
struct ListsContract : std::false_type {};
template <typename... Cs, typename TContract>
struct ListsContract<engine::di::Contracts<Cs...>, TContract>
    : std::bool_constant<(std::is_same_v<Cs, TContract> || ...)> {};

template <typename TSystem, typename TLifecycle>
void AddLifecycle(engine::di::ConcreteBinder<TSystem>& binder) {
    if constexpr (std::is_base_of_v<TLifecycle, TSystem>) binder.template AlsoAs<TLifecycle>();
}

/// The runner's hooks follow the class, not its Contracts alias: a row that derives from them and does
/// not list them must still be reset and started.
template <typename TSystem>
void AddRunnerHooks(engine::di::ConcreteBinder<TSystem>& binder) {
    AddLifecycle<TSystem, IResetable>(binder);
    AddLifecycle<TSystem, IStartable>(binder);
}
}  // namespace detail

/// Binds TSystem, in one binding, to its declared contracts, the container's lifecycle interfaces and the
/// runner's reset and start hooks it derives from, its own class and, when it is an ecs system, the
/// framework's system interface (so the runner receives it), as the one instance of the container, made
/// when first resolved. A row that is no ecs system (one the container only initializes) is never seen
/// by the runner.
template <typename TSystem>
void BindSystem(engine::di::Container& container) {
    constexpr bool isSystem = std::is_base_of_v<engine::ecs::ISystem, TSystem>;
    if constexpr (engine::di::detail::HasContracts<TSystem>) {
        auto binder = container.BindInterfacesAndSelfTo<TSystem>();
        if constexpr (isSystem &&
                      !detail::ListsContract<typename TSystem::Contracts, engine::ecs::ISystem>::value)
            binder.template AlsoAs<engine::ecs::ISystem>();
        detail::AddRunnerHooks(binder);
        binder.AsSingle();
    } else {
        auto binder = container.Bind<TSystem>().template To<TSystem>();
        if constexpr (isSystem) binder.template AlsoAs<engine::ecs::ISystem>();
        detail::AddLifecycle<TSystem, engine::di::IInitializable>(binder);
        detail::AddLifecycle<TSystem, engine::di::ITickable>(binder);
        detail::AddLifecycle<TSystem, engine::di::ILateTickable>(binder);
        detail::AddLifecycle<TSystem, engine::di::IFixedTickable>(binder);
        detail::AddLifecycle<TSystem, engine::di::IGuiRenderable>(binder);
        detail::AddLifecycle<TSystem, engine::di::IDisposable>(binder);
        detail::AddRunnerHooks(binder);
        binder.AsSingle();
    }
}

/// Binds a system group made by the caller (an event feature) as the one instance of the container;
/// the runner receives it as a system.
template <typename TFeature>
void BindFeature(engine::di::Container& container, std::unique_ptr<TFeature> feature) {
    container.Bind<engine::ecs::ISystem, TFeature>().FromInstance(std::move(feature)).AsSingle();
}

namespace detail {
template <typename TEntity>
void BindCollectorFactories(engine::di::Container& container, engine::ecs::Context<TEntity>& context) {
    container.Bind<ICollectorFactory<TEntity>>()
        .FromInstance(std::make_unique<Impls::CollectorFactory<TEntity>>(context))
        .AsSingle();
    container.Bind<IComponentReplacedCollectorFactory<TEntity>>()
        .FromInstance(std::make_unique<Impls::ComponentReplacedCollectorFactory<TEntity>>(context))
        .AsSingle();
}
}  // namespace detail

/// Binds `context` (kept alive by the caller) for the classes that derive from IContextAccess<TContext>,
/// and as one of the runner's contexts to reset. A class without the marker cannot receive it; reactive
/// systems reach it through its two collector factories, bound here for everyone.
template <typename TContext>
void BindContextFromInstance(engine::di::Container& container, TContext& context) {
    static_assert(std::is_base_of_v<engine::ecs::ContextBase, TContext>, "an entity context");
    detail::BindCollectorFactories(container, context);
    container.Bind<TContext>()
        .FromInstance(context)
        .AsSingle()
        .template WhenInjectedIntoDerivedFrom<IContextAccess<TContext>>();
    container.Bind<engine::ecs::ContextBase>()
        .FromInstance(context)
        .AsCached()
        .template WhenInjectedIntoDerivedFrom<IBootstrap>();
}

namespace detail {
template <typename TContext, typename TEntity>
void BindDestroyedCleaner(engine::di::Container& container, TContext& context, engine::ecs::Context<TEntity>&,
                          const engine::ecs::Matcher& matcher) {
    BindFeature(container, std::make_unique<DestroyedCleaner<TContext, TEntity>>(context, matcher));
}
}  // namespace detail

/// Binds, as a cleanup system of its own, the removal of the entities of `context` that match `matcher`
/// (the context's Destroyed matcher).
template <typename TContext>
void BindDestroyedCleanup(engine::di::Container& container, TContext& context,
                          const engine::ecs::Matcher& matcher) {
    detail::BindDestroyedCleaner(container, context, context, matcher);
}

/// The table's rows as a binder sees them: debug rows are bound only in debug builds.
class SystemBinder {
  public:
    SystemBinder(engine::di::Container& container, bool isDebug) : container_(container), isDebug_(isDebug) {}

    template <typename TSystem>
    void Bind() {
        BindSystem<TSystem>(container_);
    }
    template <typename TSystem>
    void BindDebug() {
        if (isDebug_) BindSystem<TSystem>(container_);
    }
    bool IsDebug() const { return isDebug_; }
    engine::di::Container& Container() const { return container_; }

  private:
    engine::di::Container& container_;
    bool isDebug_;
};

/// The scene installer of an entity world: its systems, then the runner, made when the container starts
/// (which makes every system).
class AEcsInstaller : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const ::terrarch::core::IBuildSetting&>;
    explicit AEcsInstaller(const ::terrarch::core::IBuildSetting& buildSetting)
        : buildSetting_(buildSetting) {}

    void InstallBindings(engine::di::Container& container) final;

  protected:
    /// Binds the contexts, systems, features and cleaners, in execution order. `isDebug` is true when the
    /// build type is not Release.
    virtual void InstallSystems(engine::di::Container& container, bool isDebug) = 0;

  private:
    const ::terrarch::core::IBuildSetting& buildSetting_;
};

}  // namespace terrarch::ecs::core
