// The registry of renderers and their drawing order.
#include "engine/render/renderer.hpp"

#include <algorithm>

namespace terrarch::engine::render {

namespace {

// Renderers of every scene: a camera draws all of them, as one screen shows every loaded scene.
struct Registry {
    std::vector<Renderer*> all;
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
}

Renderer::~Renderer() {
    Registry& r = GetRegistry();
    Renderer* last = r.all.back();
    r.all[slot_] = last;
    last->slot_ = slot_;
    r.all.pop_back();
}

const std::vector<Renderer*>& Renderer::All() {
    return GetRegistry().all;
}

std::vector<const Renderer*> Renderer::InDrawingOrder() {
    std::vector<const Renderer*> out;
    out.reserve(All().size());
    for (const Renderer* r : All()) {
        if (r->IsActiveAndEnabled()) out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer_ != b->sortingLayer_) return a->sortingLayer_ < b->sortingLayer_;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->sequence_ < b->sequence_;
    });
    return out;
}

}  // namespace terrarch::engine::render
