#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The entries of this type in the running engine's analytics journal, oldest first, each as its name
/// followed by its status ("level_001 start") or value ("Purchase:Wheel:Tyre:3 = 3") if it has one.
std::vector<std::string> ReadJournal(std::string_view type);

}  // namespace test
