// A standalone injector for scenarios that exercise a few classes on their own: one lazily made instance
// per type, shared until ClearCache. Main thread only.
#pragma once

#include <memory>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "engine/di/type_name.hpp"

namespace terrarch::scenarios::harness {

class DependencyInjector {
  public:
    /// The one instance of T, made with T's constructor without arguments on first request. Asking for T
    /// while T is being made throws std::logic_error "Cyclic dependency detected in {type}". When the
    /// constructor throws, its error reaches the caller as itself and T is not left marked as being made,
    /// so the next request tries again.
    template <typename T>
    static T& Resolve() {
        const std::type_index key(typeid(T));
        auto& entries = Components();
        if (auto it = entries.find(key); it != entries.end()) {
            if (!it->second.object) {
                throw std::logic_error("Cyclic dependency detected in " + std::string(engine::di::TypeName<T>()));
            }
            return *static_cast<T*>(it->second.object.get());
        }
        entries.emplace(key, Entry{});  // the in-progress mark
        struct DropMarkUnlessMade {
            std::type_index key;
            bool made = false;
            ~DropMarkUnlessMade() {
                if (!made) Components().erase(key);
            }
        } guard{key};
        auto instance = std::make_shared<T>();
        Entry& entry = Components().at(key);
        entry.object = instance;
        if constexpr (std::is_base_of_v<engine::di::IDisposable, T>) entry.disposable = instance.get();
        Order().push_back(key);
        guard.made = true;
        return *instance;
    }

    /// Disposes every disposable instance once, in the order they were made, then forgets every instance.
    static void ClearCache();

  private:
    struct Entry {
        std::shared_ptr<void> object;  // empty while the instance is being made
        engine::di::IDisposable* disposable = nullptr;
    };
    static std::unordered_map<std::type_index, Entry>& Components();
    static std::vector<std::type_index>& Order();
};

}  // namespace terrarch::scenarios::harness
