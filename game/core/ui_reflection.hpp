// UI reflection: views list their tagged members in a table; managers read the tables and subscribe to
// the clicks of the tagged widgets (the click sounds).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/app/type_name.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/reactive_collection.hpp"
#include "engine/scene/component.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/ui_view.hpp"

namespace terrarch::engine::ui {
class Button;
}

namespace terrarch::core {

/// A tag on a view member (or on a whole view).
class IAttribute {
  public:
    virtual ~IAttribute() = default;
};

/// A tag that is a sound request.
class AAudioEventAttribute : public IAttribute, public IAudioEvent {
  public:
    AAudioEventAttribute(EAudioAction action, std::string eventName, EEventType eventType)
        : event_(action, std::move(eventName), eventType) {}
    EAudioAction AudioAction() const override { return event_.AudioAction(); }
    const std::string& EventName() const override { return event_.EventName(); }
    EEventType EventType() const override { return event_.EventType(); }

  private:
    AudioEvent event_;
};

/// The tag put on view members; every one in the game is (Play, "Click").
class AudioEventAttribute final : public AAudioEventAttribute {
  public:
    AudioEventAttribute(EAudioAction action, std::string eventName, EEventType eventType = EEventType::OneShot)
        : AAudioEventAttribute(action, std::move(eventName), eventType) {}
};

enum class EUiAction { Show = 0, Hide = 1 };

/// A tag for a whole view: the request goes out when the view is shown or hidden. No view carries one.
class UiViewAudioEventAttribute final : public AAudioEventAttribute {
  public:
    UiViewAudioEventAttribute(EUiAction uiAction, EAudioAction action, std::string eventName, EEventType eventType)
        : AAudioEventAttribute(action, std::move(eventName), eventType), UiAction(uiAction) {}
    EUiAction UiAction;
};

using Tags = std::vector<std::shared_ptr<const IAttribute>>;

/// One member of a view as its table states it: its name, the widget it holds (nullable) and its tags.
struct MemberInfo {
    std::string name;
    engine::scene::Component* value = nullptr;
    std::string valueType;  // the class of the value, for log lines; empty when it holds nothing
    Tags tags;
};

/// A table entry for `value` (nullable).
template <typename T>
MemberInfo Member(std::string name, T* value, Tags tags) {
    return {std::move(name), value, value ? engine::app::ShortTypeName(typeid(*value)) : std::string(),
            std::move(tags)};
}

/// The click sound every tagged widget of the game plays.
inline std::shared_ptr<const IAttribute> ClickTag() {
    return std::make_shared<const AudioEventAttribute>(EAudioAction::Play, "Click");
}

/// A view that states its members. Fields and properties are listed class by class, the view's own class
/// first, then each base class.
class IReflectedView {
  public:
    virtual ~IReflectedView() = default;
    virtual std::vector<MemberInfo> ReflectedFields() const = 0;
    virtual std::vector<MemberInfo> ReflectedProperties() const { return {}; }
    /// Tags on the view itself.
    virtual Tags ViewAttributes() const { return {}; }
};

/// A widget that exposes the button to click.
class IClickable {
  public:
    virtual ~IClickable() = default;
    virtual engine::ui::Button* Button() const = 0;
};

/// What was read of one view: the view and its members.
struct ViewReflected {
    IUiView* Target = nullptr;
    std::string TargetType;  // the view's class, for log lines
    std::vector<MemberInfo> FieldInfos;
    std::vector<MemberInfo> PropertyInfos;
};

class IUiReflectionManager {
  public:
    virtual ~IUiReflectionManager() = default;
    /// Every view reflected so far, in order; additions are observable.
    virtual const rx::ReactiveCollection<std::shared_ptr<const ViewReflected>>& ViewReflectedCollection() const = 0;
    /// Reads `uiView`'s members and appends the record.
    virtual void Reflect(IUiView& uiView) = 0;
};

/// Subscribes a click handler to one kind of widget.
class IUiReflectionSubscriber {
  public:
    virtual ~IUiReflectionSubscriber() = default;
    /// When `value` is of this subscriber's kind, subscribes `onClick` to its clicks for as long as the
    /// widget lives and returns true; otherwise false. A null value is accepted by none.
    virtual bool SubscribeOnObject(engine::scene::Component* value, std::function<void()> onClick) = 0;
};

namespace Impls {

class UiReflectionManager final : public IUiReflectionManager, public di::IInitializable {
  public:
    using Inject = di::Inject<std::vector<IUiView*>>;
    using Contracts = di::Contracts<IUiReflectionManager>;
    explicit UiReflectionManager(std::vector<IUiView*> views) : views_(std::move(views)) {}

    /// Reflects every view of the container, in list order.
    void Initialize() override;
    const rx::ReactiveCollection<std::shared_ptr<const ViewReflected>>& ViewReflectedCollection() const override {
        return collection_;
    }
    void Reflect(IUiView& uiView) override;

  private:
    std::vector<IUiView*> views_;
    rx::ReactiveCollection<std::shared_ptr<const ViewReflected>> collection_;
};

namespace Subscribers {

/// Buttons: their clicks.
class UiReflectionButtonSubscriber final : public IUiReflectionSubscriber {
  public:
    bool SubscribeOnObject(engine::scene::Component* value, std::function<void()> onClick) override;
};
/// IClickable widgets: the clicks of their button.
class UiReflectionClickableSubscriber final : public IUiReflectionSubscriber {
  public:
    bool SubscribeOnObject(engine::scene::Component* value, std::function<void()> onClick) override;
};
/// Toggles: every pointer click, whether or not it changes the value.
class UiReflectionToggleSubscriber final : public IUiReflectionSubscriber {
  public:
    bool SubscribeOnObject(engine::scene::Component* value, std::function<void()> onClick) override;
};

}  // namespace Subscribers
}  // namespace Impls

/// The base of a manager that reacts to one tag type on every member of every reflected view.
template <typename TAttribute>
class AUiReflectionAttributeBased : public di::IInitializable, public di::IDisposable {
  public:
    AUiReflectionAttributeBased(std::vector<IUiReflectionSubscriber*> uiReflectionSubscribers,
                                IUiReflectionManager& uiReflectionManager)
        : subscribers_(std::move(uiReflectionSubscribers)), manager_(uiReflectionManager) {}

    /// Reflects the views already in the manager's collection, then each one added later.
    void Initialize() override {
        name_ = engine::app::ShortTypeName(typeid(*this));
        for (const auto& view : manager_.ViewReflectedCollection()) ReflectView(view);
        additions_ = manager_.ViewReflectedCollection().ObserveAdd().Subscribe(
            [this](const rx::CollectionAddEvent<std::shared_ptr<const ViewReflected>>& e) { ReflectView(e.Value); });
    }
    /// Ends the subscription to additions; the click subscriptions end with their widgets.
    void Dispose() override { additions_.Dispose(); }

  protected:
    virtual void OnClick(IUiView& target, engine::scene::Component* observable, const TAttribute& attribute) = 0;

  private:
    void ReflectView(const std::shared_ptr<const ViewReflected>& view) {
        for (const MemberInfo& m : view->PropertyInfos) ReflectMember(view, m);
        for (const MemberInfo& m : view->FieldInfos) ReflectMember(view, m);
    }
    void ReflectMember(const std::shared_ptr<const ViewReflected>& view, const MemberInfo& member) {
        for (const auto& tag : member.tags) {
            auto attribute = std::dynamic_pointer_cast<const TAttribute>(tag);
            if (attribute) Subscribe(view, member, std::move(attribute));
        }
    }
    void Subscribe(const std::shared_ptr<const ViewReflected>& view, const MemberInfo& member,
                   std::shared_ptr<const TAttribute> attribute) {
        engine::scene::Component* value = member.value;
        IUiView* target = view->Target;
        auto onClick = [this, target, value, attribute] { OnClick(*target, value, *attribute); };
        for (IUiReflectionSubscriber* s : subscribers_) {
            if (s->SubscribeOnObject(value, onClick)) return;
        }
        engine::app::Log::Error("[" + name_ + "] No subscriber for target: " + view->TargetType + " observable: " +
                                (value ? member.valueType : std::string("null")));
    }

    std::vector<IUiReflectionSubscriber*> subscribers_;
    IUiReflectionManager& manager_;
    std::string name_;
    rx::Disposable additions_;
};

/// Plays the tag of each clicked member through the main audio engine.
class UiReflectionAudioManager final : public AUiReflectionAttributeBased<AudioEventAttribute> {
  public:
    using Inject = di::Inject<std::vector<IUiReflectionSubscriber*>, IUiReflectionManager&>;
    using Contracts = di::Contracts<>;  // it serves nothing: it lives for its initialization
    using AUiReflectionAttributeBased::AUiReflectionAttributeBased;

  protected:
    void OnClick(IUiView&, engine::scene::Component*, const AudioEventAttribute& attribute) override {
        AudioEngine::Main().Event(attribute);
    }
};

/// For views not bound in a container: at start, reflects the view on its own object.
class UiReflectionInjection final : public engine::scene::Component {
  public:
    using InjectMethod = di::Inject<di::Lazy<IUiReflectionManager>>;
    void Construct(di::Lazy<IUiReflectionManager> manager) { manager_.emplace(std::move(manager)); }

  protected:
    void Start() override;

  private:
    std::optional<di::Lazy<IUiReflectionManager>> manager_;
};

/// Sends the show and hide tags of the bound views when the views' objects are enabled or disabled.
/// No installer binds it.
class UiControllerAudioPlayableManager final : public di::IInitializable, public di::IDisposable {
  public:
    using Inject = di::Inject<std::vector<IUiView*>>;
    explicit UiControllerAudioPlayableManager(std::vector<IUiView*> views) : views_(std::move(views)) {}
    /// A tag with another action than Show or Hide throws std::out_of_range.
    void Initialize() override;
    void Dispose() override { subscriptions_.Dispose(); }

  private:
    std::vector<IUiView*> views_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace terrarch::core
