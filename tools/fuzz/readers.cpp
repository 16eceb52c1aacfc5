/*
 * Gives the fuzzer its table of readers, each with a name, sound samples and a function that feeds
 * bytes to the program's parsers. The function returns false when the bytes are refused in the
 * expected way, by a certain exception type or a damage flag. Some also check the result through
 * `Require`, for instance that saving and reading again changes nothing. A broken check or an
 * unexpected exception reaches the caller.
 */
#include "readers.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "content/garage/part_catalogue.h"
#include "content/levels/level_plan.h"
#include "content/levels/track.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/ui/rich_text.h"
#include "foundation/formats/binary_data_wrapper.h"
#include "foundation/formats/csv.h"
#include "foundation/formats/xml_element.h"
#include "game/garage/data_handler.h"
#include "scenes/saved_game.h"

namespace fuzz {
namespace {

struct Crate {
    std::string name;
    int count = 0;
    float mass = 0.0f;
};

constexpr auto FieldsOf(std::type_identity<Crate>) {
    return FieldTable("Crate", NamedField{"name", &Crate::name}, NamedField{"count", &Crate::count},
                      NamedField{"mass", &Crate::mass});
}

struct Cargo {
    bool sealed = false;
    std::vector<Crate> crates;
};

constexpr auto FieldsOf(std::type_identity<Cargo>) {
    return FieldTable("Cargo", NamedField{"sealed", &Cargo::sealed}, NamedField{"crates", &Cargo::crates});
}

// Called outside `Accepts`, so a broken promise cannot pass for a refusal.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

/// Whether `read` ends without the exception by which it refuses a document.
template <class Refusal>
bool Accepts(auto read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        // An exception of another type is not caught and goes on to the caller as a fault.
        return false;
    }
}

bool ReadLevel(std::string_view bytes) {
    content::LevelPlan plan;
    if (!Accepts<std::runtime_error>([&] { plan = content::ParseLevelPlan(bytes, "level"); })) return false;
    // Built outside `Accepts`: a plan that was parsed must make a track without an exception.
    const content::Track track(plan);
    Require(std::isfinite(track.Length()) && track.Length() > 0.0f, "A track has a length");
    for (const content::Thing& thing : plan.things) {
        // A NaN fails either comparison, so it is noticed here as well.
        Require(thing.at <= track.Length() && track.WidthAt(thing.at) > 0.0f, "A thing is on the road");
    }
    return true;
}

bool ReadCatalogue(std::string_view bytes) {
    return Accepts<std::runtime_error>([&] { content::ParsePartCatalogue(bytes, "parts"); });
}

bool ReadVehicle(std::string_view bytes) {
    // An exception is a fault here, not a refusal; damage is told by the `damaged` flag.
    const auto layout = DataHandler::CellData::FromJson(bytes);
    const std::string saved = layout.ToJson();
    // Compared with the saved form and not with `bytes`, since a sound document need not be laid
    // out as `ToJson` does it.
    Require(DataHandler::CellData::FromJson(saved).ToJson() == saved, "A layout survives saving");
    Require(DataHandler::CellData::NamedParts(bytes).size() >= layout.cellData.size(),
            "Every record that is read names its parts");
    return !layout.damaged;
}

bool ReadBinaryStore(std::string_view bytes) {
    BinaryDataWrapper table;
    if (!Accepts<FormatError>([&] { table = BinaryDataWrapper::FromBytes(bytes); })) return false;
    const std::string saved = table.ToBytes();
    // The table's own output must be readable, so this second read has no `Accepts` around it.
    Require(BinaryDataWrapper::FromBytes(saved).ToBytes() == saved, "A table survives saving");
    return true;
}

bool ReadXml(std::string_view bytes) {
    Cargo cargo;
    return Accepts<FormatError>([&] { XmlElement::Parse(bytes).ReadInto(cargo); });
}

bool ReadCsv(std::string_view bytes) {
    std::vector<Crate> crates;
    CSVOperation::GetNumberOfLineInCSV(bytes);
    // These two may refuse the bytes without effect on the result; only the last reader below
    // decides whether the document counts as accepted.
    Accepts<FormatError>([&] { CSVOperation::GetCSVData(bytes, {0, 2}); });
    Accepts<FormatError>([&] { CSVReader::ReadCSVAsset(bytes, /*keyIndex=*/1, '|'); });
    return Accepts<FormatError>([&] { CSVReader::Parse_toClassWithBasicConstructor(crates, bytes); });
}

bool ReadRichText(std::string_view bytes) {
    constexpr int kSpriteCount = 2;
    constexpr char32_t kLastCode = 0x10FFFF;
    for (const engine::StyledCharacter& character : engine::ParseRichText(bytes, kSpriteCount)) {
        // A character without a sprite counts as sprite 0 and passes; the valid numbers are 0 and
        // 1.
        const int sprite = character.sprite.value_or(0);
        Require(sprite >= 0 && sprite < kSpriteCount, "A sprite exists");
        Require(character.code <= kLastCode && character.code != U'\r', "A character is one of Unicode");
    }
    return true;
}

std::vector<std::string> AssetsIn(std::string_view folder) {
    std::vector<std::string> texts;
    // Subfolders are not entered, so "." takes in only the files directly in the asset folder.
    for (const auto& file : std::filesystem::directory_iterator(engine::DefaultAssetFolder() / folder)) {
        if (file.path().extension() == ".json") texts.push_back(engine::ReadFile(file).value());
    }
    // Directory order is unspecified and the mutator picks samples by index, so without sorting
    // one seed could give different documents on different machines.
    std::ranges::sort(texts);
    return texts;
}

}  // namespace

std::vector<Reader> Readers() {
    const BinaryDataWrapper table{
        {{"on", true}, {"coins", 500}, {"volume", 0.5f}, {"time", 1e9}, {"name", std::string(200, 'a')}}};
    // The `&` has to be escaped in XML, and the empty name and the negative count must be accepted
    // too.
    const Cargo cargo{true, {{"nails & 钉子", 12, 0.5f}, {"", -3, 40.0f}}};
    return {
        {"level", AssetsIn("levels"), ReadLevel},
        {"catalogue", AssetsIn("."), ReadCatalogue},
        {"vehicle", {DataHandler::CellData{test::LargeVehicle()}.ToJson()}, ReadVehicle},
        {"binary", {table.ToBytes(), BinaryDataWrapper().ToBytes()}, ReadBinaryStore},
        {"xml", {XmlElement::Of("Cargo", cargo).ToDocument()}, ReadXml},
        {"csv", {"name,count,mass\nnails| long,12,0.5\r\n\n钉子,-3,4e1\n"}, ReadCsv},
        {"text",
         {"<b>关卡 <i>12</i></b>\r\n<color=#FF8800>a<color=#00000080><u>b</u></color></color><sprite=1> 60"},
         ReadRichText},
    };
}

}  // namespace fuzz
