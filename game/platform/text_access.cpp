// The text strategies.
#include "game/platform/text_access.hpp"

#include "engine/ui/text.hpp"

namespace terrarch::platform::Impls {

namespace {
// Reads, writes and watches a text element through the general Component type. CanAccess is the
// one checked cast; the other methods cast unchecked, so they may be called only with an element
// it has accepted.
engine::ui::Text& AsText(engine::scene::Component& element) {
    return static_cast<engine::ui::Text&>(element);
}
}  // namespace

bool ATextComponentAccessStrategy::CanAccess(const engine::scene::Component* element) const {
    // A dynamic_cast of null gives null, so a null element answers false.
    return dynamic_cast<const engine::ui::Text*>(element) != nullptr;
}

std::string ATextComponentAccessStrategy::GetText(const engine::scene::Component& element) const {
    return static_cast<const engine::ui::Text&>(element).GetText();
}

void ATextComponentAccessStrategy::SetText(const std::string& text, engine::scene::Component& element) const {
    AsText(element).AssignText(text);
}

engine::rx::Observable<engine::rx::Unit> ATextComponentAccessStrategy::OnChange(engine::scene::Component& element) const {
    return AsText(element).OnGeometryInvalidated();
}

engine::rx::Disposable ATextComponentAccessStrategy::AddTo(std::shared_ptr<engine::rx::Disposable> subscription,
                                                           engine::scene::Component& element) const {
    // Held weakly so that the destroy handler does not keep the subscription alive; if its owners
    // have dropped it, there is nothing left to dispose.
    std::weak_ptr<engine::rx::Disposable> weak = subscription;
    return AsText(element).OnDestroyAsObservable().Subscribe([weak](engine::rx::Unit) {
        if (auto held = weak.lock()) held->Dispose();
    });
}

}  // namespace terrarch::platform::Impls
