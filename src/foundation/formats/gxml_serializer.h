#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/log.h"
#include "foundation/formats/data_files.h"
#include "foundation/formats/xml_element.h"

/// Keeps `Serializable` records as XML files in the folder "SerializedStorage" of the data folder. Any other
/// type only logs an error. A failed write throws and leaves the old file; so does a file name that leads
/// out of the folder.
namespace GXMLSerializer {

/// For callers to append; names are used as they are given.
inline constexpr std::string_view pDataFileExt = ".xml";

/// Empty until `root` or `InitializeRootForThreading` has been called.
const std::filesystem::path& subRoot();
/// The storage folder, which is made if it is missing.
const std::filesystem::path& root();
/// Call it on the main thread before any other uses the store.
void InitializeRootForThreading();

bool FileExistsInGXMLRoot(std::string_view filename);

namespace detail {

void WriteToFullPath(const std::filesystem::path& path, std::string_view document, bool overwrite);

template <class T>
std::optional<T> Read(std::string_view document) {
    if constexpr (Serializable<T>) {
        const XmlElement element = XmlElement::Parse(document);
        if (element.name != kFieldsOf<T>.typeName) throw FormatError(kFieldsOf<T>.typeName, element.name);
        T object{};
        element.ReadInto(object);
        return object;
    } else {
        engine::log::Error("Loading Failed, cause the type is not serializble!!");
        return std::nullopt;
    }
}

}  // namespace detail

/// An object of a class derived from `T` is refused, since its own fields would be lost.
template <class T>
std::optional<std::string> GetXMLString(const T& dataObject) {
    if constexpr (Serializable<T>) {
        if (typeid(dataObject) == typeid(T))
            return XmlElement::Of(kFieldsOf<T>.typeName, dataObject).ToDocument();
    }
    engine::log::Error("Data Object passed on GXMLSerializer is not serializable");
    return std::nullopt;
}

/// A text that is not XML of a `T` logs an error.
template <class T>
std::optional<T> GetObjectFromXML(std::string_view xmlString) {
    try {
        return detail::Read<T>(xmlString);
    } catch (const std::exception& failure) {
        engine::log::Error(failure.what());
        return std::nullopt;
    }
}

template <class T>
void Save(const T& dataObject, std::string_view filename) {
    if (const auto xml = GetXMLString(dataObject))
        DataFiles::Write(DataFiles::PathInside(root(), filename), *xml);
}

/// The path's folder must exist.
template <class T>
void Save_FullPath(const T& dataObject, const std::filesystem::path& fullFilePath, bool overwrite = true) {
    if (const auto xml = GetXMLString(dataObject)) detail::WriteToFullPath(fullFilePath, *xml, overwrite);
}

/// A missing file logs an error; one that is not XML of a `T` throws `FormatError`.
template <class T>
std::optional<T> Load(std::string_view filename) {
    if (const auto xml = DataFiles::Read(DataFiles::PathInside(root(), filename)))
        return detail::Read<T>(*xml);
    engine::log::Error("File wasn't found!!");
    return std::nullopt;
}

}  // namespace GXMLSerializer
