#pragma once

#include <string>

namespace VantorSDK {

/// An identifier that a service issues once for each platform. The Android one is in use.
struct IDKeeper {
    std::string androidID;
    std::string iosID;

    const std::string& id() const { return androidID; }
    bool isValid() const { return !androidID.empty(); }
    operator const std::string&() const { return id(); }
};

}  // namespace VantorSDK
