// The loading steps: window requests, scene operations, contexts, frame and condition waits, store review.
#include "game/app/loading_processes.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::app {

// Runs a loading chain in which each step receives a completion that calls StartNext again, so
// control passes from step to step either inside Do or from a later callback. Steps that finish at
// once call their completion directly, while the waiting ones keep a subscription as a member and
// complete when it fires. An exception that leaves Do is caught in StartNext and ends the chain.
// The two review steps also share state: the launch step reads the request step's flags and status
// stream, so the request must run first.
LoadingProcessor& LoadingProcessor::AddProcess(std::unique_ptr<IProcess> step) {
    IProcess* raw = step.get();
    // Finished steps stay owned here, so the raw pointers in both other lists remain valid and a
    // later step may refer to an earlier one.
    steps_.push_back(std::move(step));
    _processes.push_back(raw);
    // A cross-cast to a sibling base: it gives null for a step that reports no progress, which
    // then does not weigh on the mean.
    if (auto* p = dynamic_cast<core::IProgressable*>(raw)) _progressables.push_back(p);
    return *this;
}

core::IProgressable& LoadingProcessor::DoProcess() {
    if (_processes.empty()) throw std::logic_error("[LoadingProcessor] The chain has no step to start");
    StartNext();
    return *this;
}

void LoadingProcessor::StartNext() {
    if (failed_) return;
    if (_processes.empty()) {
        ended_ = true;
        return;
    }
    IProcess* step = _processes.front();
    // Removed before Do, because a step may complete inside Do and re-enter StartNext, which must
    // then find the following step at the front.
    _processes.pop_front();
    try {
        step->Do([this] { StartNext(); });
    } catch (const std::exception& e) {
        // a thrown step would otherwise leave the loading window up with nothing said
        engine::app::Log::Exception(e);
        failed_ = true;
        ended_ = true;
        _processes.clear();
        if (onFailure_) onFailure_(e);
    }
}

// Steps not yet started count too: with three progressable steps at 1, 0.5 and 0 the result is
// 0.5.
float LoadingProcessor::Progress() const {
    if (_progressables.empty()) return 0.0f;
    float sum = 0.0f;
    for (const core::IProgressable* p : _progressables) sum += p->Progress();
    return sum / static_cast<float>(_progressables.size());
}

void OpenWindowProcess::Do(Completion complete) {
    ui::framework::OpenWindow(bus_, type_, layer_);
    complete();
}

void BackWindowProcess::Do(Completion complete) {
    ui::framework::BackWindow(bus_, layer_);
    complete();
}

void ASceneOperationProcess::Do(Completion complete) {
    // Kept after completion as well, since Progress goes on reading it for the chain's mean.
    operation_ = Start();
    subscription_ = operation_->OnCompleted([this, complete = std::move(complete)] {
        subscription_.Release();  // we are inside the operation's own callback list
        complete();
    });
}

std::shared_ptr<engine::scene::AsyncOperation> LoadingProcess::Start() { return scenes_.LoadSceneAsync(name_, mode_); }

std::shared_ptr<engine::scene::AsyncOperation> UnloadProcess::Start() { return scenes_.UnloadSceneAsync(name_); }

void SetActiveSceneProcess::Do(Completion complete) {
    // A failed activation is only logged and the chain goes on, unlike a missing context in
    // RunContextProcess, which ends it.
    if (!scenes_.SetActiveScene(name_)) engine::app::Log::Error("[SetActiveSceneProcess] Scene {} is not loaded", name_);
    complete();
}

void RunContextProcess::Do(Completion complete) {
    for (engine::di::SceneContext* context : engine::di::FindSceneContexts(scenes_)) {
        if (context->Name() == name_) {
            context->Run();
            complete();
            return;
        }
    }
    // Thrown inside Do, so StartNext turns it into a failed chain.
    throw std::runtime_error("[RunContextProcess] Cannot find context with name: " + name_);
}

void WaitFrame::Do(Completion complete) {
    subscription_ = engine::rx::TimerFrame(frames_).First().Subscribe(
        [complete = std::move(complete)](std::int64_t) { complete(); });
}

void AScheduleOnProcess::Do(Completion complete) {
    engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    const auto type = static_cast<std::int32_t>(_frameType);
    // An enum can hold a value outside its enumerators; such a value would match no case below,
    // nothing would be subscribed and the chain would wait forever.
    if (type < 0 || type > 3) throw std::out_of_range("[AScheduleOnProcess] Unknown frame type");
    complete_ = std::move(complete);
    OnBegin();
    // The step is handed Finish rather than the chain's completion, so polling stops before the
    // next step starts.
    auto tick = [this](auto) { OnFrameInternal([this] { Finish(); }); };
    switch (_frameType) {
        case EFrameType::Update: frames_ = engine::rx::EveryUpdate().Subscribe(tick); break;
        case EFrameType::LateUpdate: frames_ = engine::rx::EveryLateUpdate().Subscribe(tick); break;
        case EFrameType::EndOfFrame: frames_ = engine::rx::EveryEndOfFrame().Subscribe(tick); break;
        case EFrameType::FixedUpdate: {
            if (!loop) throw std::logic_error("[AScheduleOnProcess] No frame loop");
            // fixed steps of the frame of Do are not yet "after" it
            const std::int64_t started = loop->GetClock().FrameCount();
            frames_ = loop->On(engine::app::Phase::FixedUpdate, [this, loop, started] {
                // With Do called in frame 10, fixed steps of frame 10 are skipped and polling
                // begins with those of frame 11.
                if (loop->GetClock().FrameCount() > started) OnFrameInternal([this] { Finish(); });
            });
            break;
        }
    }
}

void AScheduleOnProcess::Finish() {
    frames_.Dispose();
    // Emptying complete_ before the call means a second Finish does nothing, so the chain advances
    // once.
    if (auto complete = std::exchange(complete_, nullptr)) complete();
}

namespace {
float RealTimeNow() {
    engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
    return loop ? loop->GetClock().RealtimeSinceStartup() : 0.0f;
}
}  // namespace

void WaitConditionProcess::OnBegin() {
    // With a time-out of 5 begun at 12 s the deadline is 17 s. A negative time-out sets none, and
    // OnFrameInternal returns before comparing with it.
    if (_timeout >= 0.0f) _endTimeS = RealTimeNow() + _timeout;
}

void WaitConditionProcess::OnFrameInternal(const Completion& complete) {
    const float now = RealTimeNow();
    // For that deadline of 17 s, a poll at 15 s gives 2 / 5 = 0.4. Testing for a positive time-out
    // also keeps zero out of the division.
    progress_ = _timeout > 0.0f ? std::clamp((_endTimeS - now) / _timeout, 0.0f, 1.0f) : 0.0f;
    // Tested before the deadline, so a zero time-out still gets one look at the condition. The
    // completion does not tell whether the condition held or time ran out.
    if (condition_()) {
        complete();
    } else if (_timeout < 0.0f) {
        return;
    } else if (_endTimeS <= now) {
        complete();
    }
}

void RequestReviewProcess::Do(Completion complete) {
    if (review_.NeedAppReview()) {
        // Set before subscribing, so an answer delivered during Subscribe clears the flag instead
        // of being overwritten by it.
        isWaitRequest_ = true;
        request_ = review_.RequestReview().First().Subscribe([this](platform::ERequestReviewStatus status) {
            platform::Analytics::Event(
                "app.review",
                platform::AnalyticsParameters{
                    {"request", platform::AnalyticsMap{{"status", std::string(platform::ToString(status))}}}});
            isWaitRequest_ = false;
            if (status == platform::ERequestReviewStatus::Success) isRequestSuccess_ = true;
            // Sent after both flags are settled, so a listener that reads them sees the final
            // state.
            status_.Execute(status);
        });
    }
    complete();
}

void LaunchReviewProcess::Do(Completion complete) {
    complete_ = std::move(complete);
    if (!review_.NeedAppReview()) {
        Complete();
    } else if (request_.IsWaitRequest()) {
        // The answer is still pending, so the chain pauses here; every status other than Success
        // moves it on without a launch.
        wait_ = request_.OnRequestReviewStatus().First().Subscribe([this](platform::ERequestReviewStatus status) {
            if (status == platform::ERequestReviewStatus::Success)
                Launch();
            else
                Complete();
        });
    } else if (request_.IsRequestSuccess()) {
        Launch();
    } else {
        // Reached when the request was answered without success or was never made.
        Complete();
    }
}

void LaunchReviewProcess::Launch() {
    engine::app::Log::Info("[LaunchReviewProcess] LaunchReview");
    launch_ = review_.LaunchReview().First().Subscribe([](platform::ELaunchReviewStatus status) {
        platform::Analytics::Event(
            "app.review", platform::AnalyticsParameters{
                              {"launch", platform::AnalyticsMap{{"status", std::string(platform::ToString(status))}}}});
    });
    // The chain does not wait for the launch's answer, which only feeds the analytics event above.
    Complete();
}

void LaunchReviewProcess::Complete() {
    if (auto complete = std::exchange(complete_, nullptr)) complete();
}

LoadingProcessor& WaitCondition(LoadingProcessor& processor, std::function<bool()> condition, float timeout,
                                EFrameType frameType) {
    processor.AddProcess(std::make_unique<WaitConditionProcess>(std::move(condition), timeout, frameType));
    return processor;
}

}  // namespace terrarch::app
