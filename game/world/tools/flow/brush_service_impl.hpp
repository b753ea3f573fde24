// BrushService: the current brush from the brush database, draw mode mirrored on the brush button.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/tools/contracts/brush_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"
#include "game/world/tools/flow/brush_button_view.hpp"

namespace terrarch::data {
class IBrushDatabase;
}

namespace terrarch::world::tools::Impls {

// Holds the brush state the tools share. Name, size and brush pointer change together in
// ReplaceBrush; draw mode, exceed time and tile type are set independently of them.
class BrushService final : public IBrushService {
  public:
    using Inject = engine::di::Inject<IToolService&, const data::IBrushDatabase&, IBrushButtonView&>;
    using Contracts = engine::di::Contracts<IBrushService>;
    // Stores references only, so the tool service, the database and the button view must outlive
    // this service.
    BrushService(IToolService& toolService, const data::IBrushDatabase& brushDatabase,
                 IBrushButtonView& brushButtonView)
        : _toolService(toolService), _brushDatabase(brushDatabase), _brushButtonView(brushButtonView) {}

    bool IsDrawModeActive() const override { return _isDrawModeActive; }
    // Setting the current value again does nothing. A real change updates the flag first, then the
    // button, then sends an analytics event naming the current tool, or "null" when there is none.
    void IsDrawModeActive(bool value) override;
    const std::string& CurrentBrushName() const override { return currentBrushName_; }
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& CurrentBrushSize() override { return currentBrushSize_; }
    // Null until the first ReplaceBrush succeeds, so callers have to check it.
    const data::Brush* CurrentBrush() const override { return currentBrush_; }
    float ExceedTime() const override { return exceedTime_; }
    void ExceedTime(float value) override { exceedTime_ = value; }
    std::optional<data::ETileType> SelectedTileType() const override { return selectedTileType_; }
    void SelectedTileType(std::optional<data::ETileType> value) override { selectedTileType_ = value; }
    // Relative to the brush position: a width of 3 starts at -2 and covers -2 to 0, a width of 4
    // also starts at -2 and covers -2 to 1.
    core::RectPoints GetBrushRect(const data::Brush& brush) const override;
    // The same rectangle moved to the position: at x = 10 a width of 3 covers 8 to 10.
    core::RectPoints GetBrushWorldRect(core::Vector2Short position, const data::Brush& brush) const override;
    bool IsCurrentBrush(std::string_view name, std::int32_t size) const override;
    void ReplaceBrush(const std::string& name, std::int32_t size) override;

  private:
    IToolService& _toolService;
    const data::IBrushDatabase& _brushDatabase;
    IBrushButtonView& _brushButtonView;
    bool _isDrawModeActive = false;
    std::string currentBrushName_;
    // Subscribers are notified through this property, so it has to be set after the name and the
    // pointer.
    engine::rx::ReactiveProperty<std::int32_t> currentBrushSize_{0};
    const data::Brush* currentBrush_ = nullptr;  // owned by the brush database's cache
    float exceedTime_ = 0;
    std::optional<data::ETileType> selectedTileType_;
};

}  // namespace terrarch::world::tools::Impls
