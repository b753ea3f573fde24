// The timeline engine under every tween handle.
#include "engine/tween/tween_core.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/tween/tween_manager.hpp"

namespace terrarch::engine::tween::detail {

double TweenCore::Span() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

void TweenCore::Finish(bool callbacks) {
    finished_ = true;
    if (callbacks && onComplete) onComplete();
}

void TweenCore::AdvanceTo(double t, bool callbacks) {
    if (!Alive() || t < 0) return;
    if (TargetGone()) {
        // its setters would write into a destroyed object
        Kill();
        return;
    }
    t = std::min(t, Span());
    if (!started_) {
        started_ = true;
        Startup();
        if (callbacks && onStart) onStart();
        if (!Alive()) return;
    }
    if (duration <= 0) {
        // passes take no time: a finite tween makes them all now, an endless one makes one per advance
        const int passes = loops < 0 ? 1 : loops - completedLoops_;
        for (int i = 0; i < passes; ++i) {
            Pass(-1, 0, callbacks);
            if (!Alive()) return;
            ++completedLoops_;
        }
        last_ = 0;
        if (loops >= 0) Finish(callbacks);
        return;
    }
    if (t <= last_) return;
    const double d = duration;
    while (true) {
        const double loopStart = completedLoops_ * d;
        const double from = loopEntered_ ? last_ - loopStart : -1;
        const double to = std::min(t - loopStart, d);
        loopEntered_ = true;
        Pass(from, to, callbacks);
        if (!Alive()) return;
        last_ = loopStart + to;
        if (to < d) return;
        ++completedLoops_;
        loopEntered_ = false;
        if (loops >= 0 && completedLoops_ >= loops) {
            Finish(callbacks);
            return;
        }
        // exactly on the boundary: the next pass begins with a later advance
        if (t <= loopStart + d) return;
    }
}

void TweenCore::Complete(bool callbacks) {
    if (!Alive()) return;
    if (loops >= 0) {
        AdvanceTo(Span(), callbacks);
    } else if (!started_ || loopEntered_) {
        // an endless tween completes at the end of the pass it is in
        AdvanceTo((completedLoops_ + 1) * static_cast<double>(duration), callbacks);
    }
    if (Alive()) Finish(callbacks);
}

void TweenCore::Rewind() {
    finished_ = false;
    loopEntered_ = false;
    completedLoops_ = 0;
    last_ = -1;
}

namespace {
// The emptied step lists of ended sequences, for the next ones made on the same thread: a list of its own
// was an allocation for every sequence. Held from a pointer so that a sequence released late at exit
// still finds it.
constexpr std::size_t kFirstItems = 8;  // a sequence of a few steps grows its list once, not at each doubling
constexpr std::size_t kFirstSpareLists = 64;  // the first sequences a scene ends give theirs back a few at a time
std::vector<std::vector<SequenceCore::Item>>& SpareItemLists() {
    thread_local auto* lists = [] {
        auto* made = new std::vector<std::vector<SequenceCore::Item>>();
        made->reserve(kFirstSpareLists);
        return made;
    }();
    return *lists;
}
constexpr std::size_t kInPlaceSort = 32;
}  // namespace

SequenceCore::SequenceCore() {
    std::vector<std::vector<Item>>& spare = SpareItemLists();
    if (spare.empty()) {
        items.reserve(kFirstItems);
        return;
    }
    items = std::move(spare.back());
    spare.pop_back();
}

SequenceCore::~SequenceCore() {
    items.clear();  // the children go first, in order: a nested sequence hands its own list back
    try {
        SpareItemLists().push_back(std::move(items));
    } catch (...) {  // no room to keep it: it goes with the sequence
    }
}

void SequenceCore::Startup() {
    // by position, ties in insertion order; a sequence of a few steps is sorted in place, as the library's
    // stable sort takes a buffer from the heap at each start
    const auto before = [](const Item& a, const Item& b) { return a.at < b.at; };
    if (items.size() > kInPlaceSort) {
        std::stable_sort(items.begin(), items.end(), before);
        return;
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!before(items[i], items[i - 1])) continue;
        Item item = std::move(items[i]);
        std::size_t j = i;
        for (; j > 0 && before(item, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
        items[j] = std::move(item);
    }
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    for (Item& item : items)
        item.core->Rewind();
}

void SequenceCore::Pass(double from, double to, bool callbacks) {
    // a later pass of a looping sequence runs its children again from their starts
    if (from < 0 && CompletedLoops() > 0) {
        for (Item& item : items)
            item.core->Rewind();
    }
    for (Item& item : items) {
        const double local = to - item.at;
        if (local < 0) break;  // children are in order of their start
        TweenCore& child = *item.core;
        if (!child.Alive() || child.TargetGone()) continue;
        child.AdvanceTo(local, callbacks);
        if (!Alive()) return;
    }
}

void ShakeCore::Startup() {
    capture();
    const int n = std::max(1, vibrato);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    float angle = manager->RandomRange(0, 360);
    points_.clear();
    for (int i = 0; i + 1 < n; ++i) {
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        points_.push_back({strength.x * std::cos(rad) * fade, strength.y * std::sin(rad) * fade,
                           strength.z * std::cos(rad) * fade});
        // roughly the other way each time, by up to `randomness` degrees off
        angle += 180.0f + manager->RandomRange(-spread, spread);
    }
    points_.push_back(scene::Vector3::Zero());
}

void ShakeCore::Pass(double, double to, bool) {
    const float segments = static_cast<float>(points_.size());
    const float s = Progress(to) * segments;
    const std::size_t i = std::min(static_cast<std::size_t>(s), points_.size() - 1);
    const float f = std::min(s - static_cast<float>(i), 1.0f);
    const scene::Vector3 before = i == 0 ? scene::Vector3::Zero() : points_[i - 1];
    apply(scene::Lerp(before, points_[i], f));
}

}  // namespace terrarch::engine::tween::detail
