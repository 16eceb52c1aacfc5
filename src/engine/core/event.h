#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// A callback with an identity, so that it can be found again and removed. Two listeners are equal
/// when they name the same owner and method, or when one is a copy of the other.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Listener> && std::invocable<Function&, Args...>)
        Listener(Function function)
        : target(std::make_shared<FunctionTarget>(std::move(function))) {}

    /// `function` is a method of `owner` or any callable; it is never called once `owner` is gone.
    template <std::derived_from<Referable> Owner, class Function>
    Listener(Owner* owner, Function function) : owner(owner->Referable::Id()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            target = std::make_shared<MethodTarget<Function>>(owner, function);
        } else {
            target = std::make_shared<FunctionTarget>(std::move(function));
        }
    }

    template <class Owner, class Function>
    Listener(const Ref<Owner>& owner, Function function) : Listener(&*owner, std::move(function)) {}

    /// Whether a call would do anything.
    explicit operator bool() const { return target && (owner == RefId{} || owner.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = target;  // The call may overwrite this listener.
        running->Call(args...);
    }

    bool operator==(const Listener& other) const {
        if (owner != other.owner) return false;
        return target == other.target || (target && other.target && target->IsSameMethod(*other.target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) const = 0;
        virtual bool IsSameMethod(const Target&) const { return false; }
    };

    struct FunctionTarget final : Target {
        explicit FunctionTarget(std::function<void(Args...)> function) : function(std::move(function)) {}
        void Call(Args... args) const override {
            if (function) function(args...);
        }
        std::function<void(Args...)> function;
    };

    template <class Method>
    struct MethodTarget;

    template <class Signature, class Class>
    struct MethodTarget<Signature Class::*> final : Target {
        MethodTarget(Class* object, Signature Class::*method) : object(object), method(method) {}
        void Call(Args... args) const override { (object->*method)(args...); }
        bool IsSameMethod(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }
        Class* object;
        Signature Class::*method;
    };

    RefId owner;
    std::shared_ptr<const Target> target;
};

/// A list of listeners, called in the order in which they were added; one may be added twice.
///
///     door.onOpened.Add(this, &Alarm::Ring);
///     const auto token = door.onOpened.Add(this, [this] { ++openings; });
///     door.onOpened.Remove(this, &Alarm::Ring);
///     door.onOpened.Remove(token);
template <class... Args>
class Event {
public:
    using Listener = engine::Listener<Args...>;

    Event() = default;
    Event(const Event& other) { *this = other; }
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        Clear();
        for (const auto& entry : other.entries) Add(entry->listener);
        return *this;
    }

    /// Returns the listener, which serves as the token for `Remove`.
    Listener Add(Listener listener) {
        std::erase_if(entries, [](const auto& entry) { return !entry->listener; });
        entries.push_back(std::make_shared<Entry>(Entry{listener}));
        return listener;
    }
    template <class Owner, class Function>
    Listener Add(const Owner& owner, Function function) {
        return Add(Listener(owner, std::move(function)));
    }

    /// Removes the last listener equal to this one, and tells whether there was one.
    bool Remove(const Listener& listener) {
        for (auto entry = entries.end(); entry != entries.begin();) {
            if ((*--entry)->listener != listener) continue;
            (*entry)->removed = true;
            entries.erase(entry);
            return true;
        }
        return false;
    }
    template <class Owner, class Method>
    bool Remove(const Owner& owner, Method method) {
        return Remove(Listener(owner, method));
    }

    void Clear() {
        for (const auto& entry : entries) entry->removed = true;
        entries.clear();
    }

    bool Contains(const Listener& listener) const {
        return std::ranges::any_of(entries, [&](const auto& entry) { return entry->listener == listener; });
    }
    bool HasListeners() const {
        return std::ranges::any_of(entries, [](const auto& entry) { return bool(entry->listener); });
    }

    /// Calls the listeners present now, except those removed meanwhile. What one throws is logged.
    void Raise(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed) log::Guard("Event listener", [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        Listener listener;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

/// An event that a scene or template wires up with `Bind`. Those listeners are called first, and stay
/// when the ones added at run time are removed or cleared.
template <class... Args>
class BindableEvent : private Event<Args...> {
    using RunTime = Event<Args...>;

public:
    using Listener = engine::Listener<Args...>;
    using RunTime::Add;
    using RunTime::Clear;
    using RunTime::Contains;
    using RunTime::Remove;

    void Bind(Listener listener) { bound.Add(std::move(listener)); }
    template <class Owner, class Function>
    void Bind(const Owner& owner, Function function) {
        bound.Add(owner, std::move(function));
    }

    bool HasListeners() const { return bound.HasListeners() || RunTime::HasListeners(); }

    void Raise(Args... args) const {
        bound.Raise(args...);
        RunTime::Raise(args...);
    }

private:
    Event<Args...> bound;
};

}  // namespace engine
