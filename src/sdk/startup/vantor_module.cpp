/*
 * Writes a module's line in its own colour while enableModuleLogs is on.
 */
#include "sdk/startup/vantor_module.h"

#include "sdk/startup/string_debug.h"

namespace VantorSDK {

void LoggingModule::Log(std::string_view text) const {
    if (enableModuleLogs) StringDebug::Log(text, LogColorCode());
}

}  // namespace VantorSDK
