#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

namespace engine {

/// Names one referable thing for the life of the process; the default names nothing.
struct RefId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    auto operator<=>(const RefId&) const = default;
};

/// Base of everything that a `Ref` can point at, or that can own a listener or a tween.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    RefId Id() const { return refId; }

protected:
    /// Makes every `Ref` to this test false, ahead of the destructor.
    void Retire();

private:
    friend class World;

    RefId refId;
};

namespace detail {
/// The generation now living in each slot. Slot 0 never matches.
extern const std::uint32_t* slotGenerations;
[[noreturn]] void ThrowDeadRef(const char* function, bool wasSet);
}  // namespace detail

inline bool RefId::IsAlive() const {
    return detail::slotGenerations[slot] == generation;
}

/// A handle that tests false once its target is destroyed, and throws `std::logic_error` if used then.
/// It compares and hashes by the identity of its target, dead or alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <std::derived_from<T> U>
    Ref(U* target) : pointer(target), id(target ? IdOf(*target) : RefId{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive() || pointer == nullptr) detail::ThrowDeadRef(__PRETTY_FUNCTION__, id != RefId{});
        return *pointer;
    }

    /// The target, or null when there is none any more.
    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    RefId Id() const { return id; }

    /// The target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }
    /// Ambiguous for a dead handle: test the handle itself instead.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class U>
    static RefId IdOf(U& target) {
        if constexpr (std::derived_from<U, Referable>) {
            return target.Referable::Id();
        } else {
            return dynamic_cast<const Referable&>(target).Id();
        }
    }

    T* pointer = nullptr;
    RefId id;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>) -> Ref<T>;

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace engine

/// Slots are reused, so the order of a table keyed by `Ref` differs between runs: never walk one where
/// the order matters.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<std::uint64_t>{}(std::uint64_t{ref.Id().generation} << 32 | ref.Id().slot);
    }
};
