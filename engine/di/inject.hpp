// How a class declares what it needs: the Inject and Contracts aliases, lazy injection, and the
// compile-time construction of a class from its dependencies.
#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace terrarch::engine::di {

class Container;

/// Names a class's constructor parameters for the container, in order:
/// `using Inject = di::Inject<IMap&, const ITileDatabase&, std::vector<ISystem*>, di::Lazy<IFoo>>;`
/// A reference is resolved as one binding, `std::vector<X*>` as every binding of X in binding order,
/// `Lazy<X>` on first use, `Container&` is the container that builds the class, and a plain value
/// (`int`, `std::string`) is taken from the construction arguments (else resolved and copied).
/// A class without the alias is default-constructed. The same form, as `using InjectMethod = ...`,
/// names the parameters of a `Construct(...)` method that the container calls after construction.
template <typename... Params>
struct Inject;

/// Names the contracts a class serves when it is bound "by its interfaces":
/// `using Contracts = di::Contracts<IMapService, IResetable>;`. The container's lifecycle interfaces
/// (IInitializable, ITickable, ...) the class derives from are added on their own.
template <typename... Interfaces>
struct Contracts {};

namespace detail {

template <typename T>
concept HasInject = requires {
    typename T::Inject;
};
template <typename T>
concept HasInjectMethod = requires {
    typename T::InjectMethod;
};
template <typename T>
concept HasContracts = requires {
    typename T::Contracts;
};

/// A construction argument: a value that fills the constructor parameter of exactly its type.
struct ArgRef {
    std::type_index type;
    void* value;
    bool used = false;
};

/// One construction in progress: where resolution starts, who asks, which arguments it was given.
struct InjectContext {
    Container& container;
    std::type_index requester;
    std::vector<ArgRef>* args = nullptr;

    /// The argument of exactly `type`, else the single binding of `type` as seen by the requester.
    void* Get(std::type_index type);
    /// Every binding of `type` as seen by the requester.
    std::vector<void*> GetAll(std::type_index type);
};

void* ResolveFor(Container& container, std::type_index contract, std::optional<std::type_index> requester);

/// Throws a null pointer of the class it was made for; catching it as a base pointer tells whether the
/// class derives from that base, which a std::type_index alone cannot tell.
using RequesterProbe = void (*)();
/// Remembers the probe of a class the container builds by injection (the first one of a type stays).
void RegisterRequester(std::type_index type, RequesterProbe probe);
/// The probe of `type`, or nullptr when the container never built that class by injection.
RequesterProbe FindRequester(std::type_index type);

template <typename T>
void ThrowAsRequester() {
    throw static_cast<T*>(nullptr);
}

/// True when the class `requester` was built by injection and derives from TBase.
template <typename TBase>
bool RequesterDerivesFrom(std::type_index requester) {
    RequesterProbe probe = FindRequester(requester);
    if (!probe) return false;
    try {
        probe();
    } catch (TBase*) {
        return true;
    } catch (...) {
    }
    return false;
}
std::vector<void*> ResolveAllFor(Container& container, std::type_index contract,
                                 std::optional<std::type_index> requester);

template <typename T>
struct IsVector : std::false_type {};
template <typename X>
struct IsVector<std::vector<X*>> : std::true_type {
    using Element = X;
};

}  // namespace detail

/// A dependency resolved on first use instead of at construction (breaks start-up order knots).
/// `Lazy<IFoo>` gives `IFoo&`; `Lazy<std::vector<IFoo*>>` gives the list, fixed at the first call.
template <typename T>
class Lazy {
  public:
    Lazy(Container& container, std::type_index requester) : container_(&container), requester_(requester) {}

    decltype(auto) Value() {
        if constexpr (detail::IsVector<T>::value) {
            using X = typename detail::IsVector<T>::Element;
            if (!stored_) {
                stored_.emplace();
                for (void* p : detail::ResolveAllFor(*container_, typeid(X), requester_)) {
                    stored_->push_back(static_cast<X*>(p));
                }
            }
            return static_cast<const T&>(*stored_);
        } else {
            if (!stored_) stored_ = static_cast<T*>(detail::ResolveFor(*container_, typeid(T), requester_));
            return static_cast<T&>(*stored_);
        }
    }

  private:
    using Stored = std::conditional_t<detail::IsVector<T>::value, std::optional<T>, T*>;
    Container* container_;
    std::type_index requester_;
    Stored stored_{};
};

namespace detail {

template <typename T>
struct IsLazy : std::false_type {};
template <typename X>
struct IsLazy<Lazy<X>> : std::true_type {};

template <typename P>
decltype(auto) ResolveParam(InjectContext& ctx) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, Container>) {
        static_assert(std::is_lvalue_reference_v<P>, "the container is injected as Container&");
        return (ctx.container);
    } else if constexpr (IsVector<D>::value) {
        using X = typename IsVector<D>::Element;
        D list;
        for (void* p : ctx.GetAll(typeid(X)))
            list.push_back(static_cast<X*>(p));
        return list;
    } else if constexpr (IsLazy<D>::value) {
        return D(ctx.container, ctx.requester);
    } else if constexpr (std::is_lvalue_reference_v<P>) {
        return *static_cast<D*>(ctx.Get(typeid(D)));
    } else {
        static_assert(!std::is_pointer_v<D>,
                      "inject a reference, a std::vector<X*> or a Lazy<X>, not a pointer");
        return D(*static_cast<D*>(ctx.Get(typeid(D))));
    }
}

template <typename T, typename... Params>
T* MakeWith(InjectContext& ctx, Inject<Params...>*) {
    // braces resolve the parameters left to right, so creation order is fixed; a class built by
    // injection therefore must not have an initializer-list constructor
    return new T{ResolveParam<Params>(ctx)...};
}

template <typename T, typename... Params>
void CallConstruct(T& object, InjectContext& ctx, Inject<Params...>*) {
    // a braced list fixes the resolution order here too
    std::tuple<Params...> args{ResolveParam<Params>(ctx)...};
    std::apply([&](auto&&... a) { object.Construct(std::forward<decltype(a)>(a)...); }, std::move(args));
}

/// Calls `object.Construct(...)` with its declared dependencies, when it declares InjectMethod.
template <typename T>
void InjectMembers(T& object, InjectContext& ctx) {
    if constexpr (HasInjectMethod<T>)
        CallConstruct(object, ctx, static_cast<typename T::InjectMethod*>(nullptr));
}

/// Builds a T from its declared dependencies; the caller owns the result at once.
template <typename T>
T* ConstructRaw(InjectContext& ctx) {
    static_assert(!std::is_abstract_v<T>,
                  "an abstract class cannot be built: bind it To<a concrete class>()");
    // once per class: lets bindings limited to the implementers of a base recognise this requester
    static const bool registered = (RegisterRequester(typeid(T), &ThrowAsRequester<T>), true);
    (void)registered;
    if constexpr (HasInject<T>) {
        return MakeWith<T>(ctx, static_cast<typename T::Inject*>(nullptr));
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "declare `using Inject = di::Inject<...>;` for a class without a default constructor");
        return new T();
    }
}

/// Builds a T from its declared dependencies, then injects its Construct method.
template <typename T>
std::unique_ptr<T> Construct(InjectContext& ctx) {
    std::unique_ptr<T> object(ConstructRaw<T>(ctx));
    InjectMembers(*object, ctx);
    return object;
}

}  // namespace detail
}  // namespace terrarch::engine::di

namespace terrarch {
/// Lets game code write `di::Inject<...>`.
namespace di = engine::di;
}  // namespace terrarch
