// Parameter readers.
#include "game/data/parameter_readers.hpp"

namespace terrarch::data::Impls {

// An unknown type is not an error. The caller gets its own list, whose entries still share the
// reader's access objects.
ParameterAccessList FieldParameterReader::GetParametersAccess(std::type_index type) const {
    const auto it = accesses_.find(type);
    return it == accesses_.end() ? ParameterAccessList{} : it->second;
}

ParameterAccessList ParameterReaderService::GetParameterAccesses(std::type_index type) const {
    ParameterAccessList all;
    for (const IParameterReader* reader : readers_) {
        // Lists are appended without merging, so a type known to two readers can yield the same
        // name twice.
        auto list = reader->GetParametersAccess(type);
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

}  // namespace terrarch::data::Impls
