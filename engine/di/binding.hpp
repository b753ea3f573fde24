// One binding of the container, type-erased: its contracts, scope, source and condition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"

namespace terrarch::engine::di::detail {

/// Converts a pointer to the binding's concrete class into a pointer to one of its contracts.
using CastFn = void* (*)(void*);

template <typename C, typename T>
void* CastTo(void* concrete) {
    return static_cast<C*>(static_cast<T*>(concrete));
}

struct ContractSlot {
    std::type_index type;
    CastFn cast;
};

/// Type-erased ownership of one object: a move-only handle that deletes it. Cheaper to instantiate per
/// class than a shared pointer, which matters with a hundred bindings in one installer.
class Owner {
  public:
    Owner() = default;
    template <typename T>
    static Owner Of(std::unique_ptr<T> object) {
        return Of(object.release());
    }
    /// Takes `object`, which was made with new.
    template <typename T>
    static Owner Of(T* object) {
        return Owner(object, [](void* p) { delete static_cast<T*>(p); });
    }
    template <typename T>
    static Owner Of(std::shared_ptr<T> object) {
        return Owner(new std::shared_ptr<T>(std::move(object)),
                     [](void* p) { delete static_cast<std::shared_ptr<T>*>(p); });
    }
    Owner(Owner&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), delete_(std::exchange(other.delete_, nullptr)) {}
    Owner& operator=(Owner&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = std::exchange(other.object_, nullptr);
            delete_ = std::exchange(other.delete_, nullptr);
        }
        return *this;
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { Reset(); }

    void Reset() {
        if (object_) delete_(std::exchange(object_, nullptr));
    }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    Owner(void* object, void (*del)(void*)) : object_(object), delete_(del) {}
    void* object_ = nullptr;
    void (*delete_)(void*) = nullptr;
};

/// What a source produced: the object, and its owner when the container is to own it.
struct Produced {
    void* object = nullptr;
    Owner owner;
};

enum class Scope { Transient, Cached, Single };
enum class Source { None, Construct, Instance, Method, Factory };

struct StoredArg {
    std::type_index type;
    std::shared_ptr<void> value;
};

struct Binding {
    std::vector<ContractSlot> contracts;
    std::type_index concrete = typeid(void);
    Source source = Source::None;
    Produced (*construct)(InjectContext&) = nullptr;  // built by injection: no state to keep
    std::function<Produced(InjectContext&)> produce;  // method and factory sources
    Scope scope = Scope::Transient;
    bool eager = false;
    std::optional<std::type_index> injectedInto;
    bool (*injectedIntoDerived)(std::type_index requester) = nullptr;  // limits it to subclasses of a base
    std::vector<StoredArg> args;
    void* instance = nullptr;  // the object of an instance source, or the cached object
    Owner instanceOwner;       // keeps an owned or shared instance alive
    bool removed = false;
    bool recorded = false;  // an instance source counts as created at its first use
    // the owning container's count of contract changes, which its index of bindings by contract follows
    std::uint64_t* contractsVersion = nullptr;

    /// To be called after every change of `contracts`.
    void ContractsChanged() {
        if (contractsVersion) ++*contractsVersion;
    }

    const ContractSlot* Find(std::type_index type) const {
        for (const auto& c : contracts) {
            if (c.type == type) return &c;
        }
        return nullptr;
    }
};

/// Adds contract C, served by concrete class T, unless the binding has it already.
template <typename C, typename T>
void AddContract(Binding& b) {
    static_assert(std::is_convertible_v<T*, C*>,
                  "the bound class must derive from every contract it is bound to");
    if (!b.Find(typeid(C))) b.contracts.push_back({typeid(C), &CastTo<C, T>});
    b.ContractsChanged();
}

/// Points every contract of the binding at concrete class T.
template <typename T, typename... Cs>
void SetConcrete(Binding& b) {
    b.concrete = typeid(T);
    b.contracts.clear();
    b.ContractsChanged();
    (AddContract<Cs, T>(b), ...);
}

template <typename T>
Produced ProduceConstructed(InjectContext& ctx) {
    T* object = ConstructRaw<T>(ctx);
    Produced produced{object, Owner::Of(object)};
    InjectMembers(*object, ctx);
    return produced;
}

template <typename T>
void SetConstruct(Binding& b) {
    b.source = Source::Construct;
    b.construct = &ProduceConstructed<T>;
    b.produce = nullptr;
}

template <typename T>
void SetInstance(Binding& b, T* object, Owner owner) {
    b.source = Source::Instance;
    b.instance = object;
    b.instanceOwner = std::move(owner);
    b.construct = nullptr;
    b.produce = nullptr;
}

template <typename R>
struct Pointee {
    using type = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>;
};
template <typename X>
struct Pointee<std::unique_ptr<X>> {
    using type = X;
};
template <typename X>
struct Pointee<std::shared_ptr<X>> {
    using type = X;
};

/// What a method or factory result points at, with its ownership.
template <typename T, typename R>
Produced FromResult(R&& result) {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<D, std::unique_ptr<typename Pointee<D>::type>> ||
                  std::is_same_v<D, std::shared_ptr<typename Pointee<D>::type>>) {
        T* raw = result.get();
        return Produced{raw, Owner::Of(std::move(result))};
    } else if constexpr (std::is_pointer_v<D>) {
        return Produced{static_cast<T*>(result), Owner()};
    } else {
        static_assert(std::is_lvalue_reference_v<R>,
                      "a method returns a smart pointer, a pointer or a reference");
        return Produced{static_cast<T*>(&result), Owner()};
    }
}

template <typename F>
decltype(auto) CallMethod(F& f, Container& c) {
    if constexpr (std::is_invocable_v<F&, Container&>) {
        return f(c);
    } else {
        return f();
    }
}

template <typename F>
using MethodResult = decltype(CallMethod(std::declval<F&>(), std::declval<Container&>()));

template <typename T, typename F>
void SetMethod(Binding& b, F method) {
    b.source = Source::Method;
    b.construct = nullptr;
    b.produce = [method = std::move(method)](InjectContext& ctx) mutable {
        return FromResult<T>(CallMethod(method, ctx.container));
    };
}

template <typename TFactory>
using FactoryResult = decltype(std::declval<TFactory&>().Create());

/// Hands a factory to the container, which keeps it until it is disposed.
void KeepFactory(Container& container, Owner factory);

template <typename T, typename TFactory>
void SetFactory(Binding& b) {
    b.source = Source::Factory;
    b.construct = nullptr;
    b.produce = [](InjectContext& ctx) {
        InjectContext factoryContext{ctx.container, typeid(TFactory), nullptr};
        std::unique_ptr<TFactory> factory = Construct<TFactory>(factoryContext);
        TFactory& f = *factory;
        // the container keeps the factory: what it made may refer to it
        KeepFactory(ctx.container, Owner::Of(std::move(factory)));
        return FromResult<T>(f.Create());
    };
}

}  // namespace terrarch::engine::di::detail
