#include "sdk/startup/string_debug.h"

#include "engine/core/log.h"

namespace VantorSDK::StringDebug {

void Log(std::string_view text, std::string_view color) {
    engine::log::Info("<color=#{0}>{1}</color>", color, text);
}

void Log(std::string_view text) {
    engine::log::Info(text);
}

}  // namespace VantorSDK::StringDebug
