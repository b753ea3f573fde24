// A camera shake service that keeps every shake it is asked for.
#pragma once

#include <vector>

#include "game/world/map/touch/camera_service.hpp"

namespace terrarch::world::tools::test {

class RecordingShake final : public map::ICameraShakeService {
  public:
    struct Shake {
        float amplitude;
        float duration;
        int vibration;
    };
    std::vector<Shake> shakes;
    void Shake(float amplitude, float duration, int vibration) override {
        shakes.push_back({amplitude, duration, vibration});
    }
};

}  // namespace terrarch::world::tools::test
