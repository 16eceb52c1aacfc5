#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// Makes damaged copies of sound documents. The same seed gives the same copies in the same order.
class Mutator {
public:
    /// Empty samples are left out. Throws `std::invalid_argument` if none is left.
    Mutator(std::vector<std::string> samples, std::uint32_t seed);

    std::string Next();

private:
    void Damage(std::string& bytes);
    /// Keeps the syntax of a text whole, so that the checks behind its parser are reached too.
    void ReplaceNumber(std::string& bytes, std::size_t from);
    std::string_view PieceOfSample();
    std::size_t Below(std::size_t limit) { return random() % limit; }

    template <class Range>
    const auto& OneOf(const Range& choices) {
        return choices[Below(std::size(choices))];
    }

    std::vector<std::string> samples;
    std::mt19937 random;
};

}  // namespace fuzz
