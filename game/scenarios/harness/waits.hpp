// The wait engine: a condition asked once per frame against a deadline on the real-time clock, the
// check-after wait, and the scenario-facing entry points.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scenario/routine.hpp"
#include "game/scenarios/harness/conditions.hpp"

namespace terrarch::scenarios::harness {

using engine::scenario::Routine;

/// Asks in the frame it starts and once per later frame; fails with "Operation timed out: " + the
/// condition's text (also logged as an exception entry) once the deadline lies before the clock.
class WaitCondition {
  public:
    WaitCondition(std::shared_ptr<ICondition> condition, float timeout)
        : _condition(std::move(condition)), _timeout(timeout) {}
    /// The wait routine; the deadline is set when it first runs.
    Routine GetEnumerator();

  private:
    std::shared_ptr<ICondition> _condition;
    float _timeout;
    float _time = 0;  // the deadline
};

/// Lets `timeout` seconds of real frame time pass, then asks once; fails (with no log entry) when false.
class CheckAfterCondition {
  public:
    CheckAfterCondition(std::shared_ptr<ICondition> condition, float timeout)
        : _condition(std::move(condition)), _timeout(timeout) {}
    Routine GetEnumerator();

  private:
    std::shared_ptr<ICondition> _condition;
    float _timeout;
    float _time = 0;  // real time counted so far
};

/// The error of a wait that ran out.
std::string TimedOutMessage(const ICondition& condition);

namespace TestUtils {

/// Waits up to `timeout` seconds of real time until `condition` holds.
Routine WaitFor(std::shared_ptr<ICondition> condition, float timeout = 2);
Routine WaitForInternal(std::shared_ptr<ICondition> condition, float timeout);
/// WaitFor on a named check.
Routine AssertThat(std::string conditionName, std::function<bool()> thatGetter, float timeout = 2);
/// Lets `timeout` seconds of real time pass, then asks once.
Routine AfterFor(std::shared_ptr<ICondition> condition, float timeout = 2);
Routine AssertThatAfter(std::string conditionName, std::function<bool()> thatGetter, float timeout = 2);

/// Waits until exactly one TView is shown under the active canvases.
template <typename TView>
Routine AssertUiViewActive(float timeout = 2) {
    return WaitForInternal(std::make_shared<UiViewActive<TView>>(), timeout);
}
/// Waits until exactly one TView is present under the active canvases and hidden.
template <typename TView>
Routine AssertUiViewInactive(float timeout = 2) {
    return WaitForInternal(std::make_shared<UiViewInactive<TView>>(), timeout);
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
