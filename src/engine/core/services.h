#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// What the engine is given of the world outside (ads, analytics, vibration), each under its interface.
class Services {
public:
    template <class Interface>
    void Provide(std::shared_ptr<Interface> service) {
        services[typeid(Interface)] = std::move(service);
    }

    template <class Interface>
    Interface* Find() const {
        const auto found = services.find(typeid(Interface));
        return found == services.end() ? nullptr : static_cast<Interface*>(found->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
};

namespace detail {
const Services& CurrentServices();
[[noreturn]] void ThrowMissingService(const std::type_info& type);
}  // namespace detail

/// The running engine's service of this interface, or null when it was given none.
template <class Interface>
Interface* FindService() {
    return detail::CurrentServices().Find<Interface>();
}

/// Like `FindService`, but throws when there is none.
template <class Interface>
Interface& Service() {
    if (auto* service = FindService<Interface>()) return *service;
    detail::ThrowMissingService(typeid(Interface));
}

}  // namespace engine
