// The registry of renderers, their drawing order and the grid that finds those near a camera's view.
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::engine::render {

namespace {

constexpr float kCellSize = 8.0f;           // world units per grid cell
constexpr std::size_t kBuckets = 4096;      // cells share these lists by hash; a power of two
constexpr float kLargest = 4 * kCellSize;   // wider or taller bounds go with the unbounded renderers
constexpr float kMargin = 1.0f;             // world units around a view: rounding never loses a pixel

bool DrawsBefore(const Renderer* a, const Renderer* b) {
    if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->Sequence() < b->Sequence();
}

int CellOf(float v) {
    const float c = std::floor(v / kCellSize);
    return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

std::size_t BucketOf(int cx, int cy) {
    std::uint32_t h =
        static_cast<std::uint32_t>(cx) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cy) * 0x85EBCA77u;
    h ^= h >> 15;
    return h & (kBuckets - 1);
}

}  // namespace

// Renderers filed by where they can draw: list 0 holds those without bounds (or too large for a cell),
// list 1 + b those whose lowest corner lies in a cell of bucket b. A renderer is filed again only after
// its transform or bounds changed, at the next InView. The lists run through the renderers themselves, so
// filing never allocates.
struct RendererGrid {
    std::vector<Renderer*> lists = std::vector<Renderer*>(kBuckets + 1);  // first of each list
    std::vector<Renderer*> pending;  // to file again; null where one died while waiting
    std::vector<const Renderer*> visible;
    float reachX = 0, reachY = 0;  // the largest filed width and height: how far below a view to look
    std::uint64_t visit = 0;

    void Queue(Renderer& r) {
        if (r.pending_) return;
        r.pending_ = true;
        r.pendingSlot_ = pending.size();
        pending.push_back(&r);
    }

    void Unfile(Renderer& r) {
        if (r.cell_ < 0) return;
        (r.cellPrev_ ? r.cellPrev_->cellNext_ : lists[static_cast<std::size_t>(r.cell_)]) = r.cellNext_;
        if (r.cellNext_) r.cellNext_->cellPrev_ = r.cellPrev_;
        r.cellPrev_ = r.cellNext_ = nullptr;
        r.cell_ = -1;
    }

    void File(Renderer& r) {
        if (!r.Attached()) return;  // not drawn before it is on an object
        if (!r.watched_) {
            r.watched_ = &r.GetTransform();
            r.watched_->AddWatcher(r);
        }
        RectF b;
        std::int32_t cell = 0;
        // the negated tests also send NaN bounds to the unbounded list
        if (r.WorldBounds(b) && b.w <= kLargest && b.h <= kLargest && std::isfinite(b.x) &&
            std::isfinite(b.y)) {
            cell = 1 + static_cast<std::int32_t>(BucketOf(CellOf(b.x), CellOf(b.y)));
            reachX = std::max(reachX, b.w);
            reachY = std::max(reachY, b.h);
        }
        r.bounds_ = b;
        if (cell == r.cell_) return;
        Unfile(r);
        Renderer*& first = lists[static_cast<std::size_t>(cell)];
        r.cell_ = cell;
        r.cellNext_ = first;
        if (first) first->cellPrev_ = &r;
        first = &r;
    }

    void Flush() {
        for (Renderer* r : pending) {
            if (!r) continue;
            r->pending_ = false;
            File(*r);
        }
        pending.clear();
    }

    void Forget(Renderer& r) {
        if (r.pending_) pending[r.pendingSlot_] = nullptr;
        Unfile(r);
        if (r.watched_) r.watched_->RemoveWatcher(r);
    }
};

namespace {

// Renderers of every scene: a camera draws all of them, as one screen shows every loaded scene.
struct Registry {
    std::vector<Renderer*> all;
    std::vector<const Renderer*> sorted;  // `all` in drawing order while `dirty` is false
    bool dirty = false;
    std::uint64_t next = 0;
    RendererGrid grid;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Renderer::Renderer() {
    Registry& r = GetRegistry();
    sequence_ = ++r.next;
    slot_ = r.all.size();
    r.all.push_back(this);
    r.dirty = true;
    r.grid.Queue(*this);
}

Renderer::~Renderer() {
    Registry& r = GetRegistry();
    r.grid.Forget(*this);
    Renderer* last = r.all.back();
    r.all[slot_] = last;
    last->slot_ = slot_;
    r.all.pop_back();
    r.dirty = true;
}

void Renderer::OrderChanged() {
    GetRegistry().dirty = true;
}

void Renderer::BoundsChanged() {
    GetRegistry().grid.Queue(*this);
}

const std::vector<Renderer*>& Renderer::All() {
    return GetRegistry().all;
}

const std::vector<const Renderer*>& Renderer::InDrawingOrder() {
    Registry& r = GetRegistry();
    if (r.dirty) {
        r.sorted.assign(r.all.begin(), r.all.end());
        std::sort(r.sorted.begin(), r.sorted.end(), DrawsBefore);
        r.dirty = false;
    }
    return r.sorted;
}

const std::vector<const Renderer*>& Renderer::InView(float minX, float minY, float maxX, float maxY) {
    RendererGrid& g = GetRegistry().grid;
    g.Flush();
    g.visible.clear();
    const std::uint64_t visit = ++g.visit;
    for (const Renderer* r = g.lists[0]; r; r = r->cellNext_) {
        r->visit_ = visit;
        g.visible.push_back(r);
    }
    const float x0 = minX - kMargin, y0 = minY - kMargin, x1 = maxX + kMargin, y1 = maxY + kMargin;
    const auto take = [&](const Renderer* first) {
        for (const Renderer* r = first; r; r = r->cellNext_) {
            const RectF& b = r->bounds_;
            if (r->visit_ == visit || b.x > x1 || b.y > y1 || b.x + b.w < x0 || b.y + b.h < y0) continue;
            r->visit_ = visit;
            g.visible.push_back(r);
        }
    };
    // a renderer is filed by its lowest corner, so cells up to its size below and left of the view count
    const int cx0 = CellOf(x0 - g.reachX), cy0 = CellOf(y0 - g.reachY), cx1 = CellOf(x1), cy1 = CellOf(y1);
    const double cells = (static_cast<double>(cx1) - cx0 + 1) * (static_cast<double>(cy1) - cy0 + 1);
    if (!(cells < static_cast<double>(kBuckets))) {
        for (std::size_t i = 1; i < g.lists.size(); ++i) take(g.lists[i]);
    } else {
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) take(g.lists[1 + BucketOf(cx, cy)]);
    }
    std::sort(g.visible.begin(), g.visible.end(), DrawsBefore);
    return g.visible;
}

}  // namespace terrarch::engine::render
