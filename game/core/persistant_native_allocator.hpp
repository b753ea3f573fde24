// PersistantNativeAllocator: arrays and lists that live until the application quits, when all of them
// are released together.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace terrarch::core {

/// Process-wide. Containers are owned here; callers read and write them but never free them, and check
/// IsDisposed before touching them, since every container is gone once the application has quit.
class PersistantNativeAllocator {
public:
    /// A zero-filled array of `length` elements.
    template <typename T>
    static std::span<T> ArrayAlloc(std::int32_t length) {
        auto& array = Keep<std::vector<T>>(static_cast<std::size_t>(length > 0 ? length : 0));
        return array;
    }
    /// An array holding a copy of `source`.
    template <typename T>
    static std::span<T> ArrayAlloc(std::span<const T> source) {
        auto& array = Keep<std::vector<T>>(source.begin(), source.end());
        return array;
    }
    /// An empty list with room for `length` elements.
    template <typename T>
    static std::vector<T>& ListAlloc(std::int32_t length) {
        auto& list = Keep<std::vector<T>>();
        list.reserve(static_cast<std::size_t>(length > 0 ? length : 0));
        return list;
    }

    /// True once the containers were released at quit; never false again.
    static bool IsDisposed();
    /// Releases every container now; what the quit notification of the frame loop calls.
    static void DisposeAll();

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <typename C>
    struct Typed final : Holder {
        template <typename... Args>
        explicit Typed(Args&&... args) : container(std::forward<Args>(args)...) {}
        C container;
    };

    template <typename C, typename... Args>
    static C& Keep(Args&&... args) {
        auto holder = std::make_unique<Typed<C>>(std::forward<Args>(args)...);
        C& container = holder->container;
        Add(std::move(holder));
        return container;
    }
    static void Add(std::unique_ptr<Holder> holder);
    static std::vector<std::unique_ptr<Holder>>& Containers();
};

}  // namespace terrarch::core
