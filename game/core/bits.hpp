// Bits: a fixed-size bit set packed in 32-bit words, the storage of the map's per-tile flags.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

namespace terrarch::core {

/// Read-only view of a bit set.
class IReadOnlyBits {
public:
    virtual ~IReadOnlyBits() = default;
    virtual std::int32_t Count() const = 0;
    virtual bool Get(std::int32_t index) const = 0;
    virtual std::int32_t GetBitsCount(bool value) const = 0;
};

/// Element i is bit (i mod 32) of word ⌊i / 32⌋. Bits of the last word beyond Count are spare bits:
/// Get and Set reach them, and whole-word operations include them.
class Bits final : public IReadOnlyBits {
public:
    static constexpr std::int32_t INT_BIT_SIZE = 32;

    /// One storage bit and its index, as enumeration yields them.
    struct BitValue {
        std::int32_t Index;
        bool Value;
        friend bool operator==(const BitValue&, const BitValue&) = default;
    };

    /// Walks every storage bit, spare bits included.
    class Enumerator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = BitValue;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = BitValue;

        Enumerator() = default;
        Enumerator(const Bits* bits, std::int32_t index) : bits_(bits), currentIndex_(index) {}
        BitValue operator*() const { return {currentIndex_, bits_->Get(currentIndex_)}; }
        Enumerator& operator++() {
            ++currentIndex_;
            return *this;
        }
        Enumerator operator++(int) {
            Enumerator old = *this;
            ++currentIndex_;
            return old;
        }
        friend bool operator==(const Enumerator& a, const Enumerator& b) {
            return a.currentIndex_ == b.currentIndex_;
        }

    private:
        const Bits* bits_ = nullptr;
        std::int32_t currentIndex_ = 0;
    };

    /// A set of `bits` elements, all false.
    explicit Bits(std::int32_t bits);
    /// A set over an existing word array (moved in, never copied); Count is 32 × the number of words.
    explicit Bits(std::vector<std::int32_t> words);

    /// Words that `n` elements need: ⌊(n − 1) / 32⌋ + 1, or 0 for n ≤ 0.
    static std::int32_t GetArrayLength(std::int32_t n);
    /// Number of one bits of a word.
    static std::int32_t HammingWeight(std::int32_t v);

    std::int32_t Count() const override { return length_; }
    /// Throws std::out_of_range outside the storage.
    bool Get(std::int32_t index) const override;
    /// Throws std::out_of_range outside the storage.
    void Set(std::int32_t index, bool value);
    /// Every word all ones or all zeros, spare bits included.
    void SetAll(bool value);
    void Clear();
    /// Storage bits equal to `value`, spare bits included.
    std::int32_t GetBitsCount(bool value) const override;
    /// The storage itself, not a copy.
    std::vector<std::int32_t>& GetArray() { return bits_; }
    const std::vector<std::int32_t>& GetArray() const { return bits_; }

    Enumerator begin() const { return {this, 0}; }
    Enumerator end() const { return {this, static_cast<std::int32_t>(bits_.size()) * INT_BIT_SIZE}; }

private:
    std::size_t Word(std::int32_t index) const;

    std::vector<std::int32_t> bits_;
    std::int32_t length_;
};

}  // namespace terrarch::core
