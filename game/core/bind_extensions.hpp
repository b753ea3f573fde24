// Container bind extensions of the installers: databases through the substitution registry, value
// rebinding through a factory, and factory interfaces.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/di/container.hpp"
#include "engine/di/factory.hpp"
#include "game/core/substitution_registry.hpp"

namespace terrarch::core {

/// Databases initialize before everything else of their container (default order 0).
constexpr int kDatabaseInitializationOrder = -10000;

/// Binds database contract TContract to `asset` (or to its registered substitute) as a single
/// instance, injects `asset` at once, and when `asset` is initializable has the container initialize
/// it, the production asset and not a substitute, at kDatabaseInitializationOrder. The caller keeps
/// `asset` alive for the container's lifetime.
template <typename TContract, typename TAsset>
void BindDatabase(engine::di::Container& container, TAsset& asset) {
    static_assert(std::is_convertible_v<TAsset*, TContract*>, "a database asset implements its interface");
    ResourceSubstitute::BindInstanceFromSubstitute<TContract>(container, asset).AsSingle();
    container.Inject(asset);
    if constexpr (std::is_base_of_v<engine::di::IInitializable, TAsset>) {
        container.BindInitializableExecutionOrder<TAsset>(kDatabaseInitializationOrder);
        container.Bind<engine::di::IInitializable>().FromInstance(asset).AsCached();
    }
}

/// What `factory` creates, or `defaultValue` when it creates nothing; a created value is owned by
/// `container`.
template <typename TContract>
TContract* GetTContract(engine::di::Container& container, engine::di::IFactory<TContract>& factory,
                        TContract& defaultValue) {
    std::unique_ptr<TContract> created = factory.Create();
    if (!created) return &defaultValue;
    return &container.Adopt(std::move(created));
}

/// Resolves TContract now, then replaces this container's bindings of it with a single binding to what
/// `factory` creates at the first resolution, falling back to the value resolved now. `factory` must
/// live as long as the container.
template <typename TContract>
void RebindValue(engine::di::Container& container, engine::di::IFactory<TContract>& factory) {
    TContract& defaultValue = container.Resolve<TContract>();
    container.Unbind<TContract>();
    container.Bind<TContract>()
        .FromMethod([&factory, &defaultValue](engine::di::Container& c) {
            return GetTContract<TContract>(c, factory, defaultValue);
        })
        .AsSingle();
}

/// Binds the factory interface that creates a TContract from `TParams...` to class TFactory, single.
template <typename TContract, typename TFactory, typename... TParams>
engine::di::ScopeBinder BindFactoryInterface(engine::di::Container& container) {
    return container.Bind<engine::di::IFactory<TContract, TParams...>>().template To<TFactory>().AsSingle();
}

}  // namespace terrarch::core
