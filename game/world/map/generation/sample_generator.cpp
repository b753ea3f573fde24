// The diamond-square noise field.
#include "game/world/map/generation/sample_generator.hpp"

namespace terrarch::world::map {

namespace {
// Fills a wrapping grid with diamond-square noise. The constructor seeds a coarse lattice, then at
// each level SquareStep sets the cell centres and DiamondStep the edge midpoints, which average
// those centres and so must come second. Every job gets its own xorshift stream from one draw of
// the shared generator.
XorShift32 JobGenerator(SeededRandom& random) {
    return XorShift32(static_cast<std::uint32_t>(random.Next()));
}
}  // namespace

SampleGenerator::SampleGenerator(std::int32_t width, std::int32_t height, SeededRandom& random,
                                 std::int32_t stepSize)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, 0.0) {
    XorShift32 seedJob = JobGenerator(random);
    for (std::int32_t y = 0; y < height; y += stepSize)
        for (std::int32_t x = 0; x < width; x += stepSize)
            At(x, y) = seedJob.NextSigned();

    double scale = 1.0 / width;
    double k = 1.0;
    std::int32_t step = stepSize;
    while (true) {
        SquareStep(JobGenerator(random), step, scale);
        DiamondStep(JobGenerator(random), step, scale);
        // The noise height is step * scale: at width 256 it starts at 0.125, then 16 * 1.8 / 256
        // gives 0.1125, so it shrinks more slowly than the step at first.
        scale *= k + 0.8;
        k *= 0.3;
        // Tested after the work, so step 2, whose half is 1, is still processed.
        if (step <= 3) break;
        step /= 2;
    }
}

void SampleGenerator::SquareStep(XorShift32 random, std::int32_t step, double scale) {
    const std::int32_t half = step / 2;
    for (std::int32_t y = 0; y < height_; y += step) {
        for (std::int32_t x = 0; x < width_; x += step) {
            // At the right and bottom borders x + step and y + step wrap to 0, so opposite edges
            // join.
            const double corners = At(x, y) + At(x + step, y) + At(x, y + step) + At(x + step, y + step);
            At(x + half, y + half) = random.NextSigned() * step * scale + 0.25 * corners;
        }
    }
}

void SampleGenerator::DiamondStep(XorShift32 random, std::int32_t step, double scale) {
    const std::int32_t half = step / 2;
    for (std::int32_t y = 0; y < height_; y += step) {
        for (std::int32_t x = 0; x < width_; x += step) {
            // Reads lattice points and centres only, no midpoint written in this loop.
            const double up = At(x, y) + At(x + step, y) + At(x + half, y + half) + At(x + half, y - half);
            At(x + half, y) = random.NextSigned() * step * scale * 0.5 + 0.25 * up;
            const double side = At(x, y) + At(x, y + step) + At(x + half, y + half) + At(x - half, y + half);
            At(x, y + half) = random.NextSigned() * step * scale * 0.5 + 0.25 * side;
        }
    }
}

}  // namespace terrarch::world::map
