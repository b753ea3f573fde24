// Readable names of C++ types, for error messages that name a contract or a class.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace terrarch::engine::app {

/// The demangled name of `type`, namespaces included ("terrarch::world::map::IMapService").
std::string TypeName(std::type_index type);
/// The name without its namespaces ("IMapService"); template arguments are kept.
std::string ShortTypeName(std::type_index type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace terrarch::engine::app
