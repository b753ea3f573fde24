// The base of components that draw into a camera's frame, with their sorting layer, order and material.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace terrarch::engine::render {

/// One camera draw: where world units land in the frame (frame y grows downwards) and what is in view.
struct DrawContext {
    SoftwareRenderer& target;
    float pixelsPerUnit;     // frame pixels per world unit
    float originX, originY;  // frame position of the world origin: x' = originX + x k, y' = originY - y k
    float minX, minY, maxX, maxY;  // the world rectangle in view

    float FrameX(float worldX) const { return originX + worldX * pixelsPerUnit; }
    float FrameY(float worldY) const { return originY - worldY * pixelsPerUnit; }
};

/// Told of each camera's view rectangle before the renderers in it are found, so that objects made only
/// for what is seen can be made in time.
class ViewWatcher {
  public:
    virtual void BeforeView(float minX, float minY, float maxX, float maxY) = 0;

  protected:
    ~ViewWatcher() = default;
};

/// Renderers draw in ascending sorting layer, then sorting order, then the order they were made.
/// A renderer that knows where it can draw (WorldBounds) is filed in a grid of world cells, filed again only
/// when its transform or bounds change, so that a camera visits the renderers near its view, not all.
class Renderer : public scene::Component, private scene::TransformWatcher {
  public:
    ~Renderer() override;

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) {
        if (layer == sortingLayer_) return;
        sortingLayer_ = layer;
        OrderChanged();
    }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        if (order == sortingOrder_) return;
        sortingOrder_ = order;
        OrderChanged();
    }
    /// The material drawn with; null draws texels times colour.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    /// Increases with every renderer made; breaks ties in the drawing order.
    std::uint64_t Sequence() const { return sequence_; }
    /// Takes the sequence a renderer made now would get, for an object that stands for a renderer it does
    /// not hold yet; every renderer made later draws after it on a tie.
    static std::uint64_t TakeSequence();
    /// Draws on ties as the renderer that took `sequence` would have.
    void SetSequence(std::uint64_t sequence);
    /// False for a renderer another pass draws in its own place (a particle system on a UI canvas): cameras
    /// leave it out, as its units are not the world's.
    bool DrawnByCameras() const { return drawnByCameras_; }
    void SetDrawnByCameras(bool drawn) { drawnByCameras_ = drawn; }

    /// Draws what lies in view; called only while the renderer is active and enabled.
    virtual void Draw(const DrawContext& context) const = 0;
    /// The world rectangle (x, y its lowest corner) that Draw can reach, computed from the current state;
    /// false when there is no such bound: such renderers are visited by every camera draw.
    virtual bool WorldBounds(RectF& bounds) const {
        (void)bounds;
        return false;
    }

    /// Every renderer alive, in no particular order.
    static const std::vector<Renderer*>& All();
    /// Every renderer alive, in drawing order (active or not: the caller skips inactive ones). Sorted again
    /// only after a renderer was made or destroyed or changed its layer or order; valid until then.
    static const std::vector<const Renderer*>& InDrawingOrder();
    /// The renderers that may draw into the world rectangle from (minX, minY) to (maxX, maxY), active or
    /// not, in drawing order: every renderer whose bounds meet it and every one without bounds (a few more
    /// may come along). Valid until the next call.
    static const std::vector<const Renderer*>& InView(float minX, float minY, float maxX, float maxY);
    /// `watcher` hears of every InView rectangle first, until removed; watchers in the order added.
    static void AddViewWatcher(ViewWatcher& watcher);
    static void RemoveViewWatcher(ViewWatcher& watcher);

  protected:
    Renderer();
    /// To be called when something besides the transform changes what WorldBounds gives.
    void BoundsChanged();

  private:
    friend struct RendererGrid;
    static void OrderChanged();
    void OnTransformMoved() override { BoundsChanged(); }

    std::uint64_t sequence_;
    std::uint32_t slot_;         // index in the registry, and of its grid entry
    std::uint32_t pendingSlot_;  // its place in the grid's list of those to file again, while pending_
    bool pending_ = false;       // waits to be filed again
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool drawnByCameras_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace terrarch::engine::render
