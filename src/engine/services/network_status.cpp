/*
 * Judges from the machine's own interfaces whether a network is likely to be there, without
 * sending anything. A registered `NetworkStatus` service takes precedence over that.
 */
#include "engine/services/network_status.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/core/services.h"

namespace engine {
namespace {

/// 169.254.0.0/16, which an interface gives itself when no network has given it an address.
constexpr std::uint32_t kSelfAssignedPrefix = 0xA9FE;

bool IsRoutable(const sockaddr& address) {
    switch (address.sa_family) {
        case AF_INET:
            return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 16 !=
                   kSelfAssignedPrefix;
        case AF_INET6:
            return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
        default: return false;
    }
}

bool LeadsOutside(const ifaddrs& interface) {
    const bool connected =
        (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    // An interface may be listed without an address, hence the null test.
    return connected && interface.ifa_addr && IsRoutable(*interface.ifa_addr);
}

}  // namespace

bool IsNetworkReachable() {
    if (const auto* status = FindService<NetworkStatus>()) return status->IsReachable();

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either return.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* at = first; at; at = at->ifa_next) {
        if (LeadsOutside(*at)) return true;
    }
    return false;
}

}  // namespace engine
