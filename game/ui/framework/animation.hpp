// A user-interface animation that can be played, stopped where it is or at its end, and jumped to its end.
#pragma once

namespace terrarch::ui::framework {

class IAnimation {
  public:
    virtual ~IAnimation() = default;
    virtual void Play() = 0;
    /// Kills the running tweens; with `complete` the end values are then applied.
    virtual void Stop(bool complete) = 0;
    virtual void SetCompleteValues() = 0;
};

}  // namespace terrarch::ui::framework
