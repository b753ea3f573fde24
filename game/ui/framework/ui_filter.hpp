// The input filter of the game canvas: a graphic raycaster that lets through only chosen objects, or nothing.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/ui/event_system.hpp"

namespace terrarch::ui::framework {

/// What the guided steps use to let the player touch one chosen object, or nothing.
class IUiFilter {
  public:
    virtual ~IUiFilter() = default;
    virtual bool BlockAll() const = 0;
    virtual void SetBlockAll(bool blockAll) = 0;
    /// Allows these objects (engine instance ids of game objects) besides those allowed before.
    virtual void SetFilter(const std::vector<int>& objectsId) = 0;
    /// Allows every object again.
    virtual void DropFilter() = 0;
};

/// Sits on the game canvas in place of the plain graphic raycaster.
class CustomGraphicRaycaster final : public engine::ui::GraphicRaycaster, public IUiFilter {
  public:
    bool BlockAll() const override { return blockAll_; }
    void SetBlockAll(bool blockAll) override { blockAll_ = blockAll; }
    void SetFilter(const std::vector<int>& objectsId) override;
    void DropFilter() override { filter_.clear(); }
    /// The plain hit test, then the filter over the whole shared list (hits of earlier raycasters too).
    /// Only an object's own id lets it through: a child of an allowed object is dropped unless listed.
    void Raycast(const engine::input::PointerEventData& data,
                 std::vector<engine::ui::RaycastResult>& results) override;

  private:
    std::vector<int> filter_;
    bool blockAll_ = false;
};

/// Forwards to the canvas's filter.
class UiFilterManager final {
  public:
    using Inject = engine::di::Inject<IUiFilter&>;
    explicit UiFilterManager(IUiFilter& filter) : filter_(&filter) {}
    void SetFilter(const std::vector<int>& objectsId) { filter_->SetFilter(objectsId); }
    void DropFilter() { filter_->DropFilter(); }

  private:
    IUiFilter* filter_;
};

}  // namespace terrarch::ui::framework
