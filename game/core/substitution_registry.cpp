// Substitution registry: the two process-wide maps.
#include "game/core/substitution_registry.hpp"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/di/type_name.hpp"

namespace terrarch::core {

namespace {

// Lookups only, so hash order never reaches a result.
template <typename Entry>
std::unordered_map<std::type_index, Entry>& Map() {
    // Each Entry type instantiates its own map, so one contract can hold an instance and a class
    // entry side by side. The map is built at the first call, so registering during static
    // initialisation works too.
    static std::unordered_map<std::type_index, Entry> map;
    return map;
}

// Adding and replacing share this path and differ only when the contract is already present. A
// refused add throws before anything is written, so the first entry stays in force.
template <typename Entry>
void Put(std::type_index contract, Entry entry, bool replace, const char* what) {
    auto& map = Map<Entry>();
    auto it = map.find(contract);
    if (it == map.end()) {
        map.emplace(contract, std::move(entry));
        return;
    }
    if (!replace) {
        throw std::invalid_argument(
            fmt::format("[ResourceSubstitute] A substitute {} for {} is already registered", what,
                        engine::di::TypeName(contract)));
    }
    it->second = std::move(entry);
}

}  // namespace

void ResourceSubstitute::PutData(std::type_index contract, DataEntry entry, bool replace) {
    Put(contract, std::move(entry), replace, "instance");
}

void ResourceSubstitute::PutType(std::type_index contract, TypeEntry entry, bool replace) {
    Put(contract, std::move(entry), replace, "class");
}

// Both erasures run before the results are combined; joining the two calls directly with || would
// skip the class entry whenever an instance entry was found.
bool ResourceSubstitute::Remove(std::type_index contract) {
    const bool data = Map<DataEntry>().erase(contract) > 0;
    const bool type = Map<TypeEntry>().erase(contract) > 0;
    return data || type;
}

void ResourceSubstitute::Clear() {
    Map<DataEntry>().clear();
    Map<TypeEntry>().clear();
}

// The pointer leads into the map. Later insertions do not move it, but removing the contract or
// Clear() leaves it dangling.
const ResourceSubstitute::DataEntry* ResourceSubstitute::FindData(std::type_index contract) {
    auto& map = Map<DataEntry>();
    auto it = map.find(contract);
    return it == map.end() ? nullptr : &it->second;
}

const ResourceSubstitute::TypeEntry* ResourceSubstitute::FindType(std::type_index contract) {
    auto& map = Map<TypeEntry>();
    auto it = map.find(contract);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace terrarch::core
