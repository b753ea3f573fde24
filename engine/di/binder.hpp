// The fluent binding syntax: Bind<IFoo>().To<Foo>().AsSingle().NonLazy() and its relatives.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/binding.hpp"
#include "engine/di/lifecycle.hpp"

namespace terrarch::engine::di {

/// Sets how a binding's objects are shared, when they are made and who may receive them.
/// The default scope is transient: a new object for every injection point.
class ScopeBinder {
  public:
    explicit ScopeBinder(detail::Binding& binding) : binding_(&binding) {}

    /// One object per container, shared by every single binding of the same class built by injection.
    ScopeBinder AsSingle() { return Scope(detail::Scope::Single); }
    /// One object per binding.
    ScopeBinder AsCached() { return Scope(detail::Scope::Cached); }
    /// A new object for every injection point.
    ScopeBinder AsTransient() { return Scope(detail::Scope::Transient); }
    /// Makes the object when the container starts instead of at first use.
    ScopeBinder NonLazy() {
        binding_->eager = true;
        return *this;
    }
    /// Only a class T that is being built may receive it; any other request does not see the binding.
    template <typename T>
    ScopeBinder WhenInjectedInto() {
        binding_->injectedInto = std::type_index(typeid(T));
        return *this;
    }
    /// Only a class being built by injection that derives from TBase may receive it (a marker
    /// interface names who may); any other request does not see the binding.
    template <typename TBase>
    ScopeBinder WhenInjectedIntoDerivedFrom() {
        binding_->injectedIntoDerived = &detail::RequesterDerivesFrom<TBase>;
        return *this;
    }
    /// Values that fill the constructor parameters of exactly their types (a file name, a layer).
    template <typename... A>
    ScopeBinder WithArguments(A&&... args) {
        (binding_->args.push_back(
             {typeid(std::decay_t<A>), std::make_shared<std::decay_t<A>>(std::forward<A>(args))}),
         ...);
        return *this;
    }

  protected:
    ScopeBinder Scope(detail::Scope scope) {
        binding_->scope = scope;
        return *this;
    }
    detail::Binding* binding_;
};

/// A binding whose concrete class T is known; by default T is built by injection.
template <typename T>
class ConcreteBinder : public ScopeBinder {
  public:
    using ScopeBinder::ScopeBinder;

    /// Binds to an object that the caller keeps alive for the container's lifetime.
    ScopeBinder FromInstance(T& object) {
        detail::SetInstance<T>(*binding_, &object, detail::Owner());
        return *this;
    }
    /// Binds to an object the container takes over.
    template <typename X>
    ScopeBinder FromInstance(std::unique_ptr<X> object) {
        X* raw = object.get();
        detail::SetInstance<T>(*binding_, raw, detail::Owner::Of(std::move(object)));
        return *this;
    }
    /// Binds to an object the container shares.
    template <typename X>
    ScopeBinder FromInstance(std::shared_ptr<X> object) {
        X* raw = object.get();
        detail::SetInstance<T>(*binding_, raw, detail::Owner::Of(std::move(object)));
        return *this;
    }
    /// Binds to what `method` returns (it may take the Container&): a unique or shared pointer is owned
    /// or shared by the container, a plain pointer or reference is not.
    template <typename F>
    ScopeBinder FromMethod(F method) {
        detail::SetMethod<T>(*binding_, std::move(method));
        return *this;
    }
    /// Binds to what a TFactory, built by injection and kept by the container, returns from Create().
    template <typename TFactory>
    ScopeBinder FromFactory() {
        detail::SetFactory<T, TFactory>(*binding_);
        return *this;
    }
    /// Serves the contracts Cs... too, from the same binding (so one object, created and disposed once).
    template <typename... Cs>
    ConcreteBinder AlsoAs() {
        (detail::AddContract<Cs, T>(*binding_), ...);
        return *this;
    }
};

namespace detail {

/// Adds the lifecycle interfaces T derives from, so binding by interfaces includes them.
template <typename T>
void AddLifecycles(Binding& b) {
    if constexpr (std::is_base_of_v<IInitializable, T>) AddContract<IInitializable, T>(b);
    if constexpr (std::is_base_of_v<ITickable, T>) AddContract<ITickable, T>(b);
    if constexpr (std::is_base_of_v<ILateTickable, T>) AddContract<ILateTickable, T>(b);
    if constexpr (std::is_base_of_v<IFixedTickable, T>) AddContract<IFixedTickable, T>(b);
    if constexpr (std::is_base_of_v<IGuiRenderable, T>) AddContract<IGuiRenderable, T>(b);
    if constexpr (std::is_base_of_v<IDisposable, T>) AddContract<IDisposable, T>(b);
}

template <typename T, typename... Cs>
void AddListed(Binding& b, Contracts<Cs...>*) {
    (AddContract<Cs, T>(b), ...);
}

/// Sets T as the concrete class with its declared contracts and lifecycle interfaces, and `self` too.
template <typename T>
void SetInterfaces(Binding& b, bool self) {
    static_assert(HasContracts<T>,
                  "bind by interfaces needs `using Contracts = di::Contracts<...>;` in the class");
    b.concrete = typeid(T);
    AddListed<T>(b, static_cast<typename T::Contracts*>(nullptr));
    AddLifecycles<T>(b);
    if (self) AddContract<T, T>(b);
}

template <typename T>
constexpr bool kBuildable = !std::is_abstract_v<T> && (HasInject<T> || std::is_default_constructible_v<T>);

}  // namespace detail

/// A binding of the contracts Cs..., waiting for its source. Bound alone to a class that can be built,
/// `Bind<Foo>()` builds Foo itself.
template <typename... Cs>
class ContractBinder : public ScopeBinder {
  public:
    explicit ContractBinder(detail::Binding& binding) : ScopeBinder(binding) {
        if constexpr (sizeof...(Cs) == 1) {
            using Self = std::tuple_element_t<0, std::tuple<Cs...>>;
            if constexpr (std::is_class_v<Self> && detail::kBuildable<Self>) {
                detail::SetConcrete<Self, Cs...>(binding);
                detail::SetConstruct<Self>(binding);
            }
        }
    }

    /// Serves the contracts with class T, built by injection unless a From... follows.
    template <typename T>
    ConcreteBinder<T> To() {
        detail::SetConcrete<T, Cs...>(*binding_);
        if constexpr (detail::kBuildable<T>) {
            detail::SetConstruct<T>(*binding_);
        } else {
            binding_->source = detail::Source::None;
            binding_->construct = nullptr;
            binding_->produce = nullptr;
        }
        return ConcreteBinder<T>(*binding_);
    }
    /// Binds to an object that the caller keeps alive for the container's lifetime.
    template <typename T>
    ScopeBinder FromInstance(T& object) {
        detail::SetConcrete<T, Cs...>(*binding_);
        return ConcreteBinder<T>(*binding_).FromInstance(object);
    }
    template <typename T>
    ScopeBinder FromInstance(std::unique_ptr<T> object) {
        detail::SetConcrete<T, Cs...>(*binding_);
        return ConcreteBinder<T>(*binding_).FromInstance(std::move(object));
    }
    template <typename T>
    ScopeBinder FromInstance(std::shared_ptr<T> object) {
        detail::SetConcrete<T, Cs...>(*binding_);
        return ConcreteBinder<T>(*binding_).FromInstance(std::move(object));
    }
    /// Binds to what `method` returns; see ConcreteBinder::FromMethod.
    template <typename F>
    ScopeBinder FromMethod(F method) {
        using T = typename detail::Pointee<detail::MethodResult<F>>::type;
        detail::SetConcrete<T, Cs...>(*binding_);
        return ConcreteBinder<T>(*binding_).FromMethod(std::move(method));
    }
    /// Binds to what a TFactory, built by injection, returns from Create().
    template <typename TFactory>
    ScopeBinder FromFactory() {
        using T = typename detail::Pointee<detail::FactoryResult<TFactory>>::type;
        detail::SetConcrete<T, Cs...>(*binding_);
        return ConcreteBinder<T>(*binding_).template FromFactory<TFactory>();
    }
};

}  // namespace terrarch::engine::di
