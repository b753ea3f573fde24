// Test doubles for the runner's tests: systems that note every call in a shared journal, a plain entity
// context, and a frame loop whose phases drive a runner the way the container and the phase managers do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/ecs/context.hpp"
#include "engine/rx/frame_scheduler.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "game/ecs/core/providers.hpp"

namespace terrarch::ecs::core::test {

namespace ecs = engine::ecs;

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    /// The lines since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

/// Notes "<name>.<call>"; `onCall` (when set) runs right after each note, with the call's name.
class Noted {
  public:
    Noted(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void(const std::string& call)> onCall;

  protected:
    void Note(const std::string& call) {
        journal_.Add(name_ + "." + call);
        if (onCall) onCall(call);
    }

  private:
    Journal& journal_;
    std::string name_;
};

/// A system of every kind the runner knows.
class EveryKind final : public Noted,
                        public ecs::IInitializeSystem,
                        public ecs::IUpdateSystem,
                        public ecs::ICleanupSystem,
                        public ILateSystem,
                        public IFixedSystem,
                        public ILateFixedSystem,
                        public IGuiSystem,
                        public IGizmoSystem,
                        public IEndOfFrameSystem,
                        public IDisposeSystem {
  public:
    using Noted::Noted;
    void Initialize() override { Note("Initialize"); }
    void Update() override { Note("Update"); }
    void Cleanup() override { Note("Cleanup"); }
    void Late() override { Note("Late"); }
    void Fixed() override { Note("Fixed"); }
    void LateFixed() override { Note("LateFixed"); }
    void Gui() override { Note("Gui"); }
    void Gizmo() override { Note("Gizmo"); }
    void EndOfFrame() override { Note("EndOfFrame"); }
    void Dispose() override { Note("Dispose"); }
};

/// An update and cleanup system.
class UpdateAndCleanup final : public Noted, public ecs::IUpdateSystem, public ecs::ICleanupSystem {
  public:
    using Noted::Noted;
    void Update() override { Note("Update"); }
    void Cleanup() override { Note("Cleanup"); }
};

/// A late system.
class LateOnly final : public Noted, public ILateSystem {
  public:
    using Noted::Noted;
    void Late() override { Note("Late"); }
};

/// A reactive system that notes being stopped and started.
class Reactive final : public Noted, public ecs::IReactiveSystem {
  public:
    using Noted::Noted;
    void Update() override { Note("Update"); }
    void Activate() override { Note("Activate"); }
    void Deactivate() override { Note("Deactivate"); }
    void Clear() override { Note("Clear"); }
};

/// A start and reset hook.
class Hook final : public Noted, public IStartable, public IResetable {
  public:
    using Noted::Noted;
    void Start() override { Note("Start"); }
    void Reset() override { Note("Reset"); }
};

/// Frame times set by hand; counts the reads of Time.
class ManualTime final : public ITimeProvider {
  public:
    float time = 0.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    mutable int timeReads = 0;
    float Time() const override {
        ++timeReads;
        return time;
    }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return delta; }
    float UnscaledDeltaTime() const override { return unscaledDelta; }
    float FixedDeltaTime() const override { return 0.02f; }
};

/// An entity context without components.
class PlainContext final : public ecs::Context<ecs::Entity> {
  public:
    PlainContext() : Context(0, 0, ecs::ContextInfo{"Plain", {}, {}}) {}
};

/// Calls the runner's update, late and end-of-frame operations in those phases of a virtual-clock loop,
/// before the phase's frame streams, as the container's ticking and the end-of-frame manager do.
class DrivenRunner {
  public:
    explicit DrivenRunner(Bootstrap& runner) : runner_(runner) {
        auto& scheduler = engine::rx::FrameScheduler::For(loop);
        hooks_.push_back(scheduler.OnPhase(engine::app::Phase::Update, [this] { runner_.Tick(); }));
        hooks_.push_back(scheduler.OnPhase(engine::app::Phase::LateUpdate, [this] { runner_.LateTick(); }));
        hooks_.push_back(scheduler.OnPhase(engine::app::Phase::EndOfFrame, [this] { runner_.EndOfFrame(); }));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }
    std::int64_t Frame() const { return loop.GetClock().FrameCount(); }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};

  private:
    Bootstrap& runner_;
    std::vector<engine::app::Connection> hooks_;
};

}  // namespace terrarch::ecs::core::test
