/*
 * Passes log text, with or without a colour, on to StringExtender::Debug, which handles the
 * output.
 */
#include "sdk/startup/string_debug.h"

#include "foundation/helpers/string_extender.h"

namespace VantorSDK::StringDebug {

void Log(std::string_view text, std::string_view color) {
    StringExtender::Debug(text, color);
}

void Log(std::string_view text) {
    StringExtender::Debug(text);
}

}  // namespace VantorSDK::StringDebug
