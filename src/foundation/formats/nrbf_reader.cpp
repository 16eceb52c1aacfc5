#include <cstring>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "foundation/formats/binary_data_wrapper.h"
#include "foundation/formats/data_files.h"
#include "foundation/formats/nrbf.h"
#include "foundation/helpers/number_text.h"

namespace {

using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::Record;
using Value = BinaryDataWrapper::Value;

/// The wrapper, its dictionary, the array, an entry and a string may each stand inside the last.
constexpr int kDepthLimit = 5;

void Require(bool condition, std::string_view fault) {
    if (!condition) throw FormatError(fmt::format("The binary store's file has {}", fault));
}

/// What a member or an array element holds: a primitive, a reference, or neither for null.
struct Slot {
    std::optional<Value> primitive;
    std::optional<std::int32_t> target;
};

/// An instance of a class, a string, or else an array.
struct Object {
    const nrbf::Class* type = nullptr;
    std::optional<std::string_view> text;
    std::vector<Slot> slots;
};

struct Graph {
    Slot root;
    std::map<std::int32_t, Object> objects;
};

class Parser {
public:
    explicit Parser(std::string_view bytes) : rest(bytes) {}

    Graph Parse() && {
        Expect(Record::Header, "no header");
        graph.root.target = Take<std::int32_t>();
        Take<std::int32_t>();
        Expect(nrbf::kMajorVersion, "an unknown version");
        Expect(nrbf::kMinorVersion, "an unknown version");

        for (Record record = TakeRecord(); record != Record::End; record = TakeRecord())
            TakeObject(record, 1);
        Require(rest.empty(), "bytes after its end");
        return std::move(graph);
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        Require(count <= rest.size(), "been cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Scalar>
    Scalar Take() {
        Scalar value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    template <class Scalar>
    void Expect(Scalar wanted, std::string_view fault) {
        Require(Take<Scalar>() == wanted, fault);
    }

    std::string_view TakeString() {
        std::size_t length = 0;
        for (int shift = 0;; shift += nrbf::kLengthBits) {
            Require(shift < 32, "an endless length");
            const std::size_t group = Take<std::uint8_t>();
            length |= group % nrbf::kMoreLength << shift;
            if (group < nrbf::kMoreLength) return TakeBytes(length);
        }
    }

    /// Libraries may be announced before any record.
    Record TakeRecord() {
        Record record;
        while ((record = Take<Record>()) == Record::Library) {
            const auto id = Take<std::int32_t>();
            Require(libraries.emplace(id, TakeString()).second, "two libraries of one number");
        }
        return record;
    }

    /// Only the name counts, not the version after it.
    void ExpectLibrary(std::string_view wanted) {
        const auto nameOf = [](std::string_view library) { return library.substr(0, library.find(',')); };
        const auto found = libraries.find(Take<std::int32_t>());
        Require(found != libraries.end() && nameOf(found->second) == nameOf(wanted), "a foreign library");
    }

    Value TakePrimitive(Primitive type) {
        if (type == Primitive::Int32) return Take<std::int32_t>();
        if (type == Primitive::Single) return Take<float>();
        if (type == Primitive::Double) return Take<double>();
        Require(type == Primitive::Boolean, "a value of a foreign type");
        return Take<std::uint8_t>() != 0;
    }

    Slot TakeSlot(int depth) {
        const Record record = TakeRecord();
        if (record == Record::Null) return {};
        if (record == Record::TypedPrimitive) return {.primitive = TakePrimitive(Take<Primitive>())};
        if (record == Record::Reference) return {.target = Take<std::int32_t>()};
        return {.target = TakeObject(record, depth + 1)};
    }

    std::int32_t TakeObject(Record record, int depth) {
        Require(depth <= kDepthLimit, "objects nested too deeply");
        const auto id = Take<std::int32_t>();
        const auto [place, isNew] = graph.objects.try_emplace(id);
        Require(isNew, "two objects of one number");
        Object& object = place->second;

        if (record == Record::String) {
            object.text = TakeString();
        } else if (record == Record::ObjectArray) {
            const auto count = Take<std::uint32_t>();
            Require(count <= rest.size() / sizeof id, "an array longer than itself");
            while (object.slots.size() < count) object.slots.push_back(TakeSlot(depth));
        } else {
            object.type = record == Record::ClassWithId ? &TakeEarlierClass() : &TakeClass(record);
            for (const nrbf::Member& member : object.type->members) {
                const bool bare = member.type == MemberType::Primitive;
                object.slots.push_back(bare ? Slot{TakePrimitive(member.primitive)} : TakeSlot(depth));
            }
        }
        return id;
    }

    const nrbf::Class& TakeEarlierClass() {
        const auto earlier = graph.objects.find(Take<std::int32_t>());
        Require(earlier != graph.objects.end() && earlier->second.type, "an object of no class");
        return *earlier->second.type;
    }

    const nrbf::Class& TakeClass(Record record) {
        const bool isSystem = record == Record::SystemClassWithMembersAndTypes;
        Require(isSystem || record == Record::ClassWithMembersAndTypes, "a record of a foreign kind");
        const std::string_view name = TakeString();
        const nrbf::Class& type = isSystem                      ? nrbf::kEntry
                                  : name == nrbf::kWrapper.name ? nrbf::kWrapper
                                                                : nrbf::kDictionary;
        Require(name == type.name, "a foreign class");
        ExpectMembers(type.members);
        if (!isSystem) ExpectLibrary(type.library);
        return type;
    }

    void ExpectMembers(std::span<const nrbf::Member> members) {
        constexpr std::string_view kFault = "a class with foreign members";
        Expect(static_cast<std::int32_t>(members.size()), kFault);
        for (const nrbf::Member& member : members) Require(TakeString() == member.name, kFault);
        for (const nrbf::Member& member : members) Expect(member.type, kFault);
        for (const nrbf::Member& member : members) {
            if (member.type == MemberType::Primitive) Expect(member.primitive, kFault);
            if (!member.className.empty()) Require(TakeString() == member.className, kFault);
            if (member.type == MemberType::Class) ExpectLibrary(nrbf::kSystemLibrary);
        }
    }

    std::string_view rest;
    std::map<std::int32_t, std::string_view> libraries;
    Graph graph;
};

const Object& Follow(const Graph& graph, const Slot& slot) {
    Require(slot.target && graph.objects.contains(*slot.target), "a reference to nothing");
    return graph.objects.at(*slot.target);
}

/// A null `type` asks for an array.
const std::vector<Slot>& SlotsOf(const Graph& graph, const Slot& slot, const nrbf::Class* type) {
    const Object& object = Follow(graph, slot);
    Require(object.type == type && !object.text, "an object in the wrong place");
    return object.slots;
}

/// Many entries may share one string, so the total is checked before each is copied.
std::string CopyText(const Graph& graph, const Slot& slot, std::size_t& total) {
    const std::optional<std::string_view> text = Follow(graph, slot).text;
    Require(text.has_value(), "an object in place of a string");
    DataFiles::CheckSize(total += text->size());
    return std::string(*text);
}

}  // namespace

BinaryDataWrapper BinaryDataWrapper::FromBytes(std::string_view bytes) {
    DataFiles::CheckSize(bytes.size());
    const Graph graph = Parser(bytes).Parse();
    const auto& wrapper = SlotsOf(graph, graph.root, &nrbf::kWrapper);
    const auto& dictionary = SlotsOf(graph, wrapper.front(), &nrbf::kDictionary);
    Require(!dictionary.front().target && !dictionary.front().primitive, "a key comparer");

    BinaryDataWrapper table;
    std::set<std::string> keys;
    std::size_t total = 0;
    for (const Slot& element : SlotsOf(graph, dictionary.back(), nullptr)) {
        const auto& entry = SlotsOf(graph, element, &nrbf::kEntry);
        std::string key = CopyText(graph, entry.front(), total);
        Require(keys.insert(key).second, "a key twice");
        const Slot& value = entry.back();
        table.keyedValues.push_back(
            {std::move(key), value.primitive ? *value.primitive : CopyText(graph, value, total)});
    }
    return table;
}
