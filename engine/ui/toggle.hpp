// Toggles and toggle groups.
#pragma once

#include <vector>

#include "engine/ui/selectable.hpp"

namespace terrarch::engine::ui {

class ToggleGroup;

class Toggle final : public Selectable, public input::IPointerClickHandler {
  public:
    bool IsOn() const { return isOn_; }
    /// Changes the value and emits it (also when set from code); the same value does nothing.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// Emits every change of the value.
    rx::Observable<bool> OnValueChangedAsObservable() const { return valueChanged_.AsObservable(); }
    /// The graphic shown while on (a check mark); it is enabled and disabled with the value.
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_; }
    /// Joins `group` (nullptr leaves it); a toggle that is on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(input::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Graphic* graphic_ = nullptr;
    ToggleGroup* group_ = nullptr;
    rx::Subject<bool> valueChanged_;
};

/// At most one of its toggles is on; with AllowSwitchOff false a click cannot turn the last one off.
class ToggleGroup final : public UiBehaviour {
  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    bool AnyTogglesOn() const;

  protected:
    void OnDestroy() override;

  private:
    friend class Toggle;
    void NotifyToggleOn(Toggle& on);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace terrarch::engine::ui
