// Frame scheduler: one per frame loop, hooked into the loop's phases on demand.
#include "engine/rx/frame_scheduler.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace terrarch::engine::rx {

struct FrameScheduler::Runner {
    struct RoutineEntry {
        std::shared_ptr<FrameRoutine> routine;
        bool alive = true;
    };
    app::CallbackList<> callbacks;
    std::vector<std::shared_ptr<RoutineEntry>> routines;
    int depth = 0;

    void Compact() {
        std::erase_if(routines, [](const auto& e) { return !e->alive; });
    }
};

// Schedulers live in a process-wide list keyed by their loop. A loop says nothing when it dies, so each
// scheduler learns of it through a token that only its phase hooks hold: the loop's callback lists die
// with the loop, and the token expires. A scheduler that never hooked in holds nothing of its loop and
// may be reused by a later loop at the same address.
struct FrameScheduler::Registry {
    static std::vector<std::unique_ptr<FrameScheduler>>& List() {
        static std::vector<std::unique_ptr<FrameScheduler>> list;
        return list;
    }
};

FrameScheduler::FrameScheduler(app::FrameLoop& loop) : loop_(&loop) {}

FrameScheduler::~FrameScheduler() {
    for (auto& h : hooks_)
        h.Dispose();
}

bool FrameScheduler::Alive() const {
    return !hooked_ || !token_.expired();
}

FrameScheduler& FrameScheduler::For(app::FrameLoop& loop) {
    auto& list = Registry::List();
    // dead schedulers leave the list before they are destroyed: what their routines held may itself
    // reach for a scheduler while it goes
    std::vector<std::unique_ptr<FrameScheduler>> dead;
    for (auto& s : list) {
        if (!s->Alive()) dead.push_back(std::move(s));
    }
    std::erase(list, nullptr);
    dead.clear();
    for (auto& s : list) {
        if (s->loop_ == &loop) return *s;
    }
    list.push_back(std::unique_ptr<FrameScheduler>(new FrameScheduler(loop)));
    return *list.back();
}

FrameScheduler& FrameScheduler::Current() {
    app::FrameLoop* loop = app::FrameLoop::Current();
    if (!loop) throw std::logic_error("[FrameScheduler] No frame loop exists: frame-based streams need one");
    return For(*loop);
}

FrameScheduler::Runner& FrameScheduler::RunnerFor(app::Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    if (index >= runners_.size()) throw std::out_of_range("[FrameScheduler] Phase out of range");
    if (!runners_[index]) {
        runners_[index] = std::make_unique<Runner>();
        std::shared_ptr<void> token = token_.lock();
        if (!token) {
            token = std::make_shared<int>(0);
            token_ = token;
        }
        hooked_ = true;
        hooks_.push_back(loop_->On(phase, [this, index, token] { RunPhase(index); }));
    }
    return *runners_[index];
}

Disposable FrameScheduler::OnPhase(app::Phase phase, std::function<void()> callback) {
    return RunnerFor(phase).callbacks.Add(std::move(callback));
}

Disposable FrameScheduler::Start(app::Phase phase, std::shared_ptr<FrameRoutine> routine) {
    auto entry = std::make_shared<Runner::RoutineEntry>();
    entry->routine = std::move(routine);
    RunnerFor(phase).routines.push_back(entry);
    std::weak_ptr<Runner::RoutineEntry> weak = entry;
    return Disposable([weak] {
        if (auto e = weak.lock()) {
            e->alive = false;
            if (e->routine) e->routine->cancelled_ = true;
            e->routine.reset();  // frees what the routine holds; a running pass keeps its own reference
        }
    });
}

void FrameScheduler::RunPhase(std::size_t phase) {
    Runner& r = *runners_[phase];
    const app::Clock& clock = loop_->GetClock();
    // the count is taken first: work added during this pass starts with the next one (the callback
    // list does the same for its callbacks)
    const std::size_t routineCount = r.routines.size();
    ++r.depth;
    struct Guard {
        Runner& r;
        ~Guard() {
            if (--r.depth == 0) r.Compact();
        }
    } guard{r};
    r.callbacks.Invoke();
    for (std::size_t i = 0; i < routineCount; ++i) {
        std::shared_ptr<Runner::RoutineEntry> e = r.routines[i];
        if (!e->alive) continue;
        std::shared_ptr<FrameRoutine> routine = e->routine;
        if (!routine->Advance(clock)) {
            e->alive = false;
            e->routine.reset();
        }
    }
}

}  // namespace terrarch::engine::rx
