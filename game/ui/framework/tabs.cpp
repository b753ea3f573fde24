// Tab sizes, positions and the sliding selection image.
#include "game/ui/framework/tabs.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace terrarch::ui::framework {

engine::rx::Observable<engine::rx::Unit> AHorizontalTabElement::OnClick() const {
    // A tab without a button yields a stream that never fires, so Start can subscribe to every tab
    // alike.
    return button ? button->OnClickAsObservable() : engine::rx::Never<engine::rx::Unit>();
}

void AHorizontalTabElement::Awake() { RectTransform = &GetRectTransform(); }

void AHorizontalTabElement::SetWidth(float width) {
    // The cached pointer is null until Awake has run, so an earlier call fetches the rectangle
    // itself.
    engine::ui::RectTransform& rect = RectTransform ? *RectTransform : GetRectTransform();
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void AHorizontalTabElement::SetAnchor(engine::scene::Vector2 anchor) {
    (RectTransform ? *RectTransform : GetRectTransform()).SetAnchors(anchor, anchor);
}

void HorizontalTabs::Start() {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Each handler keeps the tab's index as it is now; reordering the elements later would
        // make clicks select the wrong tab.
        clicks_.Add(elements[i]->OnClick().Subscribe([this, i](engine::rx::Unit) {
            if (static_cast<int>(i) != _currentSelectedElementIndex) OnElementSelect(static_cast<int>(i));
        }));
    }
    Initialize();
}

void HorizontalTabs::Initialize() {
    if (elements.empty()) return;
    // With 3 tabs a start value of 5 gives index 2, and 0 gives index 0. The empty check above
    // keeps the upper bound from being -1.
    _currentSelectedElementIndex = std::clamp(startSelectButton - 1, 0, static_cast<int>(elements.size()) - 1);
    SetDirty();
    // The layout must run before its result, the selected tab's x, is read below. The time of 0
    // keeps the image from sliding; it is then placed directly.
    Draw(0.0f);
    if (selectionImage) {
        engine::scene::Transform& t = selectionImage->GetTransform();
        engine::scene::Vector3 p = t.LocalPosition();
        p.x = _selectedElementLocalPositionX;
        t.SetLocalPosition(p);
    }
}

void HorizontalTabs::OnElementSelect(int index) {
    if (index == _currentSelectedElementIndex || index < 0 || index >= static_cast<int>(elements.size())) return;
    elements[static_cast<std::size_t>(_currentSelectedElementIndex)]->OnUnselected();
    elements[static_cast<std::size_t>(index)]->OnSelected();
    // Changed last, because the old index is needed to find the tab to unselect. The new positions
    // follow in the next LateUpdate.
    _currentSelectedElementIndex = index;
}

void HorizontalTabs::LateUpdate() {
    if (!content || elements.empty()) return;
    const engine::scene::Vector2 size = content->GetRect().Size();
    if (size.x != _contentSize.x || size.y != _contentSize.y) SetDirty();
    engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    Draw(loop ? loop->GetClock().DeltaTime() : 0.0f);
}

void HorizontalTabs::Draw(float deltaTime) {
    if (!content || elements.empty()) return;
    if (_isDirty) UpdateSizes();
    UpdatePositions();
    MoveSelectionImage(deltaTime);
}

void HorizontalTabs::UpdateSizes() {
    const float w = content->GetRect().width;
    const float n = static_cast<float>(elements.size());
    // Each unselected tab gives up this much and the selected one gains it n - 1 times, so the
    // widths still add up to w. For w = 600, n = 3 and scale 1.5 it is 33.3: one tab of 266.7 and
    // two of 166.7.
    const float extra = (w / n) * ((selectButtonScale - 1.0f) / n);
    _selectedElementSize = w / n + extra * (n - 1.0f);
    _unselectedElementSize = w / n - extra;
    _contentSize = content->GetRect().Size();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        AHorizontalTabElement& e = *elements[i];
        // The sizes must be set before the state, which applies them as the width.
        e.ConfigureSize(_selectedElementSize, _unselectedElementSize);
        if (static_cast<int>(i) == _currentSelectedElementIndex)
            e.SetSelected();
        else
            e.SetUnselected();
        e.SetAnchor(DefaultAnchor);
        if (i == 0) {
            e.SetButtonFirst();
            e.SetAnchor(FirstAnchor);
        }
        // Not an else: a single tab is both first and last, and the last anchor wins.
        if (i + 1 == elements.size()) {
            e.SetButtonLast();
            e.SetAnchor(LastAnchor);
        }
    }
    if (selectionImage) selectionImage->SetSizeDelta({_selectedElementSize, selectionImage->SizeDelta().y});
    _isDirty = false;
}

void HorizontalTabs::UpdatePositions() {
    const engine::ui::Rect r = content->GetRect();
    // Starts at the left edge, with x = 0 as the middle, and steps half a width before and after
    // each tab to hit its centre. Widths of 266.7, 166.7 and 166.7 in 600 give -166.7, 50 and
    // 216.7. Current widths are read, so neighbours follow a tab whose width changes.
    float x = -r.width / 2.0f;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::ui::RectTransform& rect = elements[i]->GetRectTransform();
        const float half = rect.GetRect().width / 2.0f;
        x += half;
        rect.GetTransform().SetLocalPosition({x, r.height, 0.0f});
        if (static_cast<int>(i) == _currentSelectedElementIndex) _selectedElementLocalPositionX = x;
        x += half;
    }
}

void HorizontalTabs::MoveSelectionImage(float deltaTime) {
    if (!selectionImage) return;
    engine::scene::Transform& t = selectionImage->GetTransform();
    engine::scene::Vector3 p = t.LocalPosition();
    if (std::fabs(p.x - _selectedElementLocalPositionX) <= 0.001f) return;
    // A share of the remaining way, about 0.083 at speed 5 and 1/60 s, so the image slows as it
    // arrives; the limit of 1 stops a long frame from overshooting.
    const float step = std::clamp(selectImageMoveSpeed * deltaTime, 0.0f, 1.0f);
    p.x += (_selectedElementLocalPositionX - p.x) * step;
    t.SetLocalPosition(p);
}

}  // namespace terrarch::ui::framework
