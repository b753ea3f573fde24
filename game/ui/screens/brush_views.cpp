// The brush control's views.
#include "game/ui/screens/brush_views.hpp"

#include <memory>

#include <fmt/format.h>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/data/brush_database.hpp"

namespace terrarch::ui::screens {

// Gives the brush control's widgets their size, colour, sprites and visibility, and makes the
// brush icons. A fitter copies the size of the first active child that takes part in the layout
// onto its own rect, so the frame follows whichever form is shown. Each brush item subscribes its
// icon's tint to its toggle on waking and drops the subscription on destruction. Icons are built
// from brush masks on first request and then served from a map keyed by name and size.
void ActiveChildSizeFitter::Apply() {
    const engine::scene::Transform& t = GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        engine::scene::GameObject& child = t.GetChild(i).GetGameObject();
        const auto* layout = child.GetComponent<engine::ui::LayoutElement>();
        if (!child.ActiveSelf() || (layout && layout->ignoreLayout)) continue;
        engine::ui::RectTransform& rect = GetRectTransform();
        const engine::scene::Vector2 size = engine::ui::RectTransform::Of(child).Size();
        // The size difference goes onto the delta because the two may differ when anchors stretch:
        // at size 100 and delta -20, a child of 150 gives -20 + 50 = 30. An equal size writes
        // nothing.
        if (!(rect.Size() == size)) rect.SetSizeDelta(rect.SizeDelta() + (size - rect.Size()));
        return;
    }
}

std::string BrushItemView::ObjectName(const std::string& name, std::int32_t size) {
    return fmt::format("[BrushSelectView] BrushItemView - {}_{}", name, size);
}

void BrushItemView::SetBrush(const core::SpriteRef& sprite, float scale) {
    brushIcon->SetSprite(sprite);
    brushIcon->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

// The direct tint sets the starting colour without waiting for a change of the toggle. With no
// toggle there is no tint and no subscription.
void BrushItemView::Awake() {
    core::UiView::Awake();
    if (!toggle) return;
    Tint(toggle->IsOn());
    _toggleTint = toggle->OnValueChangedAsObservable().Subscribe([this](bool isOn) { Tint(isOn); });
}

void BrushItemView::OnDestroy() {
    _toggleTint.Dispose();
    core::UiView::OnDestroy();
}

void BrushItemView::Tint(bool isOn) {
    if (brushIcon) brushIcon->SetColor(isOn ? selectedBrushColor : unselectedBrushColor);
}

// Keeps a plain pointer, in call order; the group does not delete its items.
void BrushGroupItemView::AddBrush(BrushItemView& item) {
    item.SetParent(&GetTransform());
    _brushes.push_back(&item);
}

void BrushSelectView::SetSelectedBrush(const core::SpriteRef& sprite, float scale) {
    selectedBrushIcon->SetSprite(sprite);
    selectedBrushIcon->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

// The tool's text is the two keys of its pattern in the "{0}: {1}" of "tool.info".
std::vector<platform::LocalizableField> BrushSelectView::LocalizableFields() const {
    return {platform::Localized("drawModeText", drawModeText, "brush.draw_mode"),
            platform::LocalizedDynamic("toolNameText", toolNameText, "tool.info"),
            platform::Localized("titleText", titleText, "brush.title")};
}

void BrushButtonView::SetBrushToggle(bool isOn) { brushToggle->SetIsOn(isOn); }

void BrushButtonView::SetDrawModeShown(bool isShown) {
    brushSelectView->disableDrawModeButton->GetGameObject().SetActive(isShown);
    brushSelectView->outlineImage->GetGameObject().SetActive(isShown);
    brushSelectView->drawModeText->GetGameObject().SetActive(isShown);
}

const core::SpriteRef& BrushIconSprites::Get(const std::string& name, std::int32_t size) const {
    // One lookup both finds and reserves the entry: a second request for "circle" at size 3
    // returns here without touching the mask. Later insertions into a std::map leave the returned
    // reference valid.
    auto [it, fresh] = _sprites.try_emplace({name, size});
    if (!fresh) return it->second;
    const engine::render::Image& mask = _brushDatabase.GetTexture(name, size);
    // Starts transparent, so pixels whose red is 0 stay that way; any red above 0 becomes full
    // white, with no shades between.
    engine::render::Image picture(mask.Width(), mask.Height(), engine::render::colors::Transparent);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.At(x, y).r > 0) picture.At(x, y) = engine::render::colors::White;
    it->second = engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(picture, name), {0.5f, 0.5f},
                                                static_cast<float>(mask.Width()), fmt::format("brush_{}_{}", name, size));
    return it->second;
}

}  // namespace terrarch::ui::screens
