// The links a player taps in a text: a stream of the text's link records.
#pragma once

#include "engine/rx/observable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/rx_extensions.hpp"

namespace terrarch::ecs::core::GlyphonObservableExtensions {

/// On each pointer click on `text`: the link under the place where the press began (the press's camera),
/// when there is one; clicks elsewhere emit nothing. Disposing the subscription leaves the clicks.
inline rx::Observable<engine::ui::LinkInfo> OnIntersectingLink(engine::ui::Text& text) {
    engine::ui::Text* target = &text;
    return rx::Create<engine::ui::LinkInfo>([target](const rx::ObserverPtr<engine::ui::LinkInfo>& observer) {
        return terrarch::core::OnPointerClickAsObservable(target).Subscribe(
            [target, observer](const engine::input::PointerEventData& data) {
                const int index = target->FindIntersectingLink(data.pressPosition, data.pressEventCamera);
                if (index == -1) return;
                observer->OnNext(target->GetTextInfo().linkInfo[static_cast<std::size_t>(index)]);
            });
    });
}

}  // namespace terrarch::ecs::core::GlyphonObservableExtensions
