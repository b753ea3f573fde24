// Loading steps and the processor that runs them one after another: the pieces of every scene change.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/core/scene_service.hpp"
#include "game/platform/app_review.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::engine::di {
class SignalBus;
}

namespace terrarch::app {

using Completion = std::function<void()>;

/// One step: Do starts it; the step calls `complete` once when it is done (possibly inside Do).
class IProcess {
  public:
    virtual ~IProcess() = default;
    virtual void Do(Completion complete) = 0;
};

class Process : public IProcess {};

class IProcessor {
  public:
    virtual ~IProcessor() = default;
    virtual IProcessor& AddProcess(std::unique_ptr<IProcess> step) = 0;
    virtual core::IProgressable& DoProcess() = 0;
};

class ILoadingProcessor : public IProcessor, public core::IProgressable {};

/// Runs its steps in the order added, each started when the one before completes. A step that throws ends
/// the chain: the exception is logged and the failure action (if any) runs instead of the next step.
class LoadingProcessor final : public ILoadingProcessor {
  public:
    LoadingProcessor() = default;
    LoadingProcessor(const LoadingProcessor&) = delete;
    LoadingProcessor& operator=(const LoadingProcessor&) = delete;

    LoadingProcessor& AddProcess(std::unique_ptr<IProcess> step) override;
    /// Starts the first step inside the call. Throws std::logic_error when there is no step.
    core::IProgressable& DoProcess() override;
    /// The mean progress of the progressable steps, finished ones included; 0 without any.
    float Progress() const override;

    void SetFailureAction(std::function<void(const std::exception&)> onFailure) { onFailure_ = std::move(onFailure); }
    /// Every step has completed, or one has failed.
    bool IsEnded() const { return ended_; }
    bool IsFailed() const { return failed_; }

  private:
    void StartNext();

    std::vector<std::unique_ptr<IProcess>> steps_;   // owns every step for the chain's life
    std::deque<IProcess*> _processes;                // not yet started
    std::vector<core::IProgressable*> _progressables;
    std::function<void(const std::exception&)> onFailure_;
    bool ended_ = false;
    bool failed_ = false;
};

/// Sends the open request for the window bound as `type` on `layer`.
class OpenWindowProcess final : public Process {
  public:
    OpenWindowProcess(engine::di::SignalBus& bus, std::type_index type, ui::framework::EWindowLayer layer)
        : bus_(bus), type_(type), layer_(layer) {}
    template <typename TWindow>
    static std::unique_ptr<OpenWindowProcess> Of(engine::di::SignalBus& bus, ui::framework::EWindowLayer layer) {
        return std::make_unique<OpenWindowProcess>(bus, std::type_index(typeid(TWindow)), layer);
    }
    void Do(Completion complete) override;

  private:
    engine::di::SignalBus& bus_;
    std::type_index type_;
    ui::framework::EWindowLayer layer_;
};

/// Closes the top window of its layer.
class BackWindowProcess final : public Process {
  public:
    BackWindowProcess(engine::di::SignalBus& bus, ui::framework::EWindowLayer layer) : bus_(bus), layer_(layer) {}
    void Do(Completion complete) override;

  private:
    engine::di::SignalBus& bus_;
    ui::framework::EWindowLayer layer_;
};

/// Base of the two scene operations: completes when the engine's operation does.
class ASceneOperationProcess : public Process, public core::IProgressable {
  public:
    float Progress() const override { return operation_ ? operation_->Progress() : 0.0f; }
    void Do(Completion complete) override;

  protected:
    explicit ASceneOperationProcess(engine::scene::SceneManager& scenes) : scenes_(scenes) {}
    virtual std::shared_ptr<engine::scene::AsyncOperation> Start() = 0;
    engine::scene::SceneManager& scenes_;

  private:
    std::shared_ptr<engine::scene::AsyncOperation> operation_;
    engine::app::Connection subscription_;
};

class LoadingProcess final : public ASceneOperationProcess {
  public:
    LoadingProcess(engine::scene::SceneManager& scenes, std::string sceneName, engine::scene::LoadSceneMode mode)
        : ASceneOperationProcess(scenes), name_(std::move(sceneName)), mode_(mode) {}

  protected:
    std::shared_ptr<engine::scene::AsyncOperation> Start() override;

  private:
    std::string name_;
    engine::scene::LoadSceneMode mode_;
};

class UnloadProcess final : public ASceneOperationProcess {
  public:
    UnloadProcess(engine::scene::SceneManager& scenes, std::string sceneName)
        : ASceneOperationProcess(scenes), name_(std::move(sceneName)) {}

  protected:
    std::shared_ptr<engine::scene::AsyncOperation> Start() override;

  private:
    std::string name_;
};

class SetActiveSceneProcess final : public Process {
  public:
    SetActiveSceneProcess(engine::scene::SceneManager& scenes, std::string sceneName)
        : scenes_(scenes), name_(std::move(sceneName)) {}
    void Do(Completion complete) override;

  private:
    engine::scene::SceneManager& scenes_;
    std::string name_;
};

/// Runs the first scene context of the loaded scenes whose object has the given name.
class RunContextProcess final : public Process {
  public:
    RunContextProcess(engine::scene::SceneManager& scenes, std::string contextName)
        : scenes_(scenes), name_(std::move(contextName)) {}
    void Do(Completion complete) override;

  private:
    engine::scene::SceneManager& scenes_;
    std::string name_;
};

/// Completes after the given number of update frames.
class WaitFrame final : public Process {
  public:
    explicit WaitFrame(std::int64_t frames) : frames_(frames) {}
    void Do(Completion complete) override;

  private:
    std::int64_t frames_;
    engine::rx::Disposable subscription_;
};

/// On which per-frame stream a polled step is polled.
enum class EFrameType : std::int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2, EndOfFrame = 3 };

/// Base of polled steps: OnFrameInternal runs on every frame of the chosen kind, from the frame after Do.
class AScheduleOnProcess : public Process {
  public:
    explicit AScheduleOnProcess(EFrameType frameType) : _frameType(frameType) {}
    /// Throws std::out_of_range for a frame type outside the four.
    void Do(Completion complete) override;

  protected:
    virtual void OnBegin() = 0;
    virtual void OnFrameInternal(const Completion& complete) = 0;

  private:
    void Finish();

    EFrameType _frameType;
    Completion complete_;
    engine::rx::Disposable frames_;
};

/// Waits until the condition holds or the time-out (real-time seconds; negative: none) has run out.
class WaitConditionProcess final : public AScheduleOnProcess, public core::IProgressable {
  public:
    WaitConditionProcess(std::function<bool()> condition, float timeout, EFrameType frameType)
        : AScheduleOnProcess(frameType), condition_(std::move(condition)), _timeout(timeout) {}
    /// The remaining share of the time-out: falls from 1 to 0; 0 without a positive time-out.
    float Progress() const override { return progress_; }

  protected:
    void OnBegin() override;
    void OnFrameInternal(const Completion& complete) override;

  private:
    std::function<bool()> condition_;
    float _timeout;
    float _endTimeS = 0.0f;
    float progress_ = 0.0f;
};

/// Asks the store for a review when one is due, without waiting for the answer.
class RequestReviewProcess final : public Process {
  public:
    explicit RequestReviewProcess(platform::IAppReviewService& review) : review_(review) {}
    void Do(Completion complete) override;

    bool IsWaitRequest() const { return isWaitRequest_; }
    bool IsRequestSuccess() const { return isRequestSuccess_; }
    engine::rx::Observable<platform::ERequestReviewStatus> OnRequestReviewStatus() const {
        return status_.AsObservable();
    }

  private:
    platform::IAppReviewService& review_;
    bool isWaitRequest_ = false;
    bool isRequestSuccess_ = false;
    engine::rx::ReactiveCommand<platform::ERequestReviewStatus> status_;
    engine::rx::Disposable request_;
};

/// Launches the review when the request step's answer (awaited if still pending) was a success.
class LaunchReviewProcess final : public Process {
  public:
    LaunchReviewProcess(RequestReviewProcess& request, platform::IAppReviewService& review)
        : request_(request), review_(review) {}
    void Do(Completion complete) override;

  private:
    void Launch();
    void Complete();

    RequestReviewProcess& request_;
    platform::IAppReviewService& review_;
    Completion complete_;
    engine::rx::Disposable wait_;
    engine::rx::Disposable launch_;
};

/// Appends a condition wait to the processor.
LoadingProcessor& WaitCondition(LoadingProcessor& processor, std::function<bool()> condition, float timeout,
                                EFrameType frameType);

}  // namespace terrarch::app
