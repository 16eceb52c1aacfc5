#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
void ResetWithEngine(std::function<void()> reset);
void ResetStatics();
}  // namespace detail

/// Process-wide state that is made on first use and dropped when the `Engine` is destroyed, so that a new
/// `Engine` is a true restart. A static `Ref` needs no such wrapper: it dies with its target.
///
///     engine::Static<int> attempts;
///     engine::Static<Table> table([] { return LoadTable(); });
template <class T>
class Static {
public:
    constexpr Static() : make([] { return T{}; }) {}
    constexpr explicit Static(T (*make)()) : make(make) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() const {
        if (!value) {
            value = new T(make());
            detail::ResetWithEngine([this] { std::unique_ptr<T>(std::exchange(value, nullptr)).reset(); });
        }
        return *value;
    }
    T* operator->() const { return &**this; }

private:
    T (*make)();
    mutable T* value = nullptr;
};

}  // namespace engine
