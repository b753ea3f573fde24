// UI reflection managers and subscribers.
#include "game/core/ui_reflection.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"

namespace terrarch::core {

namespace Impls {

// Records UI views by type, fields and properties, attaches click callbacks to widgets, and sends
// audio events when views are enabled or disabled. The views held by the manager are reflected in
// Initialize, and UiReflectionInjection passes the view on its own object to the same Reflect.
// Each subscriber tries one kind of widget and returns false for others, so a component can be
// offered to them in turn. The audio manager does not use the records; it reads the views'
// attributes directly.
void UiReflectionManager::Initialize() {
    for (IUiView* view : views_) Reflect(*view);
}

void UiReflectionManager::Reflect(IUiView& uiView) {
    auto record = std::make_shared<ViewReflected>();
    record->Target = &uiView;
    // typeid on the reference yields the concrete class of the view, not IUiView.
    record->TargetType = engine::app::ShortTypeName(typeid(uiView));
    // A view that does not describe itself is still recorded, with both lists left as constructed.
    if (const auto* reflected = dynamic_cast<const IReflectedView*>(&uiView)) {
        record->FieldInfos = reflected->ReflectedFields();
        record->PropertyInfos = reflected->ReflectedProperties();
    }
    // The record is added only once it is filled, so nothing that reads the collection meets a
    // half-built one.
    collection_.Add(std::move(record));
}

namespace Subscribers {

namespace {
/// The subscription stays until the widget's stream completes, which it does when the widget dies.
void Keep(rx::Observable<rx::Unit> clicks, std::function<void()> onClick) {
    clicks.Subscribe([onClick = std::move(onClick)](rx::Unit) { onClick(); }).Release();
}
}  // namespace

// A null component fails the cast like a wrong type does, and returns false.
bool UiReflectionButtonSubscriber::SubscribeOnObject(engine::scene::Component* value, std::function<void()> onClick) {
    auto* button = dynamic_cast<engine::ui::Button*>(value);
    if (!button) return false;
    Keep(button->OnClickAsObservable(), std::move(onClick));
    return true;
}

bool UiReflectionClickableSubscriber::SubscribeOnObject(engine::scene::Component* value,
                                                        std::function<void()> onClick) {
    auto* clickable = dynamic_cast<IClickable*>(value);
    engine::ui::Button* button = clickable ? clickable->Button() : nullptr;
    if (!button) return false;  // a clickable without its button cannot click: reported as unhandled
    Keep(button->OnClickAsObservable(), std::move(onClick));
    return true;
}

bool UiReflectionToggleSubscriber::SubscribeOnObject(engine::scene::Component* value, std::function<void()> onClick) {
    auto* toggle = dynamic_cast<engine::ui::Toggle*>(value);
    if (!toggle) return false;
    Keep(toggle->OnPointerClickAsObservable(), std::move(onClick));
    return true;
}

}  // namespace Subscribers
}  // namespace Impls

void UiReflectionInjection::Start() {
    const std::string& name = GetGameObject().Name();
    // The manager is checked before it is dereferenced; without one, the view is not looked up at
    // all.
    if (!manager_) {
        engine::app::Log::Error("[" + name + "] No IAudioPlayablesManager");
        return;
    }
    IUiReflectionManager& manager = manager_->Value();
    IUiView* view = GetGameObject().GetComponent<IUiView>();
    if (!view) {
        engine::app::Log::Error("[" + name + "] No IUiView in components");
        return;
    }
    manager.Reflect(*view);
}

void UiControllerAudioPlayableManager::Initialize() {
    for (IUiView* view : views_) {
        const auto* reflected = dynamic_cast<const IReflectedView*>(view);
        auto* behaviour = dynamic_cast<engine::ui::UiBehaviour*>(view);
        // The view must supply both the attributes and the enable and disable streams; one lacking
        // either is skipped silently.
        if (!reflected || !behaviour) continue;
        for (const auto& tag : reflected->ViewAttributes()) {
            // Attributes of other kinds give a null cast and are passed over.
            auto attribute = std::dynamic_pointer_cast<const UiViewAudioEventAttribute>(tag);
            if (!attribute) continue;
            // The lambda shares ownership of the attribute, so it lives as long as the
            // subscription. The audio engine is fetched at each event, not when subscribing.
            auto send = [attribute](rx::Unit) { AudioEngine::Main().Event(*attribute); };
            switch (attribute->UiAction) {
                case EUiAction::Show:
                    // Each attribute gets its own subscription, so a view with two Show attributes
                    // sends two events per enable.
                    subscriptions_.Add(behaviour->OnEnableAsObservable().Subscribe(send));
                    break;
                case EUiAction::Hide:
                    subscriptions_.Add(behaviour->OnDisableAsObservable().Subscribe(send));
                    break;
                default:
                    // The exception leaves the loops at once: earlier subscriptions stay in
                    // subscriptions_, and the remaining views get none.
                    throw std::out_of_range("[UiControllerAudioPlayableManager] Unknown ui action");
            }
        }
    }
}

}  // namespace terrarch::core
