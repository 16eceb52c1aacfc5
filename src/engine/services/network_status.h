#pragma once

namespace engine {

/// Provided as a service, it answers in place of the machine's own interfaces.
class NetworkStatus {
public:
    virtual ~NetworkStatus() = default;

    virtual bool IsReachable() const = 0;
};

/// Whether a connected interface has an address that leads beyond its own link. Nothing is sent to find out.
bool IsNetworkReachable();

}  // namespace engine
