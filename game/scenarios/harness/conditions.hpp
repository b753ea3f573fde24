// Conditions the scenarios wait on: each answers whether an expected state holds now and names itself
// for the failure message. Object conditions look names up on the harness's stage on every ask.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/app/type_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/ui_view.hpp"
#include "game/scenarios/harness/stage.hpp"

namespace terrarch::engine::ui {
class Button;
}

namespace terrarch::scenarios::harness {

/// A state polled once per frame; Satisfied reads the live state and changes nothing.
class ICondition {
  public:
    virtual ~ICondition() = default;
    virtual bool Satisfied() = 0;
    /// The condition's name for a failure message, as of now.
    virtual std::string ToString() const = 0;
};

/// The text forms the conditions print: floats shortest, booleans "True" or "False".
inline std::string ConditionText(const std::string& s) {
    return s;
}
inline std::string ConditionText(bool b) {
    return b ? "True" : "False";
}
inline std::string ConditionText(float f) {
    return fmt::format("{}", f);
}

/// An inclusive range of two floats.
struct Interval {
    float Origin = 0;
    float End = 0;
    std::string ToString() const { return fmt::format("{}: {}, {}: {}", "Origin", Origin, "End", End); }
};
inline std::string ConditionText(const Interval& i) {
    return i.ToString();
}

/// The base of the named conditions: the watched object's name and the expected value.
template <typename T>
class Condition : public ICondition {
  public:
    Condition() = default;
    explicit Condition(T param) : Param(std::move(param)) {}
    Condition(std::string objectName, T param) : ObjectName(std::move(objectName)), Param(std::move(param)) {}

    /// The class's full name, a blank, and the parameter between single quotes.
    std::string ToString() const override { return ClassName() + " '" + ConditionText(Param) + "'"; }

    std::string ObjectName;
    T Param{};

  protected:
    virtual std::string ClassName() const = 0;
};

/// A check with a name; a missing check counts as false.
class BoolCondition final : public Condition<std::string> {
  public:
    BoolCondition(std::function<bool()> getter, std::string conditionName)
        : _getter(std::move(getter)), _conditionName(std::move(conditionName)) {}
    bool Satisfied() override { return _getter && _getter(); }
    std::string ToString() const override {
        return _conditionName.empty() ? "BoolCondition(" + std::string(_getter ? "a check" : "no check") + ")"
                                      : _conditionName;
    }

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::BoolCondition"; }

  private:
    std::function<bool()> _getter;
    std::string _conditionName;
};

/// The object named Path is found (found means active in its hierarchy); the last ask keeps it in Obj.
class ObjectAppeared : public Condition<std::string> {
  public:
    explicit ObjectAppeared(std::string path) : Path(std::move(path)) {}
    bool Satisfied() override;
    std::string ToString() const override { return "ObjectAppeared(" + Path + ")"; }

    std::string Path;
    engine::scene::GameObject* Obj = nullptr;  // nullable: valid until the next frame

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::ObjectAppeared"; }
};

/// Absent or inactive: a name that never existed holds.
class ObjectDisappeared final : public ObjectAppeared {
  public:
    using ObjectAppeared::ObjectAppeared;
    bool Satisfied() override { return !ObjectAppeared::Satisfied(); }
    std::string ToString() const override { return "ObjectDisappeared(" + Path + ")"; }
};

/// The found object carries a component of kind T on itself.
template <typename T>
class ComponentAppeared final : public Condition<std::string> {
  public:
    explicit ComponentAppeared(std::string path) : Path(std::move(path)) {}
    bool Satisfied() override {
        _obj = Stage::Current().Find(Path);
        Component = _obj ? _obj->GetComponent<T>() : nullptr;
        return Component != nullptr;
    }
    std::string ToString() const override { return "ComponentAppeared(" + Path + ")"; }

    std::string Path;
    T* Component = nullptr;

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::ComponentAppeared"; }

  private:
    engine::scene::GameObject* _obj = nullptr;
};

/// The first T on `object` or below it that is active and enabled, depth first in sibling order.
template <typename T>
T* FirstActiveComponentIn(const engine::scene::GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    T* found = nullptr;
    object.ForEachComponent<T>([&found](T& t) {
        if (!found && t.IsActiveAndEnabled()) found = &t;
    });
    for (std::size_t i = 0; !found && i < object.GetTransform().ChildCount(); ++i)
        found = FirstActiveComponentIn<T>(object.GetTransform().GetChild(i).GetGameObject());
    return found;
}

/// The first active and enabled T in the stage's scenes, in the order of Stage::Roots; nullptr when none.
template <typename T>
T* FirstActiveComponent() {
    for (auto* root : Stage::Current().Roots())
        if (T* t = FirstActiveComponentIn<T>(*root)) return t;
    return nullptr;
}

/// An active component of kind T exists in the stage's scenes, and its object is active; the last ask
/// keeps it in Component. A class and a template cannot share a name, hence "Of".
template <typename T>
class ObjectAppearedOf : public Condition<std::string> {
  public:
    static_assert(std::is_base_of_v<engine::scene::Component, T>, "components are looked for by kind");
    bool Satisfied() override {
        Component = FirstActiveComponent<T>();
        return Component != nullptr && Component->GetGameObject().ActiveSelf();
    }

    T* Component = nullptr;  // nullable: valid until the next frame

  protected:
    std::string ClassName() const override { return Named("ObjectAppearedOf"); }
    static std::string Named(const char* condition) {
        return std::string("terrarch::scenarios::harness::") + condition + "<" +
               engine::app::ShortTypeName(typeid(T)) + ">";
    }
};

/// No active component of kind T exists, or its object is not active.
template <typename T>
class ObjectDisappearedOf final : public ObjectAppearedOf<T> {
  public:
    bool Satisfied() override { return !ObjectAppearedOf<T>::Satisfied(); }

  protected:
    std::string ClassName() const override { return ObjectAppearedOf<T>::Named("ObjectDisappearedOf"); }
};

/// The named object exists and carries a button.
class ButtonAccessible final : public Condition<std::string> {
  public:
    ButtonAccessible(engine::scene::GameObject* button, std::string buttonName)
        : _button(button ? button->LifeToken() : std::weak_ptr<const void>()),
          _object(button),
          _buttonName(std::move(buttonName)) {}
    bool Satisfied() override { return FailureText().empty(); }
    std::string ToString() const override {
        auto text = FailureText();
        return text.empty() ? "Button (" + _buttonName + ") is accessible" : text;
    }

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::ButtonAccessible"; }

  private:
    std::string FailureText() const;
    std::weak_ptr<const void> _button;  // the object's life: a destroyed object reads as missing
    engine::scene::GameObject* _object;
    std::string _buttonName;
};

/// The active scene's name equals the parameter.
class SceneLoaded final : public Condition<std::string> {
  public:
    explicit SceneLoaded(std::string scene) : Condition(std::move(scene)) {}
    bool Satisfied() override { return Stage::Current().ActiveSceneName() == Param; }

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::SceneLoaded"; }
};

/// A canvas group's alpha within 0.05 of the value while the group exists.
class CanvasGroupAlphaCondition final : public Condition<std::string> {
  public:
    CanvasGroupAlphaCondition(engine::ui::CanvasGroup* group, float value);
    bool Satisfied() override;
    std::string ToString() const override;

  protected:
    std::string ClassName() const override {
        return "terrarch::scenarios::harness::CanvasGroupAlphaCondition";
    }

  private:
    engine::ui::CanvasGroup* Alive() const;
    std::weak_ptr<const void> _life;
    engine::ui::CanvasGroup* _canvasGroup;
    float _value;
};

// The four value conditions below are satisfied when their failure text is empty, which is also their
// text: a time-out says which of absent, inactive, missing component or wrong value held last.
class LabelTextAppeared final : public Condition<std::string> {
  public:
    LabelTextAppeared(std::string objectName, std::string expected)
        : Condition(std::move(objectName), std::move(expected)) {}
    bool Satisfied() override { return ToString().empty(); }
    std::string ToString() const override;

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::LabelTextAppeared"; }
};

class ToggleValueAppeared final : public Condition<bool> {
  public:
    ToggleValueAppeared(std::string objectName, bool expected) : Condition(std::move(objectName), expected) {}
    bool Satisfied() override { return ToString().empty(); }
    std::string ToString() const override;

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::ToggleValueAppeared"; }
};

class AssertSliderValue final : public Condition<float> {
  public:
    AssertSliderValue(std::string objectName, float val) : Condition(std::move(objectName), val) {}
    bool Satisfied() override { return ToString().empty(); }
    std::string ToString() const override;
    /// Equal within a millionth of the larger magnitude, or eight times the smallest positive float.
    static bool Approximately(float a, float b);

  protected:
    std::string ClassName() const override { return "terrarch::scenarios::harness::AssertSliderValue"; }
};

class ObjectRotationZCondition final : public Condition<Interval> {
  public:
    ObjectRotationZCondition(std::string objectName, Interval range)
        : Condition(std::move(objectName), range) {}
    bool Satisfied() override { return ToString().empty(); }
    std::string ToString() const override;

  protected:
    std::string ClassName() const override {
        return "terrarch::scenarios::harness::ObjectRotationZCondition";
    }
};

/// Every view of class TView under the active canvases, each counted once, under its nearest canvas.
template <typename TView>
std::vector<TView*> ViewsUnderCanvases(bool includeInactive) {
    std::vector<engine::ui::Canvas*> canvases;
    engine::ui::Canvas::Ordered(canvases);
    std::vector<TView*> out;
    for (auto* canvas : canvases) {
        for (auto* view : canvas->GetGameObject().template GetComponentsInChildren<TView>(includeInactive))
            if (engine::ui::Canvas::Of(view->GetGameObject()) == canvas) out.push_back(view);
    }
    return out;
}

/// Exactly one TView under the active canvases, and its own object is active (UiViewActive) or not
/// (UiViewInactive).
template <typename TView, bool kActive>
class UiViewCondition final : public Condition<std::string> {
  public:
    static_assert(std::is_base_of_v<core::IUiView, TView>,
                  "view conditions take views of the window framework");
    bool Satisfied() override {
        if constexpr (std::is_abstract_v<TView>) {
            return false;
        } else {
            std::vector<engine::ui::Canvas*> canvases;
            engine::ui::Canvas::Ordered(canvases);
            if (canvases.empty()) return false;
            const auto views = ViewsUnderCanvases<TView>(!kActive);
            if (views.size() != 1) return false;
            return views.front()->GetGameObject().ActiveSelf() == kActive;
        }
    }
    std::string ToString() const override {
        return std::string(kActive ? "Active view(" : "Inactive view(") + ShortName() + ")";
    }

  protected:
    std::string ClassName() const override { return kActive ? "UiViewActive" : "UiViewInactive"; }

  private:
    static std::string ShortName() { return engine::app::ShortTypeName(typeid(TView)); }
};

template <typename TView>
using UiViewActive = UiViewCondition<TView, true>;
template <typename TView>
using UiViewInactive = UiViewCondition<TView, false>;

}  // namespace terrarch::scenarios::harness
