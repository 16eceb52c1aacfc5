#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/progress/part_type.h"

namespace content {

inline constexpr PartType kPartTypes[] = {PartType::Cockpit, PartType::Block, PartType::Wheel,
                                          PartType::Weapon};

/// What a designer tunes of one part.
struct PartEntry {
    std::string title;  ///< The name of its row in `kPartDefinitions`.
    int price = 0;
    int unlockLevel = 0;  ///< The level that must be won first.
    int startCount = 0;
    float power = 0.0f;
    float weight = 0.0f;
    float health = 0.0f;
    int capacity = 0;
};

/// The contents of parts.json.
struct PartCatalogue {
    static constexpr std::string_view kResourceName = "Parts";

    struct Kind {
        int tabLevel = 0;              ///< The level from which its tab is shown.
        std::vector<PartEntry> parts;  ///< By ID.
    };

    std::array<Kind, kPartTypeCount> kinds;

    const Kind& Of(PartType type) const { return kinds.at(static_cast<int>(type)); }
};

/// Both throw `std::runtime_error`, naming the file and the field, unless the catalogue is sound.
PartCatalogue ParsePartCatalogue(std::string_view json, std::string_view fileName);
PartCatalogue LoadPartCatalogue(const std::filesystem::path& assetFolder);

/// The one among the running project's resources.
const PartCatalogue& Catalogue();

}  // namespace content
