// The adaptive grid spacing and the volume-ratio fitter.
#include "game/ui/framework/layout_widgets.hpp"

#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/rx_extensions.hpp"

namespace terrarch::ui::framework {

void AdaptiveGridSpacingLayout::Start() {
    _rectTransform = &GetRectTransform();
    // Ends an earlier subscription first, so a second Start would not react twice to one change.
    _rtChangeDisposable.Dispose();
    // the trigger's stream completes with the object, which ends this subscription
    _rtChangeDisposable = core::OnRectTransformChangeRectAsObservable(_rectTransform)
                              .Subscribe([this](const engine::ui::Rect& r) { ChangeSpacing(r.Size()); });
    // Sets the spacing for the present size without waiting for a change; if the stream has
    // already delivered that size, the cached value makes this a no-op.
    ChangeSpacing(_rectTransform->GetRect().Size());
}

void AdaptiveGridSpacingLayout::ChangeSpacing(engine::scene::Vector2 size) {
    // Only the size is compared, so a changed count, padding or cell size takes effect at the next
    // change of size.
    if (size.x == _cachedSize.x && size.y == _cachedSize.y) return;
    _cachedSize = size;
    if (!gridLayoutGroup) return;
    const engine::ui::GridLayoutGroup& g = *gridLayoutGroup;
    engine::scene::Vector2 spacing{0, 0};
    // A height of 100, paddings of 5 and 5 and three rows of 20 leave 30, so the spacing is 10.
    // Cells that do not fit give a negative spacing. An axis that is switched off gets 0.
    if (horizontal && rowsCount > 0)
        spacing.y = (size.y - g.paddingBottom - g.paddingTop - g.cellSize.y * static_cast<float>(rowsCount)) /
                    static_cast<float>(rowsCount);
    if (vertical && columnCount > 0)
        spacing.x = (size.x - g.paddingLeft - g.paddingRight - g.cellSize.x * static_cast<float>(columnCount)) /
                    static_cast<float>(columnCount);
    gridLayoutGroup->spacing = spacing;
    onSpacingChange.Invoke();
}

namespace {
// The first layout element decides and the others are not asked; an object without one prefers (0,
// 0).
engine::scene::Vector2 PreferredOf(engine::scene::GameObject& object) {
    for (engine::ui::ILayoutElement* e : object.GetComponents<engine::ui::ILayoutElement>()) return e->PreferredSize();
    return {0, 0};
}
}  // namespace

void VolumeRatioFitter::Recalculate() {
    engine::ui::RectTransform& rect = GetRectTransform();
    const engine::scene::Vector2 preferred = PreferredOf(GetGameObject());
    lastPreferred_ = preferred;
    engine::scene::Vector2 size{0, 0};
    switch (aspectMode) {
        case EAspectMode::None: return;
        case EAspectMode::WidthControlsHeight:
            // A preferred width of 100, coefficient 1 and ratio 2 give 50 x 100.
            size = {preferred.x * sizeCoeff / aspectRatio, preferred.x * sizeCoeff};
            break;
        case EAspectMode::HeightControlsWidth:
            size = {preferred.y * sizeCoeff, preferred.y * sizeCoeff / aspectRatio};
            break;
        default: throw std::out_of_range("[VolumeRatioFitter] Unknown aspect mode");
    }
    // the size along each axis, keeping the anchors: what the anchors span stays theirs
    const engine::scene::Vector2 span = rect.GetRect().Size() - rect.SizeDelta();
    rect.SetSizeDelta(size - span);
    // Read back after the change, so LateUpdate does not take this method's own resize for a new
    // one.
    lastSize_ = rect.GetRect().Size();
}

void VolumeRatioFitter::LateUpdate() {
    const engine::scene::Vector2 preferred = PreferredOf(GetGameObject());
    const engine::scene::Vector2 size = GetRectTransform().GetRect().Size();
    if (preferred.x != lastPreferred_.x || preferred.y != lastPreferred_.y || size.x != lastSize_.x ||
        size.y != lastSize_.y)
        Recalculate();
}

}  // namespace terrarch::ui::framework
