/*
 * Hands log lines to the running engine's sink; without a sink, warnings and errors go to standard
 * error and information is dropped.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/internal/runtime.h"

namespace engine::log {

void Write(Level level, std::string_view text) {
    if (const Runtime* runtime = Runtime::Find(); runtime && runtime->settings.logSink) {
        runtime->settings.logSink(level, text);
    } else if (level != Level::Info) {
        fmt::print(stderr, "{}\n", text);
    }
}

void CurrentException(std::string_view where) {
    try {
        // Rethrowing recovers the exception's type, so this must be called from within a handler.
        throw;
    } catch (const std::exception& exception) {
        Error("{}: {}", where, exception.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

}  // namespace engine::log
