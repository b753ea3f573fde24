// Bits: word layout, bit access and counting.
#include "game/core/bits.hpp"

#include <bit>
#include <stdexcept>

namespace terrarch::core {

// Words start at zero. 33 elements take two words while Count stays 33; zero or a negative size
// takes no words.
Bits::Bits(std::int32_t bits) : bits_(static_cast<std::size_t>(GetArrayLength(bits)), 0), length_(bits) {}

// The length is read from bits_, not from `words`, which is already moved from; this needs bits_
// declared before length_.
Bits::Bits(std::vector<std::int32_t> words)
    : bits_(std::move(words)), length_(static_cast<std::int32_t>(bits_.size()) * INT_BIT_SIZE) {}

// Subtracting one first keeps exact multiples from taking an extra word: 32 gives 1, 33 gives 2.
std::int32_t Bits::GetArrayLength(std::int32_t n) {
    return n > 0 ? (n - 1) / INT_BIT_SIZE + 1 : 0;
}

std::int32_t Bits::HammingWeight(std::int32_t v) {
    return std::popcount(static_cast<std::uint32_t>(v));
}

// The sign is tested separately because -1 / 32 truncates to 0 and would pass as word 0. The limit
// is the storage: with 33 elements, index 63 passes and 64 throws.
std::size_t Bits::Word(std::int32_t index) const {
    if (index < 0 || index / INT_BIT_SIZE >= static_cast<std::int32_t>(bits_.size())) {
        throw std::out_of_range("[Bits] Index outside the storage");
    }
    return static_cast<std::size_t>(index / INT_BIT_SIZE);
}

bool Bits::Get(std::int32_t index) const {
    const auto word = static_cast<std::uint32_t>(bits_[Word(index)]);
    return ((word >> (index % INT_BIT_SIZE)) & 1u) != 0;
}

void Bits::Set(std::int32_t index, bool value) {
    auto& word = bits_[Word(index)];
    const std::uint32_t mask = 1u << (index % INT_BIT_SIZE);
    const auto u = static_cast<std::uint32_t>(word);
    word = static_cast<std::int32_t>(value ? (u | mask) : (u & ~mask));
}

void Bits::SetAll(bool value) {
    for (auto& word : bits_)
        word = value ? -1 : 0;
}

void Bits::Clear() {
    SetAll(false);
}

std::int32_t Bits::GetBitsCount(bool value) const {
    std::int32_t count = 0;
    for (const std::int32_t word : bits_) {
        const std::int32_t ones = HammingWeight(word);
        // Zeros are counted over whole words, so a fresh set of 33 elements reports 64 false bits.
        count += value ? ones : INT_BIT_SIZE - ones;
    }
    return count;
}

}  // namespace terrarch::core
