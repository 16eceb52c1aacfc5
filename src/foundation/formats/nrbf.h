#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

/// As much of MS-NRBF as the binary store's file needs.
namespace nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// A string's length comes in groups of seven bits, lowest first, each flagged if another follows.
inline constexpr int kLengthBits = 7;
inline constexpr unsigned kMoreLength = 0x80;

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,  ///< An object of the same class as an earlier one.
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ObjectArray = 16,
};

enum class MemberType : std::uint8_t {
    Primitive = 0,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5
};

enum class Primitive : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };

struct Member {
    std::string_view name;
    MemberType type;
    std::string_view className;  ///< For the two class types.
    Primitive primitive{};       ///< For the primitive type.
};

struct Class {
    std::string_view name;
    std::string_view library;  ///< Empty for a system class.
    std::span<const Member> members;
};

inline constexpr std::string_view kCoreLibrary =
    "com.tavro.core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kSystemLibrary =
    "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr Member kEntryMembers[] = {{"_key", MemberType::Object}, {"_value", MemberType::Object}};
inline constexpr Class kEntry{"System.Collections.DictionaryEntry", {}, kEntryMembers};

inline constexpr Member kDictionaryMembers[] = {
    {"KeyComparer", MemberType::SystemClass, "System.Collections.IEqualityComparer"},
    {"ReadOnly", MemberType::Primitive, {}, Primitive::Boolean},
    {"InitialCapacity", MemberType::Primitive, {}, Primitive::Int32},
    {"ArrayList", MemberType::ObjectArray},
};
inline constexpr Class kDictionary{"System.Collections.Specialized.OrderedDictionary", kSystemLibrary,
                                   kDictionaryMembers};

inline constexpr Member kWrapperMembers[] = {{"keyedValues", MemberType::Class, kDictionary.name}};
inline constexpr Class kWrapper{"com.tavro.core.BinaryDataWrapper", kCoreLibrary, kWrapperMembers};

}  // namespace nrbf
