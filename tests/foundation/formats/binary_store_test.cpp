/*
 * Holds the table format to bytes written out by hand, then checks the store built on it.
 * BinaryDataWrapper turns a keyed table into bytes and back, and refuses bad input with
 * FormatError. BinaryData handles share one table by key: the first handle triggers the load,
 * SetData changes the table in memory, and SaveDataSnapshot writes it to the file. A failed load
 * or save must leave the file as it was.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/storage/failing_disk.h"
#include "engine/storage/files.h"
#include "foundation/formats/data_files.h"
#include "foundation/helpers/number_text.h"
#include "foundation/persistence/binary_data.h"
#include "support/test_engine.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

// Worked out from the format's rules, a record to a line.
// clang-format off
const std::string kUpToTheArray =
    "\0" "\1\0\0\0" "\xFF\xFF\xFF\xFF" "\1\0\0\0" "\0\0\0\0"s +
    "\x0C\2\0\0\0\x45" "com.tavro.core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"s +
    "\x0C\3\0\0\0\x49" "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"s +
    "\5\1\0\0\0\x20" "com.tavro.core.BinaryDataWrapper" "\1\0\0\0\x0B" "keyedValues"s +
    "\4\x30" "System.Collections.Specialized.OrderedDictionary" "\3\0\0\0" "\2\0\0\0"s +
    "\x09\4\0\0\0"s +
    "\5\4\0\0\0\x30" "System.Collections.Specialized.OrderedDictionary" "\4\0\0\0"s +
    "\x0B" "KeyComparer" "\x08" "ReadOnly" "\x0F" "InitialCapacity" "\x09" "ArrayList" "\3\0\0\5"s +
    "\x24" "System.Collections.IEqualityComparer" "\1\x08" "\3\0\0\0"s +
    "\x0A" "\0" "\0\0\0\0" "\x09\5\0\0\0"s;

// The s suffix keeps the zero bytes, where a plain C string would end. Literals are split after a
// hexadecimal escape because the escape would swallow a following hex digit, such as the c of com
// above.
const std::string kEntryClass =
    "\4\6\0\0\0\x22" "System.Collections.DictionaryEntry" "\2\0\0\0" "\4_key" "\6_value" "\2\2"s;

// Holds the same five entries as the table in the first test. Later tests damage these bytes or
// store them as the file.
const std::string kFiveEntries = kUpToTheArray +
    "\x10\5\0\0\0" "\5\0\0\0" "\x09\6\0\0\0" "\x09\7\0\0\0" "\x09\x08\0\0\0" "\x09\x09\0\0\0" "\x09\x0A\0\0\0"s +
    kEntryClass + "\6\x0B\0\0\0\1" "b" "\x08\1\1"s +
    "\1\7\0\0\0\6\0\0\0" "\6\x0C\0\0\0\1" "i" "\x08\x08\xFE\xFF\xFF\xFF"s +
    "\1\x08\0\0\0\6\0\0\0" "\6\x0D\0\0\0\1" "f" "\x08\x0B\0\0\xC0\x3F"s +
    "\1\x09\0\0\0\6\0\0\0" "\6\x0E\0\0\0\1" "d" "\x08\6\0\0\0\0\0\0\xD0\x3F"s +
    "\1\x0A\0\0\0\6\0\0\0" "\6\x0F\0\0\0\1" "s" "\6\x10\0\0\0\xC8\1"s + std::string(200, 'x') +
    "\x0B";
// clang-format on

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // Replaces the first match only. The piece must occur in the bytes: if it is not found, the
    // result is the whole string, then the replacement, then most of the string again.
    return bytes.substr(0, bytes.find(from)) + to + bytes.substr(bytes.find(from) + from.size());
}

TEST(BinaryFormat, MatchesBytesWorkedOutByHand) {
    const BinaryDataWrapper table{
        {{"b", true}, {"i", -2}, {"f", 1.5f}, {"d", 0.25}, {"s", std::string(200, 'x')}}};
    EXPECT_EQ(table.ToBytes(), kFiveEntries);
    EXPECT_TRUE(BinaryDataWrapper::FromBytes(kFiveEntries).keyedValues == table.keyedValues);
    // With no entries, kEntryClass is not written either.
    EXPECT_EQ(BinaryDataWrapper{}.ToBytes(), kUpToTheArray + "\x10\5\0\0\0\0\0\0\0\x0B"s);
}

TEST(BinaryFormat, ReadsEntriesWrittenInPlaceAndSharedStrings) {
    // The one entry stands inside the array, and its value refers back to the string of its key,
    // so a single k in the bytes yields the pair k, k.
    const std::string bytes =
        kUpToTheArray + "\x10\5\0\0\0\1\0\0\0"s + kEntryClass + "\6\7\0\0\0\1k\x09\7\0\0\0\x0B"s;
    EXPECT_THAT(BinaryDataWrapper::FromBytes(bytes).keyedValues,
                ElementsAre(BinaryDataWrapper::Entry{"k", "k"s}));
}

TEST(BinaryFormat, RefusesWhateverElse) {
    // Each case swaps one piece of otherwise good bytes. The replacement names keep the old
    // length, as DictionaryEvil! has the 15 characters of DictionaryEntry, so the refusal is due
    // to the name and not to a wrong length.
    const struct {
        const char* fault;
        std::string from;
        std::string to;
    } cases[] = {
        {"foreign class", "DictionaryEntry", "DictionaryEvil!"},
        {"foreign library", "System, V", "Sistem, V"},
        {"foreign member", "_value", "_other"},
        {"foreign value type", "\x08\6\0\0"s, "\x08\x09\0\0"s},
        {"null value", "b\x08\1\1", "b\x0A"},
        {"repeated key", "\1i", "\1b"},
        {"dangling reference", "\x09\7\0\0\0"s, "\x09\x77\0\0\0"s},
        {"array inside itself", "\x09\7\0\0\0"s, "\x09\5\0\0\0"s},
        {"repeated id", "\6\x0C\0\0\0"s, "\6\x0B\0\0\0"s},
        {"huge count", "\x10\5\0\0\0\5\0\0\0"s, "\x10\5\0\0\0\xFF\xFF\xFF\x7F"s},
        {"huge length", "\xC8\1", "\xFF\xFF\xFF\xFF\7"},
        {"bytes after the end", "x\x0B", "x\x0B\x0B"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(BinaryDataWrapper::FromBytes(Replaced(kFiveEntries, c.from, c.to)), FormatError)
            << c.fault;
    }
    // Tries each proper prefix, from the empty string to one byte short of the whole.
    for (std::size_t length = 0; length < kFiveEntries.size(); ++length) {
        EXPECT_THROW(BinaryDataWrapper::FromBytes(kFiveEntries.substr(0, length)), FormatError) << length;
    }
}

TEST(BinaryFormat, DamagedBytesAreReadOrRefusedButDoNoHarm) {
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    engine::RandomSource random(7);
    int refused = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        std::string bytes = kFiveEntries;
        bytes[random.Range(0, int(bytes.size()))] = char(random.Range(0, 256));
        try {
            // Damage within a value or key can still leave readable bytes, but then all five
            // entries must be there. An exception other than FormatError is not caught and fails
            // the test.
            EXPECT_THAT(BinaryDataWrapper::FromBytes(bytes).keyedValues, SizeIs(5));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Guards against a reader that accepts nearly anything.
    EXPECT_GT(refused, 1000);
}

class BinaryStore : public testing::Test {
protected:
    test::TestEngine game;
    // Reads game while being initialised, so it has to be declared after it.
    const std::filesystem::path file = game.DataFolder() / "binaryDataWrapper.bd";
};

TEST_F(BinaryStore, KeepsOnlyWhatASnapshotSaw) {
    std::vector<int> heard;
    // No file exists yet. Creating the first handle logs the failed load, writes an empty table
    // and reports the default 3.
    BinaryData<int> laps("laps", 3, [&](int value) { heard.push_back(value); });
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Failed to retrive the binaryData"));
    EXPECT_EQ(engine::ReadFile(file), BinaryDataWrapper{}.ToBytes());

    BinaryData<std::string> name("name", "赛车");
    laps.SetData(4);
    BinaryFormatedData::SaveDataSnapshot();
    laps.SetData(5);
    // Adding a listener reports the current value to the one already there, which accounts for the
    // second 5.
    laps.RegisterOnValueChangedEvent([](int) {});
    EXPECT_THAT(heard, ElementsAre(3, 4, 5, 5));

    game.Restart();
    EXPECT_EQ(BinaryData<std::string>("name", "").GetData(), "赛车");
    // The snapshot saw 4; the later 5 was never written and ended with the session.
    EXPECT_EQ(BinaryData<int>("laps", 0).GetData(), 4);
}

TEST_F(BinaryStore, ConvertsBetweenTypesAndChecksPositions) {
    engine::WriteFile(file, kFiveEntries);
    EXPECT_EQ(BinaryData<float>("i", 0).GetData(), -2.0f);
    // 1.5 is rounded to 2; cutting off the fraction would give 1.
    EXPECT_EQ(BinaryData<int>("f", 0).GetData(), 2);
    EXPECT_EQ(BinaryData<std::string>("b", "").GetData(), "True");
    EXPECT_TRUE(BinaryData<bool>("b", false).GetData());
    EXPECT_THROW(BinaryData<int>("s", 0), FormatError);
    // Five entries hold positions 0 to 4. The check has to come before the handle for huge, which
    // adds a sixth.
    EXPECT_THROW(BinaryFormatedData::GetData<int>(5), std::out_of_range);
    EXPECT_THROW(BinaryFormatedData::SetData(-1, 0), std::out_of_range);
    BinaryData<double>("huge", 0.0).SetData(1e300);
    // 1e300 is far beyond the largest float, about 3.4e38, and is refused instead of turning into
    // infinity.
    EXPECT_THROW(BinaryData<float>("huge", 0.0f).GetData(), FormatError);
}

TEST_F(BinaryStore, NoFailureTouchesTheFile) {
    // One file is cut short and the other is a byte over the limit. After a failed load the next
    // handle tries again, while a snapshot logs an error and does not write over the unread file.
    for (const std::string& bad :
         {kFiveEntries.substr(0, 500), std::string(DataFiles::kSizeLimit + 1, '\0')}) {
        engine::WriteFile(file, bad);
        EXPECT_THROW(BinaryData<int>("i", 0), FormatError);
        BinaryFormatedData::SaveDataSnapshot();
        EXPECT_THAT(game.TakeErrors(), SizeIs(1));
        EXPECT_TRUE(engine::ReadFile(file) == bad);
    }

    engine::WriteFile(file, kFiveEntries);
    // The 9 exists only in memory when the disk fills up. The file must keep its old bytes, not
    // hold part of the new ones.
    BinaryData<int>("i", 0).SetData(9);
    {
        const test::FullDisk full;
        EXPECT_ANY_THROW(BinaryFormatedData::SaveDataSnapshot());
    }
    EXPECT_EQ(engine::ReadFile(file), kFiveEntries);
    EXPECT_THROW(SaveLoadOperation::SaveData({}, {}, "../outside", "bd"), std::invalid_argument);
}

TEST(BinaryStoreLoading, AnswersHandlesThatRegisterDuringTheLoadOnceItCompletes) {
    const test::TemporaryFolder folder;
    std::vector<std::string> heard;
    std::unique_ptr<BinaryData<bool>> waiting;
    std::unique_ptr<BinaryData<int>> sameKey;
    // The log sink calls this when the failed load is logged, so these handles register while the
    // table is still loading. The one in waiting has no value yet, hence the out_of_range.
    const auto whileLoading = [&] {
        waiting = std::make_unique<BinaryData<bool>>(
            "sound", true, [&](bool value) { heard.push_back(fmt::format("sound {}", value)); });
        sameKey = std::make_unique<BinaryData<int>>("laps", 8);
        BinaryData<double> gone("gone", 1.0);  // leaves before the load completes, and is never answered
        EXPECT_THROW(waiting->GetData(), std::out_of_range);
        heard.emplace_back("registered");
    };
    engine::EngineSettings settings{.dataFolder = folder.Path()};
    settings.logSink = [&](engine::log::Level, std::string_view text) {
        if (text == "Failed to retrive the binaryData") whileLoading();
    };
    // Declared after all that the sink refers to, so the engine is destroyed before those objects
    // are.
    const engine::Engine running(std::move(settings));

    // This handle starts the load. Its default 3 wins over the 8 that sameKey offered in the
    // meantime, and both callbacks run only after the registrations made during the load.
    const BinaryData<int> laps("laps", 3, [&](int value) { heard.push_back(fmt::format("laps {}", value)); });
    EXPECT_THAT(heard, ElementsAre("registered", "sound true", "laps 3"));
    EXPECT_EQ(sameKey->GetData(), 3);
    sameKey->SetData(5);
    EXPECT_EQ(laps.GetData(), 5);

    BinaryFormatedData::SaveDataSnapshot();
    const auto saved =
        BinaryDataWrapper::FromBytes(engine::ReadFile(folder.Path() / "binaryDataWrapper.bd").value());
    // There is no entry for gone: a handle destroyed while it waits adds nothing to the table.
    EXPECT_THAT(saved.keyedValues,
                ElementsAre(BinaryDataWrapper::Entry{"sound", true}, BinaryDataWrapper::Entry{"laps", 5}));
}

}  // namespace
