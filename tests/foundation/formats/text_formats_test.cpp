/*
 * Checks how CSV text and XML files are turned into records and back. Crate and Depot are sample
 * records, and their FieldsOf tables give the names that match CSV headers and XML elements to
 * members. The CSV tests work on text in memory, apart from one that reads a project resource. The
 * XML tests save and load through a storage folder, where a refused or failed save must leave the
 * previous file readable.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/failing_disk.h"
#include "engine/storage/files.h"
#include "foundation/formats/csv.h"
#include "foundation/formats/gxml_serializer.h"
#include "foundation/levels/game_state_manager.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Crate {
    std::string name;
    // Differs from 0, so a count that was never read can be told from one that was read as 0.
    int count = -1;
    double mass = 0.0;
    GameState state = GameState::Game;
    bool open = false;

    bool operator==(const Crate&) const = default;
};

// Stands in the same namespace as Crate, where argument-dependent lookup on type_identity<Crate>
// can find it. A member left out of the table would be neither filled nor saved.
constexpr auto FieldsOf(std::type_identity<Crate>) {
    return FieldTable("Crate", NamedField{"name", &Crate::name}, NamedField{"count", &Crate::count},
                      NamedField{"mass", &Crate::mass}, NamedField{"state", &Crate::state},
                      NamedField{"open", &Crate::open});
}

struct Depot {
    std::vector<Crate> crates;

    bool operator==(const Depot&) const = default;
};

constexpr auto FieldsOf(std::type_identity<Depot>) {
    return FieldTable("Depot", NamedField{"crates", &Depot::crates});
}

TEST(Csv, SplitsAtLineFeedsAndCommasAlone) {
    // The header is dropped, and the line feed at the end opens one more row with a single empty
    // field. Quotes and carriage returns are ordinary characters, and the given | turns into a
    // comma after the split.
    const auto rows = CSVReader::ReadCSVAsset("h1,h2\n\"a,,x|y\r\n", '|');
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_THAT(rows[0].fields, ElementsAre("\"a", "", "x,y\r"));
    EXPECT_THAT(rows[1].fields, ElementsAre(""));
    EXPECT_THAT(CSVReader::ReadCSVAsset("", ','), IsEmpty());
    EXPECT_EQ(CSVOperation::GetNumberOfLineInCSV("a\n"), 2);
}

TEST(Csv, PickingColumnsSkipsEmptyLinesAndRefusesShortOnes) {
    // The result holds one list per requested column, in the order asked for, with the header cell
    // first.
    EXPECT_THAT(CSVOperation::GetCSVData("a,b,c\n\n1,2,3\n", {2, 0}),
                ElementsAre(ElementsAre("c", "3"), ElementsAre("a", "1")));
    // Rows are keyed by column 1 here, so the row 1,2 is found under 2. In the last check two rows
    // have the key 2, which is refused.
    EXPECT_EQ(CSVReader::ReadCSVAsset("a,b\n1,2\n", 1, ',').at("2").fields[0], "1");
    EXPECT_THROW(CSVOperation::GetCSVData("a,b\n1", {1}), FormatError);
    EXPECT_THROW(CSVReader::ReadCSVAsset("a,b\n1,2\n3,2", 1, ','), FormatError);
}

TEST(Csv, FillsRecordsByTheHeader) {
    std::vector<Crate> crates(7);
    // Name does not match the member name, because case counts, so its column is ignored. The text
    // three gives count 0 and x gives mass 0. The seven old records are replaced.
    CSVReader::Parse_toClassWithBasicConstructor(
        crates, "count,Name,name,mass,state\n3,?,a|b,0.1,Fail\nthree,?,c,x,Game\n");
    // Decimal columns are read with float precision: the mass equals 0.1f, not the double 0.1.
    EXPECT_THAT(crates, ElementsAre(Crate{"a,b", 3, 0.1f, GameState::Fail}, Crate{"c", 0}));

    EXPECT_THROW(CSVReader::Parse_toClassWithBasicConstructor(crates, "state\nfail"), FormatError);
    // A bool member is refused only when the header names it; the earlier tables have no open
    // column.
    EXPECT_THAT([&] { CSVReader::Parse_toClassWithBasicConstructor(crates, "name,open\na,true"); },
                testing::ThrowsMessage<std::logic_error>("unsupported format in parser!"));
    // The record was added and its name filled before the open column failed, so it remains in the
    // list.
    EXPECT_THAT(crates, ElementsAre(Crate{"a"}));
}

TEST(Csv, APlacedReaderLogsItsResource) {
    test::TestEngine game{engine::Project{.resources = {{"table", std::string("h\na,b")}}}};
    // The path can be set after Add because the resource is read during the following step.
    engine::CreateObject("Reader").Add<CSVReader>().path = "table";
    game.Step();
    EXPECT_THAT(game.Lines(engine::log::Level::Info), ElementsAre("#a #b "));
    EXPECT_THROW(CSVReader::ReadFromResource("absent", ','), std::invalid_argument);
}

class XmlFiles : public testing::Test {
protected:
    test::TestEngine game;
    const std::filesystem::path file = game.DataFolder() / "SerializedStorage" / "depot";
    // Chosen to break a careless writer: markup characters, a character beyond 16 bits, a line
    // ending that XML parsers normalise, a sum that needs 17 digits, a name made of spaces alone,
    // and a record of defaults.
    const Depot depot{{{"车 <&> 🚗\r\n", 3, 0.1 + 0.2, GameState::Fail, true}, {"  "}, {}}};
};

TEST_F(XmlFiles, KeepEveryCharacterInSevenBitAscii) {
    EXPECT_FALSE(GXMLSerializer::FileExistsInGXMLRoot("depot"));
    GXMLSerializer::Save(Depot{}, "depot");
    // Saving again under the same name replaces the empty depot.
    GXMLSerializer::Save(depot, "depot");
    const std::string xml = engine::ReadFile(file).value();
    EXPECT_THAT(xml, HasSubstr("<name>&#x8F66; &lt;&amp;&gt; &#x1F697;"));
    EXPECT_TRUE(std::ranges::all_of(xml, [](unsigned char byte) { return byte < 0x80; }));

    game.Restart();
    EXPECT_TRUE(GXMLSerializer::Load<Depot>("depot") == depot);
}

TEST_F(XmlFiles, AFailedSaveLeavesTheOldFile) {
    GXMLSerializer::Save(depot, "depot");
    // An unsupported type and a forbidden overwrite are only logged; text that is not valid UTF-8
    // and a full disk throw.
    GXMLSerializer::Save(42, "depot");
    GXMLSerializer::Save_FullPath(Depot{}, file, /*overwrite=*/false);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("is not serializable"), "File already exists"));
    EXPECT_THROW(GXMLSerializer::Save(Crate{"\xFF"}, "depot"), FormatError);
    {
        const test::FullDisk full;
        EXPECT_ANY_THROW(GXMLSerializer::Save(Depot{}, "depot"));
        EXPECT_ANY_THROW(GXMLSerializer::Save_FullPath(Depot{}, file));
    }
    EXPECT_TRUE(GXMLSerializer::Load<Depot>("depot") == depot);
}

TEST_F(XmlFiles, NamesCannotLeaveTheFolder) {
    // The second name steps into a folder first but still ends above the root. The empty name and
    // the dot stand for no file at all.
    for (const char* name : {"../depot", "a/../../depot", "/tmp/depot", "", "."}) {
        EXPECT_THROW(GXMLSerializer::Save(depot, name), std::invalid_argument) << name;
        EXPECT_THROW(GXMLSerializer::Load<Depot>(name), std::invalid_argument) << name;
    }
}

TEST_F(XmlFiles, BadInputIsAnError) {
    // Builds 50,000 properly nested elements, deep enough to exhaust the stack of a reader that
    // recurses without a limit.
    std::string deep;
    for (const char* tag : {"<Crate>", "</Crate>"}) {
        for (int i = 0; i < 50'000; ++i) deep += tag;
    }
    const std::string bad[] = {"",
                               "\x01\xFEnoise",
                               "<Crate><count>1</cou",
                               "<Depot/>",
                               deep,
                               "<Crate><count>99999999999</count></Crate>",
                               "<Crate><open>yes</open></Crate>"};
    for (const std::string& xml : bad) {
        SCOPED_TRACE(xml.substr(0, 40));
        EXPECT_FALSE(GXMLSerializer::GetObjectFromXML<Crate>(xml));
        // GetObjectFromXML logs its error and returns nothing, while Load throws for the same text
        // and logs nothing; otherwise the next round would count two errors.
        EXPECT_THAT(game.TakeErrors(), SizeIs(1));
        engine::WriteFile(file, xml);
        EXPECT_THROW(GXMLSerializer::Load<Crate>("depot"), FormatError);
    }
    // A file that is not there, or a type that cannot be read, gives an empty result and a log
    // entry, not an exception.
    EXPECT_FALSE(GXMLSerializer::Load<Crate>("absent"));
    EXPECT_FALSE(GXMLSerializer::Load<int>("depot"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("File wasn't found!!", HasSubstr("Loading Failed")));
}

}  // namespace
