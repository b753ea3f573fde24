// The identity sequence and its process-wide instance.
#include "game/ecs/core/uid_generator.hpp"

namespace terrarch::ecs::core {

Uid UidSequence::Next() {
    for (;;) {
        if (current_ == std::numeric_limits<std::int32_t>::max()) current_ = 1;
        ++current_;
        const Uid candidate(current_);
        if (reserved_.insert(candidate)) return candidate;
    }
}

void UidSequence::Clear() {
    reserved_.clear();
    current_ = 0;
}

UidSequence& UidGenerator::Sequence() {
    static UidSequence sequence;
    return sequence;
}

}  // namespace terrarch::ecs::core
