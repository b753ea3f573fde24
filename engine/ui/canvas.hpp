// Canvases: the roots of UI trees, drawn over the world in sorting order; canvas groups fade and block.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/vector.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::render {
class OrthographicCamera;
}
namespace terrarch::engine::scene {
class Scene;
}

namespace terrarch::engine::ui {

/// A new object with a RectTransform, the last child of `parent` (top level when null).
scene::GameObject& CreateUiObject(scene::Scene& scene, std::string name, scene::Transform* parent = nullptr);

/// A screen-space canvas: its rectangle is the whole screen with the origin at the bottom-left.
class Canvas final : public UiBehaviour {
  public:
    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Canvases with a higher order are drawn later, so on top, and are hit first.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// The camera reported as the press camera of pointer events on this canvas (nullable).
    render::OrthographicCamera* WorldCamera() const { return camera_; }
    void SetWorldCamera(render::OrthographicCamera* camera) { camera_ = camera; }

    /// Every active and enabled canvas, by sorting order then creation order.
    /// Fills `out` (its memory reused: no allocation once it is large enough).
    static void Ordered(std::vector<Canvas*>& out);
    /// The nearest canvas at or above `object`; nullptr outside any canvas.
    static Canvas* Of(const scene::GameObject& object);

    /// The size of the screen the canvases cover, in pixels (set by whoever draws them).
    static scene::Vector2 ScreenSize();
    static void SetScreenSize(int width, int height);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
    long long serial_ = 0;
    render::OrthographicCamera* camera_ = nullptr;
};

/// Opacity for everything below it, and whether that takes input. Groups multiply down the tree.
class CanvasGroup final : public UiBehaviour {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }

    /// The product of the alphas of the active groups at and above `object`.
    static float AlphaOf(const scene::GameObject& object);
    /// False when an active group at or above `object` is not interactable.
    static bool InteractableAt(const scene::GameObject& object);
    /// False when an active group at or above `object` does not block raycasts.
    static bool RaycastsAt(const scene::GameObject& object);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace terrarch::engine::ui
