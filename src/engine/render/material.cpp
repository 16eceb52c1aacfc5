/*
 * Keeps a shader's values in three string-keyed tables, for numbers, colours and textures, and
 * answers a missing key with the caller's fallback without adding an entry. The base colour and
 * base map are ordinary entries there, so the general getters and setters reach them too. The
 * scroll position is kept apart, because it builds up from call to call.
 */
#include "engine/render/material.h"

#include "engine/core/maths.h"
#include "engine/core/static.h"

namespace engine {
namespace {

Static<std::shared_ptr<Material>> plain([] { return Material::Make(); });

template <class Table>
typename Table::mapped_type Lookup(const Table& table, std::string_view key,
                                   typename Table::mapped_type fallback) {
    // The tables compare with `std::less<>`, so the view is looked up without building a string.
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

}  // namespace

std::string_view ShaderName(Shader shader) {
    switch (shader) {
        case Shader::Lit: return "Lit";
        case Shader::Unlit: return "Unlit";
        case Shader::Damage: return "Damage";
        case Shader::Scrolling: return "Scrolling";
        case Shader::Water: return "Water";
        case Shader::Paint: return "Paint";
        case Shader::Outlined: return "Outlined";
    }
    return {};
}

std::shared_ptr<Material> Material::Make(Shader shader, Color color) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->blend = color.a < 1.0f ? Blend::Alpha : Blend::Opaque;
    material->SetBaseColor(color);
    return material;
}

const std::shared_ptr<Material>& Material::Plain() {
    return *plain;
}

float Material::GetFloat(std::string_view key, float fallback) const {
    return Lookup(floats, key, fallback);
}

void Material::SetFloat(std::string_view key, float value) {
    floats[std::string(key)] = value;
}

Color Material::GetColor(std::string_view key, Color fallback) const {
    return Lookup(tints, key, fallback);
}

void Material::SetColor(std::string_view key, Color value) {
    tints[std::string(key)] = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view key) const {
    return Lookup(textures, key, nullptr);
}

void Material::SetTexture(std::string_view key, std::shared_ptr<Texture> value) {
    textures[std::string(key)] = std::move(value);
}

float Material::ScrollAt(float time) const {
    // Adds only the way run since the last call, at the present speed: from 0.9, at speed 0.5 with
    // 0.4 seconds gone, 1.1 wraps to 0.1. A second call for the same time adds nothing.
    scroll = Repeat(scroll + GetFloat(property::kScrollSpeed) * (time - scrollTime), 1.0f);
    scrollTime = time;
    return scroll;
}

}  // namespace engine
