// ListenerList: the listeners a listener component holds, one small heap block shared by the copies of
// the component.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace terrarch::engine::ecs {

template <typename I>
class ListenerList;

/// The elements of a listener list in registration order. One block holds the count of handles, the length,
/// the capacity and up to two elements in place (24 bytes: most lists have one listener); a longer list moves
/// its elements to a second block, which grows by doubling and never shrinks. At most 65,535 elements.
template <typename T>
class ListenerItems {
  public:
    using value_type = T;
    using iterator = const T*;
    using const_iterator = const T*;
    static constexpr std::size_t kMaxSize = 65535;

    ListenerItems(const ListenerItems&) = delete;
    ListenerItems& operator=(const ListenerItems&) = delete;

    const T* data() const { return capacity_ > kInPlace ? many_ : inPlace_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// Appends `element`. Throws std::length_error past kMaxSize elements, the list unchanged.
    void push_back(T element) {
        if (size_ == capacity_) Grow();
        Data()[size_++] = element;
    }
    /// Removes the element at `at` (an iterator of this list), keeping the order of the others; answers the
    /// position that now holds the next element.
    const T* erase(const T* at) {
        T* elements = Data();
        const auto index = static_cast<std::size_t>(at - elements);
        std::move(elements + index + 1, elements + size_, elements + index);
        --size_;
        return elements + index;
    }
    void clear() { size_ = 0; }

    friend bool operator==(const ListenerItems& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    template <typename>
    friend class ListenerList;
    static constexpr std::uint16_t kInPlace = 2;

    ListenerItems() : inPlace_{} {}
    ~ListenerItems() {
        if (capacity_ > kInPlace) delete[] many_;
    }

    T* Data() { return capacity_ > kInPlace ? many_ : inPlace_; }

    void Grow() {
        if (capacity_ >= kMaxSize) throw std::length_error("a listener list holds at most 65535 listeners");
        const auto grown = static_cast<std::uint16_t>(std::min<std::size_t>(std::size_t{capacity_} * 2, kMaxSize));
        T* elements = new T[grown];
        std::copy(data(), data() + size_, elements);
        if (capacity_ > kInPlace) delete[] many_;
        many_ = elements;
        capacity_ = grown;
    }

    std::uint32_t refs_ = 1;  // handles on this block; the main thread alone touches lists
    std::uint16_t size_ = 0;
    std::uint16_t capacity_ = kInPlace;
    union {
        T inPlace_[kInPlace];
        T* many_;
    };
};

/// A shared handle on the listener list of `I`s (as a shared pointer to a list would be): copies share
/// one list, the last handle to go frees it; a default handle holds no list. Not thread-safe.
template <typename I>
class ListenerList {
  public:
    using Items = ListenerItems<I*>;

    ListenerList() = default;
    /// A handle on a new, empty list.
    static ListenerList Make() { return ListenerList(new Items()); }

    ListenerList(const ListenerList& other) : items_(other.items_) {
        if (items_) ++items_->refs_;
    }
    ListenerList(ListenerList&& other) noexcept : items_(std::exchange(other.items_, nullptr)) {}
    ListenerList& operator=(const ListenerList& other) {
        ListenerList(other).Swap(*this);
        return *this;
    }
    ListenerList& operator=(ListenerList&& other) noexcept {
        ListenerList(std::move(other)).Swap(*this);
        return *this;
    }
    ~ListenerList() {
        if (items_ && --items_->refs_ == 0) delete items_;
    }

    explicit operator bool() const { return items_ != nullptr; }
    Items& operator*() const { return *items_; }
    Items* operator->() const { return items_; }
    Items* get() const { return items_; }
    /// How many handles share the list; 0 without one.
    long use_count() const { return items_ ? static_cast<long>(items_->refs_) : 0; }

    friend bool operator==(const ListenerList& a, const ListenerList& b) { return a.items_ == b.items_; }

  private:
    explicit ListenerList(Items* items) : items_(items) {}
    void Swap(ListenerList& other) noexcept { std::swap(items_, other.items_); }

    Items* items_ = nullptr;
};

static_assert(sizeof(ListenerItems<void*>) == 24, "a list of one or two listeners fits the smallest heap chunk");

}  // namespace terrarch::engine::ecs
