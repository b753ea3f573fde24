// The text form of a work.
#include "game/world/units/ai/brain_work.hpp"

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"

namespace terrarch::world::units::Impls {

Work::WorkStreams& Work::Streams() const {
    if (!streams_) {
        streams_ = std::make_unique<WorkStreams>();
        if (removed_) Complete(*streams_);
    }
    return *streams_;
}

void Work::CompleteStreams() {
    removed_ = true;
    if (streams_) Complete(*streams_);
}

void Work::Complete(WorkStreams& streams) {
    streams.begin.Dispose();
    streams.execute.Dispose();
    streams.end.Dispose();
}

std::string Work::ToString() const {
    return fmt::format("Action {0}, next update will be {1}, current weight {2}",
                       terrarch::core::EnumToString(ActionType()), nextUpdateTime_, weight_);
}

}  // namespace terrarch::world::units::Impls
