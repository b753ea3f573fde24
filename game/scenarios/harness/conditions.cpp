// The named conditions' asks and texts.
#include "game/scenarios/harness/conditions.hpp"

#include <cmath>
#include <limits>

#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace terrarch::scenarios::harness {

namespace {

/// The object of a value condition, or the text that says why there is none to read.
struct Looked {
    // Null exactly when failure holds text; callers test this pointer and return the text
    // unchanged.
    engine::scene::GameObject* object = nullptr;
    std::string failure;
};

/// The lookup returns objects active in their hierarchy only, so an inactive object reads as absent.
Looked LookUp(const std::string& name, const char* kind) {
    if (auto* o = Stage::Current().Find(name)) return {o, {}};
    return {nullptr, fmt::format("{} object {} does not exist", kind, name)};
}

}  // namespace

// Asks the stage anew on every call and overwrites Obj even on a miss, so a pointer from an
// earlier frame doesn't outlive the object's disappearance. ObjectDisappeared negates this same
// result.
bool ObjectAppeared::Satisfied() {
    Obj = Stage::Current().Find(Path);
    return Obj != nullptr && Obj->ActiveInHierarchy();
}

std::string ButtonAccessible::FailureText() const {
    // The life token must be tested before _object is used, since a raw pointer can't tell that
    // its object was destroyed. A null button was given an empty token, which also counts as
    // expired.
    if (_button.expired() || !_object) return "Button (" + _buttonName + ") not found";
    if (!_object->GetComponent<engine::ui::Button>())
        return "GameObject (" + _buttonName + ") does not have a Button component attached";
    return {};
}

CanvasGroupAlphaCondition::CanvasGroupAlphaCondition(engine::ui::CanvasGroup* group, float value)
    : _life(group ? group->LifeToken() : std::weak_ptr<const void>()), _canvasGroup(group), _value(value) {}

// The stored pointer may dangle once the group is destroyed, so both readers go through this check
// instead of using _canvasGroup directly.
engine::ui::CanvasGroup* CanvasGroupAlphaCondition::Alive() const {
    return _life.expired() ? nullptr : _canvasGroup;
}

bool CanvasGroupAlphaCondition::Satisfied() {
    auto* group = Alive();
    // The bound is strict: with an expected 1, an alpha of 0.96 holds and 0.94 does not. A
    // destroyed group never satisfies the condition.
    return group && std::fabs(group->Alpha() - _value) < 0.05f;
}

std::string CanvasGroupAlphaCondition::ToString() const {
    auto* group = Alive();
    return fmt::format("CanvasGroupAlphaCondition({}:{})", group ? group->GetGameObject().Name() : "NULL",
                       _value);
}

// Satisfied is true when this text is empty, so each failing branch must return some text and only
// the match may return an empty string. The same contract binds the toggle, slider and rotation
// texts below.
std::string LabelTextAppeared::ToString() const {
    auto [o, failure] = LookUp(ObjectName, "Label");
    if (!o) return failure;
    auto* text = o->GetComponent<engine::ui::Text>();
    if (!text) return "Label object " + ObjectName + " has no Text attached";
    if (text->GetText() == Param) return {};
    return "Label " + ObjectName + "\n text expected: " + Param + ",\n actual: " + text->GetText();
}

std::string ToggleValueAppeared::ToString() const {
    auto [o, failure] = LookUp(ObjectName, "Toggle");
    if (!o) return failure;
    auto* toggle = o->GetComponent<engine::ui::Toggle>();
    if (!toggle) return "Toggle object " + ObjectName + " has no Toggle attached";
    if (toggle->IsOn() == Param) return {};
    return "Toggle " + ObjectName + "\n value expected: " + ConditionText(Param) +
           ",\n actual: " + ConditionText(toggle->IsOn());
}

bool AssertSliderValue::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the values: around 100 it is about 0.0001, so 100 and 100.00005
    // match while 100 and 100.001 do not. The tiny floor lets 0 match 0, where a purely relative
    // bound would ask 0 < 0 and fail.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

std::string AssertSliderValue::ToString() const {
    auto [o, failure] = LookUp(ObjectName, "Slider");
    if (!o) return failure;
    auto* slider = o->GetComponent<engine::ui::Slider>();
    if (!slider) return "Slider object " + ObjectName + " has no Slider attached";
    if (Approximately(slider->Value(), Param)) return {};
    return "Slider " + ObjectName + "\n value expected: " + ConditionText(Param) +
           ",\n actual: " + ConditionText(slider->Value());
}

std::string ObjectRotationZCondition::ToString() const {
    auto [o, failure] = LookUp(ObjectName, "Object");
    // Builds its own text because LookUp's would begin "Object object".
    if (!o) return "Object " + ObjectName + " does not exist";
    const float z = o->GetTransform().EulerAngles().z;
    // Both ends count as inside. The angle is compared as EulerAngles gives it, without wrapping,
    // so a range must have Origin <= End: one from 350 to 10 holds for no angle.
    if (Param.Origin <= z && z <= Param.End) return {};
    return "Object " + ObjectName + "\n z expected inside: " + Param.ToString() +
           ",\n actual: " + ConditionText(z);
}

}  // namespace terrarch::scenarios::harness
