// The brush control's views: the draw-mode toggle and the brush button, the panel of brush shapes and
// sizes with its collapsed form, one toggle per brush, and their pools.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/sprite_packs.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/world/tools/flow/brush_button_view.hpp"

namespace terrarch::data {
class IBrushDatabase;
}
namespace terrarch::engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::screens {

/// A component whose enable and disable streams stand for its object's: the brush panel's container
/// leaves its animation in the default state when it is hidden.
class UiLifeEvents final : public engine::ui::UiBehaviour {};

/// Gives its object the size of its first active child that a LayoutElement does not take out of the
/// layout (the open or the collapsed brush panel), once per late update.
class ActiveChildSizeFitter final : public engine::ui::UiBehaviour {
  public:
    void Apply();

  protected:
    void LateUpdate() override { Apply(); }
};

/// One brush: its toggle, its shape and size, and its icon tinted by the toggle's state.
class BrushItemView final : public core::UiView {
  public:
    /// "[BrushSelectView] BrushItemView - {shape}_{size}".
    static std::string ObjectName(const std::string& name, std::int32_t size);

    // Editor data.
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Image* brushIcon = nullptr;
    engine::render::Color selectedBrushColor{255, 214, 92, 255};
    engine::render::Color unselectedBrushColor{200, 208, 220, 255};

    std::string brushName;
    std::int32_t brushSize = 0;

    /// The icon's sprite at the uniform scale `scale`.
    void SetBrush(const core::SpriteRef& sprite, float scale);

  protected:
    /// From its creation on, the icon follows the toggle's state.
    void Awake() override;
    void OnDestroy() override;

  private:
    void Tint(bool isOn);
    engine::rx::Disposable _toggleTint;
};

/// One row of the panel: the sizes of one shape.
class BrushGroupItemView final : public core::UiView {
  public:
    /// Moves the item under the group and appends it.
    void AddBrush(BrushItemView& item);
    const std::vector<BrushItemView*>& Brushes() const { return _brushes; }

  private:
    std::vector<BrushItemView*> _brushes;
};

class UiBrushPooledCollection final : public framework::UiPooledCollection<BrushItemView> {};
class UiBrushGroupPooledCollection final : public framework::UiPooledCollection<BrushGroupItemView> {};

class BrushSelectView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    // Editor data.
    engine::ui::Text* drawModeText = nullptr;
    engine::ui::Text* toolNameText = nullptr;  // the chosen tool's name and description, for a moment
    engine::ui::Text* titleText = nullptr;
    engine::ui::Image* outlineImage = nullptr;
    engine::ui::Image* selectedBrushIcon = nullptr;
    engine::ui::CanvasGroup* selectedBrushIconGroup = nullptr;
    engine::ui::Button* selectedBrushButton = nullptr;  // the collapsed form
    engine::ui::Button* disableDrawModeButton = nullptr;
    engine::scene::GameObject* brushPanel = nullptr;  // the open form
    engine::ui::CanvasGroup* brushPanelGroup = nullptr;
    engine::ui::RectTransform* brushPanelRect = nullptr;  // takes the size of the form shown
    UiLifeEvents* brushPanelRectEvents = nullptr;         // on brushPanelRect's object
    engine::ui::RectTransform* brushPanelBackground = nullptr;
    UiBrushPooledCollection* brushPooledCollection = nullptr;
    UiBrushGroupPooledCollection* groupPooledCollection = nullptr;
    engine::ui::ToggleGroup* toggleGroup = nullptr;
    float resizeDuration = 0.2f;  // seconds, the longest resize of the background
    float fadeDuration = 0.15f;   // seconds of a whole fade

    /// The collapsed form shows the brush's icon at its scale.
    void SetSelectedBrush(const core::SpriteRef& sprite, float scale);
};

/// The HUD's brush control; the brush service drives its draw-mode parts.
class BrushButtonView final : public core::UiView, public world::tools::IBrushButtonView {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, world::tools::IBrushButtonView>;

    // Editor data.
    engine::ui::Toggle* brushToggle = nullptr;  // draw mode
    engine::ui::Button* brushButton = nullptr;  // opens and closes the panel
    BrushSelectView* brushSelectView = nullptr;

    void SetBrushToggle(bool isOn) override;
    void SetDrawModeShown(bool isShown) override;
};

/// The brushes' icons: each size's mask, filled white where the mask is set, made once.
class BrushIconSprites {
  public:
    explicit BrushIconSprites(const data::IBrushDatabase& brushes) : _brushDatabase(brushes) {}
    const core::SpriteRef& Get(const std::string& name, std::int32_t size) const;

  private:
    const data::IBrushDatabase& _brushDatabase;
    mutable std::map<std::pair<std::string, std::int32_t>, core::SpriteRef> _sprites;
};

}  // namespace terrarch::ui::screens
