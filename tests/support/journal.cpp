/*
 * Reads the analytics journal back for tests, taking each line as a JSON document of its own.
 */
#include "support/journal.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/services/local_analytics.h"

namespace test {

std::vector<std::string> ReadJournal(std::string_view type) {
    std::vector<std::string> found;
    // A journal that cannot be opened gives no lines, so the result is then an empty list.
    std::ifstream journal(engine::DataFolder() / engine::kJournalName);
    for (std::string line; std::getline(journal, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.at("type").get<std::string>() != type) continue;

        std::string& text = found.emplace_back(entry.at("name").get<std::string>());
        if (entry.contains("status")) text += " " + entry["status"].get<std::string>();
        if (entry.contains("value")) text += fmt::format(" = {}", entry["value"].get<float>());
    }
    return found;
}

}  // namespace test
