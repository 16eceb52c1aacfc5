#include "foundation/helpers/string_extensions.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "foundation/helpers/string_extender.h"

namespace StringExtensions {
namespace {

int LowByte(float channel) {
    return engine::TruncateToInt(channel * 255.0f) & 0xFF;
}

}  // namespace

std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string Italic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

std::string Underline(std::string_view text) {
    return fmt::format("<u>{}</u>", text);
}

std::string Strikethrough(std::string_view text) {
    return fmt::format("<s>{}</s>", text);
}

std::string SetColor(std::string_view text, engine::Color color) {
    return StringExtender::Color(text, color);
}

void detail::LogText(std::string_view text, engine::Color color) {
    engine::log::Info(engine::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", LowByte(color.r),
                                     LowByte(color.g), LowByte(color.b), text));
}

}  // namespace StringExtensions
