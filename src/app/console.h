#pragma once

#include <ostream>

#include "engine/core/log.h"

namespace app {

/// How `ConsoleSink` writes.
struct ConsoleStyle {
    bool verbose = false;   ///< Whether plain information is shown as well as warnings and errors.
    bool coloured = false;  ///< Whether colour tags become terminal colours; if not, they are dropped.
};

/// Whether the standard error stream is a terminal whose user wants colours.
bool TerminalShowsColours();

/// A sink that writes lines to `out`, which must outlive it.
engine::log::Sink ConsoleSink(std::ostream& out, ConsoleStyle style);

}  // namespace app
