/*
 * Turns the JSON that tunes the parts into a `PartCatalogue`, and refuses it at the first value
 * that breaks a rule. Loading reads the file's text and hands it to the parser, which goes through
 * the sections type by type and, within each, through the known part definitions in order, so that
 * an entry's index is its ID. Rules that span several fields or entries are checked right after an
 * entry is appended. A failure while parsing leaves as a `std::runtime_error` that begins with the
 * file's name. Other code then reaches the catalogue as a resource of the running project.
 */
#include "content/garage/part_catalogue.h"

#include "content/json_field.h"
#include "engine/scene/project.h"
#include "engine/storage/files.h"
#include "game/vehicle/grid.h"
#include "game/vehicle/part_definitions.h"
#include "game/vehicle/speed_block_master.h"

namespace content {
namespace {

constexpr int kLastLevel = 1000;
constexpr int kHighestPrice = 1'000'000;
constexpr int kLeastCapacity = 9;  ///< The lessons need this much room.
constexpr float kHighestStat = 10'000.0f;

struct Section {
    const char* key;
    const char* partName;  ///< What one of its parts is called.
};

/// In the order of `PartType`.
constexpr Section kSections[] = {
    {"cockpits", "a cockpit"}, {"blocks", "a block"}, {"wheels", "a wheel"}, {"weapons", "a weapon"}};

// A field that the part's type doesn't use is refused rather than ignored: a `weight` on a weapon,
// say, stops the load.
void ExpectFieldsOf(PartType type, const Field& field) {
    switch (type) {
        case PartType::Cockpit: return field.ExpectOnly({"price", "capacity", "power", "weight", "health"});
        case PartType::Block:
            return field.ExpectOnly({"price", "unlockLevel", "startCount", "power", "weight", "health"});
        case PartType::Wheel:
            return field.ExpectOnly({"price", "unlockLevel", "startCount", "power", "weight"});
        case PartType::Weapon: return field.ExpectOnly({"price", "unlockLevel", "startCount"});
    }
}

/// Every entry must be named after a part of the section's type.
void ExpectNamesOf(PartType type, const Field& parts) {
    // `items()` also walks an array, with indices for names, so without this a list would be
    // reported as a part misnamed "0".
    if (!parts.value.is_object()) parts.Refuse("must be an object of parts by name");
    for (const auto& [name, entry] : parts.value.items()) {
        const PartDefinition* part = FindPart(name);
        if (!part || part->type != type) {
            Field{entry, parts.PathOf(name)}.Refuse(
                fmt::format("is not the name of {}", kSections[static_cast<int>(type)].partName));
        }
    }
}

PartEntry ReadPart(const PartDefinition& definition, const Field& field) {
    const PartType type = definition.type;
    ExpectFieldsOf(type, field);
    PartEntry part{.title = std::string(definition.name), .price = field["price"].Number(0, kHighestPrice)};
    if (type == PartType::Cockpit) {
        part.capacity = field["capacity"].Number(kLeastCapacity, 200);
    } else {
        part.unlockLevel = field["unlockLevel"].Number(0, kLastLevel);
        // When it is left out, the count keeps the 0 that `PartEntry` starts with.
        field.ReadIfPresent("startCount", 0, 999, part.startCount);
    }
    // Weapons have no further fields, so their power, weight and health stay 0.
    if (type == PartType::Weapon) return part;
    part.power = field["power"].Number(0.0f, kHighestStat);
    // The range reaches below 0. A cockpit's weight is held to a floor of its own by
    // `CheckCockpit`.
    part.weight = field["weight"].Number(-kHighestStat, kHighestStat);
    if (type != PartType::Wheel) part.health = field["health"].Number(1.0f, kHighestStat);
    return part;
}

// Judges the newest entry, so that entry must be in the vector before the call.
void CheckCockpit(const std::vector<PartEntry>& cockpits, const Field& field) {
    const PartEntry& cockpit = cockpits.back();
    const int id = static_cast<int>(cockpits.size()) - 1;

    // The down force is a root of the weight less the unpressed weight and the gliders, which must stay
    // positive.
    const int mostGliders = (cockpit.capacity - 1) / 2 + (id == part_id::kGlider ? 1 : 0);
    // At capacity 9, `mostGliders` is (9 - 1) / 2 = 4, or 5 for the glider cockpit. Capacity 10
    // gives the same, as the division drops the half. A weight equal to the sum is refused too.
    const float least = SpeedBlockMaster::unpressedWeight + float(mostGliders);
    if (cockpit.weight <= least)
        field["weight"].Refuse(fmt::format("must exceed {} at this capacity", least));
    // The first cockpit has none before it, and `id - 1` would fall outside the vector.
    if (id == 0) return;
    const PartEntry& last = cockpits[id - 1];
    // All three must grow strictly from one ID to the next, which makes the last cockpit the best
    // in each. Price and weight are not compared.
    const std::pair<const char*, bool> gains[] = {{"capacity", cockpit.capacity > last.capacity},
                                                  {"power", cockpit.power > last.power},
                                                  {"health", cockpit.health > last.health}};
    for (const auto& [key, gained] : gains) {
        if (!gained) field[key].Refuse("must exceed that of the cockpit before");
    }
}

void CheckFirstWheel(const PartEntry& wheel, const Field& field) {
    if (wheel.unlockLevel != 0) field["unlockLevel"].Refuse("must be 0 for the first vehicle's wheels");
    if (wheel.startCount < kWheelsToRace) {
        field["startCount"].Refuse(fmt::format("must be at least {} for the first vehicle", kWheelsToRace));
    }
}

PartCatalogue::Kind ReadKind(PartType type, const Field& file) {
    const Field section = file[kSections[static_cast<int>(type)].key];
    section.ExpectOnly({"tabLevel", "parts"});

    PartCatalogue::Kind kind{.tabLevel = section["tabLevel"].Number(1, kLastLevel)};
    const Field parts = section["parts"];
    ExpectNamesOf(type, parts);
    // The definitions set the order, not the file: the JSON library sorts an object's names, which
    // would break the match between index and ID.
    for (const PartDefinition& definition : PartsOf(type)) {
        const Field field = parts[definition.name];
        kind.parts.push_back(ReadPart(definition, field));
        if (type == PartType::Cockpit) CheckCockpit(kind.parts, field);
        if (type == PartType::Wheel && definition.ID == part_id::kBasicWheel)
            CheckFirstWheel(kind.parts.back(), field);
    }
    return kind;
}

}  // namespace

PartCatalogue ParsePartCatalogue(std::string_view json, std::string_view fileName) {
    try {
        const auto document = nlohmann::json::parse(json);
        const Field file{document, ""};
        file.ExpectOnly({"cockpits", "blocks", "wheels", "weapons"});
        PartCatalogue catalogue;
        for (const PartType type : kPartTypes)
            catalogue.kinds.at(static_cast<int>(type)) = ReadKind(type, file);
        return catalogue;
    } catch (const std::exception& problem) {
        // This also catches the JSON library's own exceptions, which know the position in the text
        // but not the file.
        throw std::runtime_error(fmt::format("{}: {}", fileName, problem.what()));
    }
}

PartCatalogue LoadPartCatalogue(const std::filesystem::path& assetFolder) {
    const std::filesystem::path file = assetFolder / "parts.json";
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    return ParsePartCatalogue(*text, file.string());
}

const PartCatalogue& Catalogue() {
    const auto* catalogue = engine::FindResource<PartCatalogue>(PartCatalogue::kResourceName);
    if (!catalogue) throw std::logic_error("The project has no part catalogue");
    return *catalogue;
}

}  // namespace content
