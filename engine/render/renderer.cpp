// The registry of renderers, their drawing order and the grid that finds those near a camera's view.
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/world_cells.hpp"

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

int CellOf(float v) { return WorldCellOf(v, kCellSize); }
std::size_t BucketOf(int cx, int cy) { return WorldCellBucket(cx, cy, kBuckets); }

constexpr std::uint32_t kNone = ~0u;

}  // namespace

// Renderers filed by where they can draw: list 0 holds those without bounds (or too large for a cell),
// list 1 + b those whose lowest corner lies in a cell of bucket b. A renderer is filed again only after
// its transform or bounds changed, at the next InView. The filing lives beside the renderers, one entry per
// registry slot, so that a camera's search reads a dense array and filing never allocates.
struct RendererGrid {
    struct Entry {
        RectF bounds;  // as filed
        std::uint32_t prev = kNone, next = kNone;  // slots of the neighbours in its list
        std::int32_t cell = -1;                    // its list: -1 none, 0 unbounded, else bucket + 1
        std::uint32_t visit = 0;                   // the last InView that took it
        bool watching = false;  // told by its transform
    };

    std::vector<Entry> entries;  // by registry slot
    std::vector<std::uint32_t> lists = std::vector<std::uint32_t>(kBuckets + 1, kNone);  // first of each
    std::vector<std::uint32_t> pending;  // slots to file again; kNone where one died while waiting
    std::vector<const Renderer*> visible;
    float reachX = 0, reachY = 0;  // the largest filed width and height: how far below a view to look
    std::uint32_t visit = 0;

    // Whether a renderer waits is kept in the renderer, which its transform's move has just read, so that
    // a move reaches the filing only through the list of those waiting; the entries are read by the next
    // view's filing.
    void Queue(Renderer& r) {
        if (r.pending_) return;
        r.pending_ = true;
        r.pendingSlot_ = static_cast<std::uint32_t>(pending.size());
        pending.push_back(r.slot_);
    }

    void Unfile(std::uint32_t slot) {
        Entry& e = entries[slot];
        if (e.cell < 0) return;
        (e.prev != kNone ? entries[e.prev].next : lists[static_cast<std::size_t>(e.cell)]) = e.next;
        if (e.next != kNone) entries[e.next].prev = e.prev;
        e.prev = e.next = kNone;
        e.cell = -1;
    }

    void File(Renderer& r, std::uint32_t slot) {
        if (!r.Attached()) return;  // not drawn before it is on an object
        Entry& e = entries[slot];
        if (!e.watching) {
            r.GetTransform().AddWatcher(r);
            e.watching = true;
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
        e.bounds = b;
        if (cell == e.cell) return;
        Unfile(slot);
        std::uint32_t& first = lists[static_cast<std::size_t>(cell)];
        e.cell = cell;
        e.next = first;
        if (first != kNone) entries[first].prev = slot;
        first = slot;
    }

    void Flush(const std::vector<Renderer*>& all) {
        for (const std::uint32_t slot : pending) {
            if (slot == kNone) continue;
            Renderer& r = *all[slot];
            r.pending_ = false;
            File(r, slot);
        }
        pending.clear();
    }

    // `r` in `slot` dies; `lastRenderer`, in `last` (the registry's last slot), moves into its place
    void Forget(Renderer& r, std::uint32_t slot, Renderer& lastRenderer, std::uint32_t last) {
        Entry& e = entries[slot];
        if (r.pending_) pending[r.pendingSlot_] = kNone;
        Unfile(slot);
        if (e.watching) r.GetTransform().RemoveWatcher(r);
        if (slot != last) {
            Entry& moved = entries[last];
            if (moved.cell >= 0) {
                std::uint32_t& link =
                    moved.prev != kNone ? entries[moved.prev].next : lists[static_cast<std::size_t>(moved.cell)];
                link = slot;
                if (moved.next != kNone) entries[moved.next].prev = slot;
            }
            if (lastRenderer.pending_) pending[lastRenderer.pendingSlot_] = slot;
            e = moved;
        }
        entries.pop_back();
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
    std::vector<ViewWatcher*> watchers;
};

// inlined: a renderer's move asks for it
[[gnu::always_inline]] inline Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Renderer::Renderer() {
    Registry& r = GetRegistry();
    sequence_ = ++r.next;
    slot_ = static_cast<std::uint32_t>(r.all.size());
    r.all.push_back(this);
    r.grid.entries.emplace_back();
    r.dirty = true;
    r.grid.Queue(*this);
}

Renderer::~Renderer() {
    Registry& r = GetRegistry();
    Renderer* last = r.all.back();
    r.grid.Forget(*this, slot_, *last, static_cast<std::uint32_t>(r.all.size() - 1));
    r.all[slot_] = last;
    last->slot_ = slot_;
    r.all.pop_back();
    r.dirty = true;
}

std::uint64_t Renderer::TakeSequence() {
    return ++GetRegistry().next;
}

void Renderer::SetSequence(std::uint64_t sequence) {
    if (sequence == sequence_) return;
    sequence_ = sequence;
    OrderChanged();
}

void Renderer::AddViewWatcher(ViewWatcher& watcher) {
    GetRegistry().watchers.push_back(&watcher);
}

void Renderer::RemoveViewWatcher(ViewWatcher& watcher) {
    auto& w = GetRegistry().watchers;
    w.erase(std::remove(w.begin(), w.end(), &watcher), w.end());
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
    Registry& reg = GetRegistry();
    // by index: a watcher may make renderers, never watchers
    for (std::size_t i = 0; i < reg.watchers.size(); ++i) reg.watchers[i]->BeforeView(minX, minY, maxX, maxY);
    RendererGrid& g = reg.grid;
    g.Flush(reg.all);
    g.visible.clear();
    const std::uint32_t visit = ++g.visit;
    for (std::uint32_t s = g.lists[0]; s != kNone; s = g.entries[s].next) {
        g.entries[s].visit = visit;
        g.visible.push_back(reg.all[s]);
    }
    const float x0 = minX - kMargin, y0 = minY - kMargin, x1 = maxX + kMargin, y1 = maxY + kMargin;
    const auto take = [&](std::uint32_t first) {
        for (std::uint32_t s = first; s != kNone;) {
            RendererGrid::Entry& e = g.entries[s];
            const RectF& b = e.bounds;
            if (e.visit != visit && b.x <= x1 && b.y <= y1 && b.x + b.w >= x0 && b.y + b.h >= y0) {
                e.visit = visit;
                g.visible.push_back(reg.all[s]);
            }
            s = e.next;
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
