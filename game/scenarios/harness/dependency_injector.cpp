// The standalone injector's shared instances.
#include "game/scenarios/harness/dependency_injector.hpp"

namespace terrarch::scenarios::harness {

std::unordered_map<std::type_index, DependencyInjector::Entry>& DependencyInjector::Components() {
    static std::unordered_map<std::type_index, Entry> components;
    return components;
}

std::vector<std::type_index>& DependencyInjector::Order() {
    static std::vector<std::type_index> order;
    return order;
}

void DependencyInjector::ClearCache() {
    // taken out first: a Dispose that resolves again works on an empty cache
    auto components = std::move(Components());
    auto order = std::move(Order());
    Components().clear();
    Order().clear();
    for (const auto& key : order) {
        auto it = components.find(key);
        if (it != components.end() && it->second.disposable) it->second.disposable->Dispose();
    }
}

}  // namespace terrarch::scenarios::harness
