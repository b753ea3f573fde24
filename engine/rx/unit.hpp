// The value carried by streams that carry no data (clicks, "loaded", "next frame").
#pragma once

namespace terrarch::engine::rx {

/// The only value of a stream without data; all units are equal.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace terrarch::engine::rx
