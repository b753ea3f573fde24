// The registry of renderers and their drawing order.
#include "engine/render/renderer.hpp"

#include <algorithm>

namespace terrarch::engine::render {

namespace {

// Renderers of every scene: a camera draws all of them, as one screen shows every loaded scene.
struct Registry {
    std::vector<Renderer*> all;
    std::vector<const Renderer*> sorted;  // `all` in drawing order while `dirty` is false
    bool dirty = false;
    std::uint64_t next = 0;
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
}

Renderer::~Renderer() {
    Registry& r = GetRegistry();
    Renderer* last = r.all.back();
    r.all[slot_] = last;
    last->slot_ = slot_;
    r.all.pop_back();
    r.dirty = true;
}

void Renderer::OrderChanged() {
    GetRegistry().dirty = true;
}

const std::vector<Renderer*>& Renderer::All() {
    return GetRegistry().all;
}

const std::vector<const Renderer*>& Renderer::InDrawingOrder() {
    Registry& r = GetRegistry();
    if (r.dirty) {
        r.sorted.assign(r.all.begin(), r.all.end());
        std::sort(r.sorted.begin(), r.sorted.end(), [](const Renderer* a, const Renderer* b) {
            if (a->sortingLayer_ != b->sortingLayer_) return a->sortingLayer_ < b->sortingLayer_;
            if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
            return a->sequence_ < b->sequence_;
        });
        r.dirty = false;
    }
    return r.sorted;
}

}  // namespace terrarch::engine::render
