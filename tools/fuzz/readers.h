#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// Something that takes bytes from outside the program.
struct Reader {
    std::string_view name;
    std::vector<std::string> samples;  ///< Sound documents, to be damaged.
    /// Tells whether the bytes were accepted. It throws only for a fault: an exception that the reader does
    /// not promise, or a result that breaks its promises.
    bool (*read)(std::string_view bytes);
};

std::vector<Reader> Readers();

}  // namespace fuzz
