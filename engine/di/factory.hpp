// Factories: the factory interface and the placeholder factory that builds objects by injection.
#pragma once

#include <memory>
#include <utility>

#include "engine/di/container.hpp"

namespace terrarch::engine::di {

/// Makes a new T from the given arguments; the caller owns the result.
template <typename T, typename... Args>
class IFactory {
  public:
    virtual ~IFactory() = default;
    virtual std::unique_ptr<T> Create(Args... args) = 0;
};

/// Builds a new T by injection on every Create, the arguments filling T's constructor parameters of
/// exactly their types. Usually named inside its product: `using Factory = di::PlaceholderFactory<Foo, int>;`
/// or derived from, for a factory type of its own.
template <typename T, typename... Args>
class PlaceholderFactory : public IFactory<T, Args...> {
  public:
    using Inject = di::Inject<Container&>;
    explicit PlaceholderFactory(Container& container) : container_(&container) {}

    std::unique_ptr<T> Create(Args... args) override {
        return container_->template Instantiate<T>(std::forward<Args>(args)...);
    }

  private:
    Container* container_;
};

/// Makes TFactory (a placeholder factory of T) injectable as one shared instance.
template <typename T, typename TFactory = PlaceholderFactory<T>>
ScopeBinder BindFactory(Container& container) {
    return container.Bind<TFactory>().AsSingle();
}

}  // namespace terrarch::engine::di
