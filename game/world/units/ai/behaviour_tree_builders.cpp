// The task builders library.
#include "game/world/units/ai/behaviour_tree_builders.hpp"

namespace terrarch::world::units::Impls {

// Linear scan comparing whole names, case included; with duplicates the builder earliest in the
// list hides later ones.
ITaskBuilder* TaskBuildersLibrary::Get(std::string_view name) const {
    for (ITaskBuilder* builder : builders_)
        if (builder->Name() == name) return builder;
    return nullptr;
}

}  // namespace terrarch::world::units::Impls
