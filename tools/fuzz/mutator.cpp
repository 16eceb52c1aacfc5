/*
 * Damages a randomly picked sample with one to four edits per document. About a third of the
 * documents only have numbers replaced; the rest take edits at byte level. All choices draw from
 * one generator, so adding, dropping or reordering a draw changes the documents that a seed gives
 * from there on.
 */
#include "mutator.h"

#include <algorithm>
#include <stdexcept>

namespace fuzz {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kMostEdits = 4;
constexpr std::size_t kLongestPiece = 64;
constexpr std::size_t kLongestRun = 100'000;  ///< Deep enough to overflow the stack of a recursive reader.
constexpr std::size_t kEditsPerRun = 200;     ///< Long runs are slow to read, so they are rare.

constexpr std::string_view kOddNumbers[] = {
    "0",     "-1",         "1",          "-0.0",        "0.001",      "1e-45", "1e39",
    "1e999", "2147483647", "2147483648", "-2147483648", "4294967296", "3000",  "-3000",
    "nan",   "null",       "true",       "[]",          "{}",         "\"\"",  "18446744073709551616"};

// The `sv` suffix keeps entries with a zero byte whole; as plain literals they would end at it.
constexpr std::string_view kOddBytes[] = {
    "\0"sv, "\xFF",         "\x80",  "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\xFF\xFF\x7F",
    "\r",   "\0\0\0\x80"sv, "&#x0;", "&#xD800;", "\xFF\xFE",     "<![CDATA[",        "\xFF\xFF\xFF\xFF\x07"};

constexpr std::string_view kOpeners[] = {"[", "{\"a\":", "<a>", "<b>", "<", ","};

}  // namespace

// In the body the bare name `samples` is the parameter, already moved from, hence `this->`.
Mutator::Mutator(std::vector<std::string> samples, std::uint32_t seed)
    : samples(std::move(samples)), random(seed) {
    // A piece is cut from a sample at a place below its length.
    std::erase_if(this->samples, [](const std::string& sample) { return sample.empty(); });
    if (this->samples.empty()) throw std::invalid_argument("There is no sample to damage");
}

std::string Mutator::Next() {
    std::string bytes = OneOf(samples);
    const bool numbersOnly = Below(3) == 0;
    for (std::size_t edits = 1 + Below(kMostEdits); edits > 0; --edits) {
        if (numbersOnly) {
            ReplaceNumber(bytes, Below(bytes.size() + 1));
        } else {
            Damage(bytes);
        }
    }
    return bytes;
}

void Mutator::Damage(std::string& bytes) {
    // The end itself is a valid place, and the + 1 keeps `Below` from dividing by zero once an
    // earlier edit has emptied the document.
    const std::size_t at = Below(bytes.size() + 1);
    if (Below(kEditsPerRun) == 0) {
        const std::string_view opener = OneOf(kOpeners);
        std::string run;
        for (std::size_t count = Below(kLongestRun); count > 0; --count) run += opener;
        bytes.insert(at, run);
        return;
    }
    const std::string_view odd = OneOf(kOddBytes);
    switch (Below(7)) {
        case 0: bytes.replace(at, 1, 1, static_cast<char>(random())); break;
        // Flips one bit, as the shift binds tighter: 'A' (0x41) with a shift of 1 becomes 'C'
        // (0x43).
        case 1: bytes.replace(at, 1, 1, static_cast<char>(bytes[at] ^ 1 << Below(8))); break;
        case 2: bytes.replace(at, odd.size(), odd); break;
        case 3: bytes.insert(at, odd); break;
        case 4: bytes.insert(at, PieceOfSample()); break;
        case 5: bytes.erase(at, 1 + Below(kLongestPiece)); break;
        default: bytes.resize(at);
    }
}

void Mutator::ReplaceNumber(std::string& bytes, std::size_t from) {
    constexpr std::string_view kDigits = "-.0123456789";
    const std::size_t inside = bytes.find_first_of(kDigits, from);
    if (inside == bytes.npos) return;
    // Widens to the whole number: in "a 12.5," a hit on the 2 gives all of 12.5. If the number
    // starts the text, the search finds nothing and npos + 1 wraps to 0.
    const std::size_t first = bytes.find_last_not_of(kDigits, inside) + 1;
    const std::size_t end = std::min(bytes.find_first_not_of(kDigits, inside), bytes.size());
    const bool odd = Below(2) == 0;
    // The ordinary numbers run from -10 to 409.
    bytes.replace(first, end - first,
                  odd ? std::string(OneOf(kOddNumbers)) : std::to_string(static_cast<int>(Below(420)) - 10));
}

std::string_view Mutator::PieceOfSample() {
    const std::string_view sample = OneOf(samples);
    const std::size_t first = Below(sample.size());
    // `substr` stops at the end of the sample, so a piece may be shorter than the length drawn.
    return sample.substr(first, 1 + Below(kLongestPiece));
}

}  // namespace fuzz
