// A type carried as a value, so a visitor can be handed the variables record type a strategy reads.
#pragma once

namespace terrarch::data {

template <typename T>
struct RecordTag {
    using type = T;
};

}  // namespace terrarch::data
