// Substitution registry: a process-wide table through which production bindings can be swapped for fakes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/di/container.hpp"

namespace terrarch::core {

/// Implemented by a substitute that decorates the production object: the registry hands it the
/// production instance before binding it.
template <typename T>
class IWrapper {
  public:
    virtual ~IWrapper() = default;
    virtual void SetWrapped(T& wrapped) = 0;
};

/// Installers bind databases, providers and states through these operations; with nothing registered
/// they bind production exactly as a direct binding would. Built-in scenarios register fakes before the
/// containers are built and Clear() afterwards. Keys are exact contract types; a substitute registered
/// under a base interface of a contract does not apply to it. Read at installation time only; main thread.
class ResourceSubstitute {
  public:
    using ScopeBinder = engine::di::ScopeBinder;
    using Container = engine::di::Container;

    /// Registers `instance` for TContract; a second instance for one contract throws std::invalid_argument.
    template <typename TContract, typename TObject>
    static void AddSubstitute(std::shared_ptr<TObject> instance) {
        PutData(typeid(TContract), MakeData<TContract>(std::move(instance)), false);
    }
    /// Registers class TConcrete for TContract; a second class for one contract throws std::invalid_argument.
    template <typename TContract, typename TConcrete>
    static void AddSubstitute() {
        PutType(typeid(TContract), MakeType<TContract, TConcrete>(), false);
    }
    /// Sets the instance entry of TContract, adding it when there is none.
    template <typename TContract, typename TObject>
    static void ReplaceSubstitute(std::shared_ptr<TObject> instance) {
        PutData(typeid(TContract), MakeData<TContract>(std::move(instance)), true);
    }
    /// Sets the class entry of TContract, adding it when there is none.
    template <typename TContract, typename TConcrete>
    static void ReplaceSubstitute() {
        PutType(typeid(TContract), MakeType<TContract, TConcrete>(), true);
    }
    /// Removes both entries of TContract; true when either existed.
    template <typename TContract>
    static bool RemoveSubstitute() {
        return Remove(typeid(TContract));
    }
    /// Empties the instance entries, then the class entries.
    static void Clear();

    /// The registered instance of TContract, or nullptr.
    template <typename TContract>
    static std::shared_ptr<TContract> GetSubstituteData() {
        const DataEntry* entry = FindData(typeid(TContract));
        return entry ? std::static_pointer_cast<TContract>(entry->object) : nullptr;
    }
    /// The registered class of TContract, or none.
    template <typename TContract>
    static std::optional<std::type_index> GetSubstituteType() {
        const TypeEntry* entry = FindType(typeid(TContract));
        return entry ? std::optional<std::type_index>(entry->type) : std::nullopt;
    }

    /// Binds TContract to its registered instance, else to `instance`; a chosen IWrapper<TContract>
    /// receives `instance` first. Class entries are not consulted.
    template <typename TContract>
    static ScopeBinder BindInstanceFromSubstitute(Container& container, TContract& instance) {
        std::shared_ptr<TContract> substitute = GetSubstituteData<TContract>();
        if constexpr (std::is_polymorphic_v<TContract>) {
            TContract* chosen = substitute ? substitute.get() : &instance;
            if (auto* wrapper = dynamic_cast<IWrapper<TContract>*>(chosen)) wrapper->SetWrapped(instance);
        }
        if (substitute) return container.Bind<TContract>().FromInstance(std::move(substitute));
        return container.Bind<TContract>().FromInstance(instance);
    }
    /// Binds, in this order of precedence: the interfaces of TContract's registered class to that class;
    /// else the interfaces of the registered instance's class to that instance; else the interfaces of
    /// TConcrete to TConcrete. A class's interfaces are its Contracts alias (else just TContract).
    template <typename TContract, typename TConcrete>
    static ScopeBinder BindSubstituteInterfacesTo(Container& container) {
        if (const TypeEntry* type = FindType(typeid(TContract))) return type->bind(container);
        if (const DataEntry* data = FindData(typeid(TContract))) return data->bind(container);
        return BindClass<TContract, TConcrete>(container);
    }
    /// Completes a started binding of TContract: to its registered instance, else to what the
    /// production factory TFactory creates.
    template <typename TContract, typename TFactory>
    static ScopeBinder FromFactorySubstitute(engine::di::ContractBinder<TContract> binder) {
        if (auto substitute = GetSubstituteData<TContract>())
            return binder.FromInstance(std::move(substitute));
        return binder.template FromFactory<TFactory>();
    }
    /// Binds TContract to its registered instance, else to class TType.
    template <typename TContract, typename TType>
    static ScopeBinder BindFromSubstitute(Container& container) {
        if (auto substitute = GetSubstituteData<TContract>()) {
            return container.Bind<TContract>().FromInstance(std::move(substitute));
        }
        return container.Bind<TContract>().template To<TType>();
    }
    /// For each object, binds its own class to the instance registered under that class, else to the
    /// object itself; no scope is set.
    template <typename... T>
    static void BindFromSubstitutions(Container& container, T&... instances) {
        (BindOwnClass(container, instances), ...);
    }

  private:
    using Bind = std::function<ScopeBinder(Container&)>;
    struct DataEntry {
        std::shared_ptr<void> object;  // points at the TContract part of the registered object
        Bind bind;                     // binds the object's interfaces to it
    };
    struct TypeEntry {
        std::type_index type;
        Bind bind;  // binds the class's interfaces to it
    };

    template <typename TContract, typename TClass>
    static ScopeBinder BindClass(Container& container) {
        if constexpr (engine::di::detail::HasContracts<TClass>) {
            return container.BindInterfacesTo<TClass>();
        } else {
            return container.Bind<TContract>().template To<TClass>();
        }
    }
    template <typename TContract, typename TObject>
    static DataEntry MakeData(std::shared_ptr<TObject> instance) {
        static_assert(std::is_convertible_v<TObject*, TContract*>,
                      "a substitute must implement its contract");
        std::shared_ptr<TContract> asContract = instance;
        return DataEntry{std::move(asContract), [instance](Container& c) -> ScopeBinder {
                             if constexpr (engine::di::detail::HasContracts<TObject>) {
                                 return c.BindInterfacesTo<TObject>().FromInstance(instance);
                             } else {
                                 return c.Bind<TContract>().FromInstance(instance);
                             }
                         }};
    }
    template <typename TContract, typename TConcrete>
    static TypeEntry MakeType() {
        static_assert(std::is_convertible_v<TConcrete*, TContract*>,
                      "a substitute must implement its contract");
        return TypeEntry{typeid(TConcrete), [](Container& c) { return BindClass<TContract, TConcrete>(c); }};
    }
    template <typename T>
    static void BindOwnClass(Container& container, T& instance) {
        if (auto substitute = GetSubstituteData<T>()) {
            container.Bind<T>().FromInstance(std::move(substitute));
        } else {
            container.Bind<T>().FromInstance(instance);
        }
    }

    static void PutData(std::type_index contract, DataEntry entry, bool replace);
    static void PutType(std::type_index contract, TypeEntry entry, bool replace);
    static bool Remove(std::type_index contract);
    static const DataEntry* FindData(std::type_index contract);
    static const TypeEntry* FindType(std::type_index contract);
};

}  // namespace terrarch::core
