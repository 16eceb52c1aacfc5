/*
 * Runs the chosen readers one after another on damaged copies of their samples, for a set time
 * each, and prints how many documents were made and accepted. A refused document is a normal
 * result. An exception that leaves a reader is not: it passes through `Fuzz` to `main`, which
 * prints it and ends with failure, so later readers do not run.
 */
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "mutator.h"
#include "readers.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

struct Options {
    std::vector<std::string> names;
    double seconds = 10.0;
    std::uint32_t seed = 1;
    std::string keep;
};

// The parser refers to the fields of `options`, so these must live until parsing is done.
void Describe(CLI::App& parser, Options& options, const std::vector<fuzz::Reader>& readers) {
    std::vector<std::string> names;
    for (const fuzz::Reader& reader : readers) names.emplace_back(reader.name);
    parser.add_option("READER", options.names, "Default: all of them")->check(CLI::IsMember(names));
    parser.add_option("--seconds", options.seconds, "For each reader (default: 10)");
    parser.add_option("--seed", options.seed, "The same seed gives the same documents (default: 1)");
    parser.add_option("--keep", options.keep, "Write each document here first, so that a crash leaves it")
        ->type_name("FILE");
}

void Fuzz(const fuzz::Reader& reader, const Options& options) {
    fmt::print("{:<10}", reader.name);
    // The line has no end yet; flushing shows the name even if the reader then crashes or hangs.
    std::fflush(stdout);
    if (!std::ranges::all_of(reader.samples, reader.read)) throw std::logic_error("A sample is refused");

    // Seeded afresh for each reader, so its documents do not depend on which other readers run.
    // How many fit into the time still varies.
    fuzz::Mutator mutator(reader.samples, options.seed);
    long documents = 0;
    long accepted = 0;
    Seconds slowest{};
    for (const auto start = Clock::now(); Clock::now() - start < Seconds(options.seconds); ++documents) {
        const std::string document = mutator.Next();
        if (!options.keep.empty()) engine::WriteFile(options.keep, document);
        // A string has spare room at its end, in which the sanitizer would not notice a stray read.
        const std::vector<char> exact(document.begin(), document.end());
        // Only the reading is timed, not the making or writing of the document.
        const auto before = Clock::now();
        if (reader.read({exact.data(), exact.size()})) ++accepted;
        slowest = std::max<Seconds>(slowest, Clock::now() - before);
    }
    fmt::print("{:>9} documents, {:>9} accepted, the slowest in {:.3f} s\n", documents, accepted,
               slowest.count());
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const std::vector<fuzz::Reader> readers = fuzz::Readers();
        CLI::App parser("Feeds damaged documents to everything that reads outside bytes.", "fuzz");
        Options options;
        Describe(parser, options, readers);
        // Returns from `main` by itself on a wrong argument or a request for help.
        CLI11_PARSE(parser, count, arguments);
        for (const fuzz::Reader& reader : readers) {
            if (options.names.empty() || std::ranges::count(options.names, reader.name) > 0)
                Fuzz(reader, options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fuzz: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
