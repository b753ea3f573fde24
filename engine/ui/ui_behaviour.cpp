// UI component base.
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

void UiBehaviour::OnEnable() { enabled_.OnNext(rx::Unit{}); }

void UiBehaviour::OnDisable() { disabled_.OnNext(rx::Unit{}); }

void UiBehaviour::OnDestroy() {
    // Must come before the completion below: a completed subject passes on no values, so observers
    // would miss the destruction.
    destroyed_.OnNext(rx::Unit{});
    destroyed_.OnCompleted();
    enabled_.OnCompleted();
    disabled_.OnCompleted();
}

}  // namespace terrarch::engine::ui
