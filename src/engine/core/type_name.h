#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name as it stands in the source, for the log.
std::string TypeName(const std::type_info& type);

}  // namespace engine
