#include "foundation/formats/binary_data_wrapper.h"
#include "foundation/formats/nrbf.h"

namespace {

using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::Record;

// Objects and libraries are numbered together, in the order in which they are first mentioned.
constexpr std::int32_t kWrapperId = 1;
constexpr std::int32_t kCoreLibraryId = 2;
constexpr std::int32_t kSystemLibraryId = 3;
constexpr std::int32_t kDictionaryId = 4;
constexpr std::int32_t kArrayId = 5;
constexpr std::int32_t kFirstEntryId = 6;
constexpr std::int32_t kNoHeaders = -1;

class Writer {
public:
    std::string Write(const std::vector<BinaryDataWrapper::Entry>& entries) && {
        Put(Record::Header, kWrapperId, kNoHeaders, nrbf::kMajorVersion, nrbf::kMinorVersion);
        Put(Record::Library, kCoreLibraryId, nrbf::kCoreLibrary);
        Put(Record::Library, kSystemLibraryId, nrbf::kSystemLibrary);

        PutClass(kWrapperId, nrbf::kWrapper);
        Put(Record::Reference, kDictionaryId);
        PutClass(kDictionaryId, nrbf::kDictionary);
        Put(Record::Null, /*ReadOnly=*/false, /*InitialCapacity=*/std::int32_t{0}, Record::Reference,
            kArrayId);

        PutEntries(entries);
        Put(Record::End);
        return std::move(bytes);
    }

private:
    static std::int32_t IdOfLibrary(const nrbf::Class& type) {
        return type.library == nrbf::kCoreLibrary ? kCoreLibraryId : kSystemLibraryId;
    }

    void PutClass(std::int32_t id, const nrbf::Class& type) {
        const bool isSystem = type.library.empty();
        Put(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id,
            type.name, static_cast<std::int32_t>(type.members.size()));
        for (const nrbf::Member& member : type.members) Put(member.name);
        for (const nrbf::Member& member : type.members) Put(member.type);
        for (const nrbf::Member& member : type.members) {
            if (member.type == MemberType::Primitive) Put(member.primitive);
            if (member.type == MemberType::SystemClass) Put(member.className);
            if (member.type == MemberType::Class) Put(member.className, kSystemLibraryId);
        }
        if (!isSystem) Put(IdOfLibrary(type));
    }

    void PutEntries(const std::vector<BinaryDataWrapper::Entry>& entries) {
        const auto count = static_cast<std::int32_t>(entries.size());
        Put(Record::ObjectArray, kArrayId, count);
        for (std::int32_t i = 0; i < count; ++i) Put(Record::Reference, kFirstEntryId + i);

        nextStringId = kFirstEntryId + count;
        for (std::int32_t i = 0; i < count; ++i) {
            if (i == 0) {
                PutClass(kFirstEntryId, nrbf::kEntry);
            } else {
                Put(Record::ClassWithId, kFirstEntryId + i, kFirstEntryId);
            }
            PutBoxed(entries[i].key);
            std::visit([this](const auto& value) { PutBoxed(value); }, entries[i].value);
        }
    }

    void PutBoxed(bool value) { Put(Record::TypedPrimitive, Primitive::Boolean, value); }
    void PutBoxed(int value) { Put(Record::TypedPrimitive, Primitive::Int32, value); }
    void PutBoxed(float value) { Put(Record::TypedPrimitive, Primitive::Single, value); }
    void PutBoxed(double value) { Put(Record::TypedPrimitive, Primitive::Double, value); }
    void PutBoxed(std::string_view text) { Put(Record::String, nextStringId++, text); }

    template <class... Items>
    void Put(Items... items) {
        (PutOne(items), ...);
    }

    template <class Scalar>
    void PutOne(Scalar value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutOne(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= nrbf::kMoreLength; length >>= nrbf::kLengthBits) {
            bytes += static_cast<char>(length | nrbf::kMoreLength);
        }
        bytes += static_cast<char>(length);
        bytes += text;
    }

    std::string bytes;
    std::int32_t nextStringId = 0;
};

}  // namespace

std::string BinaryDataWrapper::ToBytes() const {
    return Writer().Write(keyedValues);
}
