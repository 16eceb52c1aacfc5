#include "foundation/formats/xml_element.h"

#include <sstream>

#include <pugixml.hpp>

#include "foundation/formats/data_files.h"

namespace {

constexpr int kDepthLimit = 100;
constexpr wchar_t kLastAscii = 0x7F;

void CheckDepth(int depth) {
    if (depth > kDepthLimit) throw FormatError("The elements are nested too deeply");
}

XmlElement Read(pugi::xml_node node, int depth) {
    CheckDepth(depth);
    XmlElement element{node.name()};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Read(child, depth + 1));
        } else {
            element.text += child.value();
        }
    }
    return element;
}

void Append(pugi::xml_node parent, const XmlElement& element, int depth) {
    CheckDepth(depth);
    if (pugi::as_utf8(pugi::as_wide(element.text.c_str())) != element.text) {
        throw FormatError(fmt::format("{} holds a zero byte, or is not UTF-8", element.name));
    }
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children) Append(node, child, depth + 1);
}

/// A carriage return is escaped as well, or a reader would take it for a line end.
std::string ToAscii(const std::string& document) {
    std::string ascii;
    for (const wchar_t letter : pugi::as_wide(document)) {
        if (letter > kLastAscii || letter == '\r') {
            ascii += fmt::format("&#x{:X};", static_cast<unsigned>(letter));
        } else {
            ascii += static_cast<char>(letter);
        }
    }
    return ascii;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    DataFiles::CheckSize(document.size());
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw FormatError(fmt::format("{} at byte {} of the XML", result.description(), result.offset));
    return Read(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    Append(document, *this, 0);
    std::ostringstream stream;
    document.save(stream, "  ");
    return ToAscii(stream.str());
}

std::string_view XmlElement::Trimmed() const {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string_view(text).substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool XmlElement::AsFlag() const {
    const std::string_view word = Trimmed();
    if (word != "true" && word != "false") throw FormatError("true or false", text);
    return word == "true";
}
