#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The table of the binary store, and its form in a file: an object graph in the published MS-NRBF format.
struct BinaryDataWrapper {
    using Value = std::variant<bool, int, float, double, std::string>;

    struct Entry {
        std::string key;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> keyedValues;  ///< In the order in which they were added.

    std::string ToBytes() const;
    /// Takes only the classes and values that `ToBytes` writes, and throws `FormatError` for anything else.
    static BinaryDataWrapper FromBytes(std::string_view bytes);
};
