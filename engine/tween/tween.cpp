// Handles to running tweens and sequences.
#include "engine/tween/tween.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "engine/app/recycling_allocator.hpp"
#include "engine/tween/tween_manager.hpp"

namespace terrarch::engine::tween {

// Turns calls on handles into changes to shared tween cores, and lays out the timelines of
// sequences. A handle locks its weak reference first and does nothing when the core is gone. Kill
// and Complete go through Controllable, which turns away children of a sequence. Building goes
// through Open, which refuses once the sequence has started, since its items are sorted at that
// point. On the sequence core, duration is the end where Append places and lastInsert is the start
// of the latest step, where Join places.
bool Tween::IsActive() const {
    auto core = Lock();
    return core && core->Alive();
}

float Tween::Duration() const {
    auto core = Lock();
    return core && core->Alive() ? core->duration : 0.0f;
}

detail::TweenCore* Tween::Controllable(const char* operation) const {
    auto core = Lock();
    if (!core || !core->Alive()) return nullptr;
    if (core->parent) {
        app::Log::Error("[Tween] {} on a tween inside a sequence: control the sequence instead", operation);
        return nullptr;
    }
    return core.get();
}

void Tween::Kill() {
    if (auto* core = Controllable("Kill")) core->Kill();
}

void Tween::Complete() {
    // the core must outlive its own callbacks, which may drop every other reference
    auto keep = Lock();
    if (auto* core = Controllable("Complete")) core->Complete(true);
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto core = Lock()) core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (auto core = Lock()) core->loops = loops == -1 ? -1 : std::max(loops, 1);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Lock()) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Lock()) core->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto core = Lock()) core->unscaled = unscaled;
    return *this;
}

Sequence Sequence::Create() {
    auto core = std::allocate_shared<detail::SequenceCore>(app::RecyclingAllocator<detail::SequenceCore>());
    core->ease = Ease::Linear;
    // The manager's list keeps the core alive; the returned handle holds it only weakly.
    TweenManager::Require().Add(core);
    return Sequence(core);
}

detail::SequenceCore* Sequence::Open(const char* operation) const {
    // The cast relies on this handle having been made from a SequenceCore, as Create does.
    auto core = std::static_pointer_cast<detail::SequenceCore>(Lock());
    if (!core || !core->Alive()) return nullptr;
    if (core->Started()) {
        app::Log::Error("[Sequence] {} after the sequence started", operation);
        return nullptr;
    }
    return core.get();
}

void Sequence::Place(const Tween& child, double at, const char* operation) {
    detail::SequenceCore* seq = Open(operation);
    auto core = child.Lock();
    if (!seq || !core) return;
    // A core has one parent and one position, so a child can be placed only once, and a sequence
    // can't contain itself.
    if (!core->Alive() || core->Started() || core->parent || core.get() == seq) {
        app::Log::Error("[Sequence] {} of a tween that ended, started or already sits in a sequence",
                        operation);
        return;
    }
    if (core->loops < 0) {
        app::Log::Error("[Sequence] {} of an endless tween: it plays once", operation);
        // An endless child has an infinite span, which would make the sequence's duration infinite
        // too.
        core->loops = 1;
    }
    // The child's delay becomes part of its position. Appended to a 2 s sequence, a child with a
    // 0.5 s delay and two loops of 1 s sits at 2.5 and moves the end to 4.5.
    at += core->delay;
    core->delay = 0;
    core->parent = seq;  // the manager lets go of it at its next tick
    seq->items.push_back({core, at});
    seq->lastInsert = at;
    seq->duration = static_cast<float>(std::max<double>(seq->duration, at + core->Span()));
}

Sequence& Sequence::Append(const Tween& child) {
    if (auto* seq = Open("Append")) Place(child, seq->duration, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& child) {
    if (auto* seq = Open("Join")) Place(child, seq->lastInsert, "Join");
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& child) {
    Place(child, std::max(seconds, 0.0f), "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Open("AppendInterval")) {
        // A Join after the interval starts alongside it, an Append after it: a 1 s interval on a 2
        // s sequence leaves lastInsert at 2 and the end at 3.
        seq->lastInsert = seq->duration;
        seq->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* seq = Open("AppendCallback")) InsertCallback(seq->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    detail::SequenceCore* seq = Open("InsertCallback");
    if (!seq) return *this;
    auto core = std::allocate_shared<detail::CallbackCore>(app::RecyclingAllocator<detail::CallbackCore>());
    core->callback = std::move(callback);
    core->parent = seq;
    // The callback's core is owned by the sequence alone and never goes through TweenManager::Add,
    // so its manager is set here.
    core->manager = seq->manager;
    const double at = std::max(seconds, 0.0f);
    seq->items.push_back({core, at});
    seq->lastInsert = at;
    // A callback past the current end lengthens the sequence, so that the timeline reaches it.
    seq->duration = static_cast<float>(std::max<double>(seq->duration, at));
    return *this;
}

}  // namespace terrarch::engine::tween
