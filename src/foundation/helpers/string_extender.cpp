#include "foundation/helpers/string_extender.h"

#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace StringExtender {
namespace {

std::string Tagged(std::string_view text, std::string_view hexColorCode) {
    return fmt::format("<color=#{0}>{1}</color>", hexColorCode, text);
}

int ToByte(float channel) {
    return engine::RoundToInt(engine::Clamp01(channel) * 255.0f);
}

}  // namespace

std::string Color(std::string_view str, engine::Color color) {
    return Tagged(str, fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b)));
}

void Debug(std::string_view str) {
    engine::log::Info(str);
}

void Debug(std::string_view str, std::string_view hexColorCode) {
    Debug(Tagged(str, hexColorCode));
}

void Debug(std::string_view str, engine::Color color) {
    Debug(Color(str, color));
}

}  // namespace StringExtender
