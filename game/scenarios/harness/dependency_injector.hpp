// A standalone injector for scenarios that exercise a few classes on their own: one lazily made instance
// per type, shared until ClearCache, and marked fields filled with them. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/di/type_name.hpp"

namespace terrarch::engine::scene {
class Component;
}

namespace terrarch::scenarios::harness {

/// One marked field, as the injector sees it from the class it was collected for.
struct InjectField {
    std::type_index type;                                  // the field's declared type
    std::function<void(void* self, void* instance)> store;  // self: the collected-for class
    void* (*resolve)();                                    // the declared type's one instance
};

/// The marks of one class: C++ has no reflection, so a class with marked fields states them in a public
///     static void MarkInjectFields(InjectMarks<Self>& marks)
/// of its own, `marks.Field(&Self::_field)` per marked field (a pointer to the one instance; private
/// fields too), and `marks.Base<B>()` when its base B has marks of its own. Unlisted fields are left
/// alone; a class that declares no MarkInjectFields of its own has no marked fields.
template <typename Owner>
class InjectMarks {
  public:
    template <typename T>
    InjectMarks& Field(T* Owner::*member);
    /// The base whose marks follow this class's; one per class.
    template <typename TBase>
    InjectMarks& Base();

  private:
    friend class DependencyInjector;
    std::vector<InjectField> fields_;
    std::vector<InjectField> (*base_)() = nullptr;
};

class DependencyInjector {
  public:
    /// The one instance of T, made with T's constructor without arguments on first request (not injected
    /// in turn). Asking for T while T is being made throws std::logic_error "Cyclic dependency detected in
    /// {type}"; a T without such a constructor (an interface) that was never given by ReplaceComponent
    /// throws std::logic_error. When the constructor throws, its error reaches the caller as itself and T
    /// is not left marked as being made, so the next request tries again.
    template <typename T>
    static T& Resolve();

    /// Fills every marked field of `target` (its class's, then its bases', as T declares them) with the
    /// one instance of the field's type. T is the class whose marks count: pass the most derived one.
    template <typename T>
    static void InjectObject(T& target) {
        for (const InjectField& field : GetFields<T>()) field.store(&target, field.resolve());
    }
    /// InjectObject for a behaviour on a game object.
    template <typename T>
    static void Inject(T& behaviour) {
        static_assert(std::is_base_of_v<engine::scene::Component, T>, "Inject takes a behaviour");
        InjectObject(behaviour);
    }

    /// Makes `component` the instance of T, then points every marked field of exactly type T of the
    /// instances made so far at it; fields of T's bases or interfaces, and behaviours filled through
    /// Inject, keep what they hold.
    template <typename T>
    static void ReplaceComponent(std::shared_ptr<T> component);

    /// The marked fields of T, most derived class first, collected once until ClearCache.
    template <typename T>
    static const std::vector<InjectField>& GetFields();
    /// The marked fields of T collected anew: T's own, then those of the base it names, and so on.
    template <typename T>
    static std::vector<InjectField> GetInjectFields();

    /// Disposes every disposable instance once, in the order they were made, then forgets every
    /// instance and every collected field list.
    static void ClearCache();

  private:
    struct Entry {
        std::shared_ptr<void> object;  // empty while the instance is being made
        engine::di::IDisposable* disposable = nullptr;
        const std::vector<InjectField>& (*fields)() = nullptr;  // of the instance's class
    };
    template <typename T>
    static Entry MakeEntry(const std::shared_ptr<T>& instance) {
        Entry entry{instance, nullptr, &GetFields<T>};
        if constexpr (std::is_base_of_v<engine::di::IDisposable, T>) entry.disposable = instance.get();
        return entry;
    }
    template <typename T>
    static constexpr bool HasOwnMarks() {
        return requires(InjectMarks<T>& marks) { T::MarkInjectFields(marks); };
    }
    static std::unordered_map<std::type_index, Entry>& Components();
    static std::vector<std::type_index>& Order();
    static std::unordered_map<std::type_index, std::vector<InjectField>>& CachedFields();
};

template <typename Owner>
template <typename T>
InjectMarks<Owner>& InjectMarks<Owner>::Field(T* Owner::*member) {
    fields_.push_back(InjectField{
        typeid(T),
        [member](void* self, void* instance) { static_cast<Owner*>(self)->*member = static_cast<T*>(instance); },
        [] { return static_cast<void*>(&DependencyInjector::Resolve<T>()); }});
    return *this;
}

template <typename Owner>
template <typename TBase>
InjectMarks<Owner>& InjectMarks<Owner>::Base() {
    static_assert(std::is_base_of_v<TBase, Owner> && !std::is_same_v<TBase, Owner>);
    if (base_) throw std::logic_error("[DependencyInjector] " + engine::di::TypeName<Owner>() + " names two bases");
    // the base's fields, reached from this class's object
    base_ = [] {
        std::vector<InjectField> fields = DependencyInjector::GetInjectFields<TBase>();
        for (InjectField& field : fields) {
            field.store = [inner = std::move(field.store)](void* self, void* instance) {
                inner(static_cast<TBase*>(static_cast<Owner*>(self)), instance);
            };
        }
        return fields;
    };
    return *this;
}

template <typename T>
T& DependencyInjector::Resolve() {
    const std::type_index key(typeid(T));
    auto& entries = Components();
    if (auto it = entries.find(key); it != entries.end()) {
        if (!it->second.object) {
            throw std::logic_error("Cyclic dependency detected in " + engine::di::TypeName<T>());
        }
        return *static_cast<T*>(it->second.object.get());
    }
    if constexpr (!std::is_default_constructible_v<T>) {
        throw std::logic_error("[DependencyInjector] " + engine::di::TypeName<T>() +
                               " has no constructor without arguments");
    } else {
        entries.emplace(key, Entry{});  // the in-progress mark
        struct DropMarkUnlessMade {
            std::type_index key;
            bool made = false;
            ~DropMarkUnlessMade() {
                if (!made) Components().erase(key);
            }
        } guard{key};
        auto instance = std::make_shared<T>();
        Components().at(key) = MakeEntry(instance);
        Order().push_back(key);
        guard.made = true;
        return *instance;
    }
}

template <typename T>
void DependencyInjector::ReplaceComponent(std::shared_ptr<T> component) {
    if (!component) throw std::invalid_argument("[DependencyInjector] ReplaceComponent takes an instance");
    const std::type_index key(typeid(T));
    auto& entries = Components();
    const bool known = entries.count(key) > 0;
    entries[key] = MakeEntry(component);
    if (!known) Order().push_back(key);
    void* instance = component.get();
    for (auto& [type, entry] : entries) {
        if (!entry.object) continue;  // still being made
        for (const InjectField& field : entry.fields()) {
            if (field.type == key) field.store(entry.object.get(), instance);
        }
    }
}

template <typename T>
const std::vector<InjectField>& DependencyInjector::GetFields() {
    auto& cache = CachedFields();
    const std::type_index key(typeid(T));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, GetInjectFields<T>()).first->second;
}

template <typename T>
std::vector<InjectField> DependencyInjector::GetInjectFields() {
    if constexpr (HasOwnMarks<T>()) {
        InjectMarks<T> marks;
        T::MarkInjectFields(marks);
        std::vector<InjectField> fields = std::move(marks.fields_);
        if (marks.base_) {
            for (InjectField& field : marks.base_()) fields.push_back(std::move(field));
        }
        return fields;
    } else {
        return {};
    }
}

/// Times a stretch of work: Start resets and starts the one stopwatch, Stop stops it and logs
/// "[StopwatchUtils] {elapsed ms}".
class StopwatchUtils {
  public:
    static void Start();
    static void Stop();
};

}  // namespace terrarch::scenarios::harness
