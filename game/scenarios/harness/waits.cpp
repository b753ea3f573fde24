// The wait engine.
#include "game/scenarios/harness/waits.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"

namespace terrarch::scenarios::harness {

// Polls a condition over frames until it holds or its time is up. The entry points put the check
// in a condition, build a wait object and pass it to RunWait or RunCheckAfter. Their frame keeps
// the object alive, which matters because the GetEnumerator routines use its fields across yields.
std::string TimedOutMessage(const ICondition& condition) {
    return "Operation timed out: " + condition.ToString();
}

Routine WaitCondition::GetEnumerator() {
    const Stage& stage = Stage::Current();
    _time = stage.RealTime() + _timeout;
    for (;;) {
        // The condition is asked before the deadline is looked at, so one that comes true in the
        // very frame that passes the deadline still succeeds.
        if (_condition->Satisfied()) co_return;
        if (_time < stage.RealTime()) {
            std::runtime_error error(TimedOutMessage(*_condition));
            engine::app::Log::Exception(error);
            throw error;
        }
        co_yield engine::scenario::NextFrame{};
    }
}

Routine CheckAfterCondition::GetEnumerator() {
    const Stage& stage = Stage::Current();
    for (;;) {
        // The comparison is strict: with a timeout of 2 and frames of 0.5 s, a count of 2.0 still
        // waits and the condition is asked at 2.5.
        if (_time > _timeout) {
            if (_condition->Satisfied()) co_return;
            throw std::runtime_error(TimedOutMessage(*_condition));
        }
        _time += stage.RealDeltaTime();
        co_yield engine::scenario::NextFrame{};
    }
}

namespace TestUtils {

namespace {
// the wait object lives in the routine's frame for as long as the routine runs
Routine RunWait(WaitCondition wait) {
    co_yield wait.GetEnumerator();
}
Routine RunCheckAfter(CheckAfterCondition wait) {
    co_yield wait.GetEnumerator();
}
}  // namespace

Routine WaitFor(std::shared_ptr<ICondition> condition, float timeout) {
    return WaitForInternal(std::move(condition), timeout);
}

Routine WaitForInternal(std::shared_ptr<ICondition> condition, float timeout) {
    return RunWait(WaitCondition(std::move(condition), timeout));
}

Routine AssertThat(std::string conditionName, std::function<bool()> thatGetter, float timeout) {
    return WaitFor(std::make_shared<BoolCondition>(std::move(thatGetter), std::move(conditionName)), timeout);
}

Routine AfterFor(std::shared_ptr<ICondition> condition, float timeout) {
    return RunCheckAfter(CheckAfterCondition(std::move(condition), timeout));
}

Routine AssertThatAfter(std::string conditionName, std::function<bool()> thatGetter, float timeout) {
    return AfterFor(std::make_shared<BoolCondition>(std::move(thatGetter), std::move(conditionName)),
                    timeout);
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
