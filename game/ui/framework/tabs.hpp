// Tabs: a row of tab buttons over the full width of their content, the selected one wider, with a selection
// image sliding under it.
#pragma once

#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/vector.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {
class Button;
class RectTransform;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::framework {

class ATabElement : public engine::ui::UiBehaviour {
  public:
    virtual engine::rx::Observable<engine::rx::Unit> OnClick() const = 0;
    virtual void ConfigureSize(float selectSize, float unselectSize) = 0;
    /// Animate to the selected / unselected state.
    virtual void OnSelected() = 0;
    virtual void OnUnselected() = 0;
    /// Jump to the selected / unselected state.
    virtual void SetSelected() = 0;
    virtual void SetUnselected() = 0;
    virtual void SetButtonFirst() = 0;
    virtual void SetButtonLast() = 0;
    virtual void SetAnchor(engine::scene::Vector2 anchor) = 0;
};

/// A tab whose width is its state: the selected or the unselected size, the height kept.
class AHorizontalTabElement : public ATabElement {
  public:
    engine::ui::Button* button = nullptr;
    engine::rx::Observable<engine::rx::Unit> OnClick() const override;
    void ConfigureSize(float selectSize, float unselectSize) override {
        _selectSize = selectSize;
        _unselectSize = unselectSize;
    }
    void OnSelected() override { SetWidth(_selectSize); }
    void OnUnselected() override { SetWidth(_unselectSize); }
    void SetSelected() override { SetWidth(_selectSize); }
    void SetUnselected() override { SetWidth(_unselectSize); }
    void SetButtonFirst() override {}
    void SetButtonLast() override {}
    void SetAnchor(engine::scene::Vector2 anchor) override;

  protected:
    void Awake() override;
    void SetWidth(float width);
    engine::ui::RectTransform* RectTransform = nullptr;
    float _selectSize = 0.0f;
    float _unselectSize = 0.0f;
};

class HorizontalTabs final : public engine::ui::UiBehaviour {
  public:
    static constexpr engine::scene::Vector2 FirstAnchor{0.0f, 0.5f};
    static constexpr engine::scene::Vector2 DefaultAnchor{0.5f, 0.5f};
    static constexpr engine::scene::Vector2 LastAnchor{1.0f, 0.5f};

    engine::ui::RectTransform* content = nullptr;
    engine::ui::RectTransform* selectionImage = nullptr;
    float selectImageMoveSpeed = 5.0f;
    float selectButtonScale = 1.5f;
    int startSelectButton = 1;  // 1-based
    std::vector<AHorizontalTabElement*> elements;

    const std::vector<AHorizontalTabElement*>& Elements() const { return elements; }
    /// Selects the start tab (clamped to the tabs there are), lays out and puts the selection image under it.
    void Initialize();
    void SetDirty() { _isDirty = true; }
    /// Animates from the selected tab to tab `index`; the current one does nothing.
    void OnElementSelect(int index);
    int SelectedIndex() const { return _currentSelectedElementIndex; }
    float SelectedElementSize() const { return _selectedElementSize; }
    float UnselectedElementSize() const { return _unselectedElementSize; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Draw(float deltaTime);
    void UpdateSizes();
    void UpdatePositions();
    void MoveSelectionImage(float deltaTime);

    int _currentSelectedElementIndex = 0;
    float _selectedElementSize = 0.0f;
    float _unselectedElementSize = 0.0f;
    engine::scene::Vector2 _contentSize{-1, -1};
    bool _isDirty = true;
    float _selectedElementLocalPositionX = 0.0f;
    engine::rx::CompositeDisposable clicks_;
};

}  // namespace terrarch::ui::framework
