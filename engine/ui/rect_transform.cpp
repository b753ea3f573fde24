// Rectangles of UI objects.
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::engine::ui {

namespace {
// Derives a UI object's rectangle from its parent's rectangle, its anchors, pivot and size delta.
// Sizes are worked out on each read by going up the parents until a canvas root gives the screen's
// size or no parent rectangle is left. The position is held twice, as the anchored position and in
// the Transform, and Sync brings the two together. For that reason the single setters sync before
// and after a change, and world positions sync the ancestors first.
scene::Vector2 Mul(scene::Vector2 a, scene::Vector2 b) { return {a.x * b.x, a.y * b.y}; }
const RectTransform* ParentRect(const scene::Transform& t) {
    return t.Parent() ? t.Parent()->GetGameObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

RectTransform& RectTransform::Of(scene::GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(scene::Vector2 v) {
    // The first Sync takes in a move made through the Transform while the old anchors still apply;
    // the second writes the place the new ones give. Without the first, that move would be
    // measured from the wrong reference point.
    Sync();
    anchorMin_ = v;
    Sync();
}
void RectTransform::SetAnchorMax(scene::Vector2 v) {
    Sync();
    anchorMax_ = v;
    Sync();
}
void RectTransform::SetAnchors(scene::Vector2 min, scene::Vector2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
}
void RectTransform::SetPivot(scene::Vector2 v) {
    Sync();
    pivot_ = v;
    Sync();
}
void RectTransform::SetSizeDelta(scene::Vector2 v) {
    Sync();
    sizeDelta_ = v;
    Sync();
}

scene::Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(scene::Vector2 p) {
    Sync();
    anchored_ = p;
    hasWritten_ = false;  // the anchored position wins at the next sync
    Sync();
}

void RectTransform::Place(scene::Vector2 anchor, scene::Vector2 anchoredPosition, scene::Vector2 size,
                          scene::Vector2 pivot) {
    // No Sync is needed before these writes: whatever the first one in SetAnchoredPosition derives
    // from the new anchors is replaced at once by the given position.
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch(float inset) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // With the anchors on the parent's edges the delta is what the size lacks: an inset of 10 in a
    // parent 200 wide leaves 180.
    sizeDelta_ = {-2 * inset, -2 * inset};
    SetAnchoredPosition({0, 0});
}

bool RectTransform::IsCanvasRoot() const {
    if (ParentRect(GetTransform())) return false;
    // the nearest canvas is this object's own when it has one
    const Canvas* canvas = NearestCanvas();
    return canvas && &canvas->GetGameObject() == &GetGameObject();
}

Canvas* RectTransform::NearestCanvas() const {
    const std::uint64_t version = scene::Transform::HierarchyVersion();
    // The version starts at the largest value so that the first call looks the canvas up. The test
    // is on the version and not on the pointer, so a null answer is kept as well.
    if (canvasVersion_ != version) {
        canvas_ = Canvas::Of(GetGameObject());
        canvasVersion_ = version;
    }
    return canvas_;
}

scene::Vector2 RectTransform::EffectivePivot() const { return IsCanvasRoot() ? scene::Vector2{} : pivot_; }

scene::Vector2 RectTransform::ParentSize() const {
    if (const auto* parent = ParentRect(GetTransform())) return parent->Size();
    return {};
}

scene::Vector2 RectTransform::ParentPivot() const {
    if (const auto* parent = ParentRect(GetTransform())) return parent->EffectivePivot();
    return {};
}

scene::Vector2 RectTransform::Size() const {
    if (IsCanvasRoot()) return Canvas::ScreenSize();
    // A parent 400 wide with anchors at 0.25 and 0.75 and a delta of 20 gives 400 * 0.5 + 20 =
    // 220. Equal anchors leave the delta alone as the size.
    return Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

scene::Vector2 RectTransform::AnchorReference() const {
    const scene::Vector2 size = ParentSize();
    // Local positions count from the parent's pivot, so the parent's corner is expressed from
    // there. In a parent 200 wide with pivot 0.5 the corner is at -100, and a child anchored at 1
    // has its reference at -100 + 200 = 100.
    const scene::Vector2 parentMin = -Mul(ParentPivot(), size);
    const scene::Vector2 anchorAtPivot{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return parentMin + Mul(size, anchorAtPivot);
}

void RectTransform::Sync() const {
    auto& t = GetTransform();
    if (!ParentRect(t)) return;  // a canvas root, or a rectangle outside any: its Transform is the truth
    const scene::Vector2 reference = AnchorReference();
    const scene::Vector3 local = t.LocalPosition();
    // The comparison is exact, so written_ must be the very value the Transform was left with.
    // When nothing else moved it, the anchored position stays and the Transform follows a changed
    // reference.
    if (hasWritten_ && !(local == written_)) anchored_ = local.XY() - reference;  // moved from outside
    const scene::Vector3 wanted{reference.x + anchored_.x, reference.y + anchored_.y, local.z};
    if (!(wanted == local)) t.SetLocalPosition(wanted);
    written_ = wanted;
    hasWritten_ = true;
}

void RectTransform::SyncChain() const {
    // Goes from the top down, because the world position read afterwards depends on the local
    // position of each ancestor.
    if (const auto* parent = ParentRect(GetTransform())) parent->SyncChain();
    Sync();
}

Rect RectTransform::GetRect() const {
    const scene::Vector2 size = Size();
    const scene::Vector2 pivot = EffectivePivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

scene::Vector2 RectTransform::WorldPivot() const {
    SyncChain();
    const scene::Vector3 p = GetTransform().Position();
    const Canvas* canvas = NearestCanvas();
    // Without a canvas the origin is zero and the result stays in world units.
    const scene::Vector3 origin = canvas ? canvas->GetTransform().Position() : scene::Vector3{};
    return {p.x - origin.x, p.y - origin.y};
}

Rect RectTransform::WorldRect() const {
    const scene::Vector2 p = WorldPivot();
    Rect r = GetRect();
    r.x += p.x;
    r.y += p.y;
    return r;
}

}  // namespace terrarch::engine::ui
