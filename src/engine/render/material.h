#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

class Texture;

/// How a surface is coloured. All start from vertex colour x base colour x base map, and add the emission.
enum class Shader {
    Lit,
    Unlit,
    Damage,     ///< Lit; darkens as the health ratio falls, and flashes after the last damage time.
    Scrolling,  ///< Lit; the base map runs along v.
    Water,      ///< Lit, with ripples that move over the world's x and z.
    Paint,      ///< Lit, under a coat of paint that is as thick as the paint map is blue.
    Outlined,   ///< Lit, with up to three outline pictures laid over the base map.
};

std::string_view ShaderName(Shader shader);

/// The properties that the shaders read.
namespace property {
inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kBaseMap = "_BaseMap";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kHealthRatio = "_HPRatio";            ///< From 0 to 1; 1 when not set.
inline constexpr std::string_view kLastDamageTime = "_LastDamageTime";  ///< Game seconds.
inline constexpr std::string_view kScrollSpeed = "_Speed";              ///< Base maps per game second.

/// Red marks where paint is wanted, and blue how much there is.
inline constexpr std::string_view kPaintMap = "_PaintTex";
inline constexpr std::string_view kPaintMask = "_MaskTex";  ///< Paint shows only where this is opaque.
inline constexpr std::string_view kPaintColor = "_PaintColor";
inline constexpr std::string_view kPaintMode = "_PaintMode";  ///< At 1, where paint is wanted shows faintly.
// Where the paint map lies on the surface, measured from the middle of both.
inline constexpr std::string_view kPaintAnchorX = "_AnchorX";
inline constexpr std::string_view kPaintAnchorY = "_AnchorY";
inline constexpr std::string_view kPaintScaling = "_Scaling";  ///< 2 halves its size; 1 when not set.
inline constexpr std::string_view kPaintRotation = "_TexRot";  ///< Whole turns.

/// From the lowest to the topmost.
inline constexpr std::string_view kOutlines[] = {"_Outline1", "_Outline2", "_Outline3"};
}  // namespace property

enum class Blend {
    Opaque,
    Alpha,     ///< Drawn after everything opaque, from far to near. It casts no shadow.
    Additive,  ///< Likewise, but it only brightens: fire, sparks, glows.
};

/// A shader and the values that it reads. Copy it to vary it.
class Material {
public:
    std::string name;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    float gloss = 0.25f;  ///< Strength of the sun's highlight and the sky's sheen: 0 for ground, 1 for glass.
    bool doubleSided = false;
    bool receivesShadows = true;
    bool fogged = true;
    bool drawnOnTop = false;  ///< Whether a blended surface shows through whatever stands before it.
    glm::vec2 tiling{1.0f};   ///< Multiplies the texture coordinates.

    /// A colour that is not fully opaque gives `Blend::Alpha`.
    static std::shared_ptr<Material> Make(Shader shader = Shader::Lit, Color color = colors::kWhite);
    /// Lit white, for whatever has been given no material.
    static const std::shared_ptr<Material>& Plain();

    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    Color GetColor(std::string_view key, Color fallback = colors::kBlack) const;
    void SetColor(std::string_view key, Color value);
    /// Null when there is none.
    std::shared_ptr<Texture> GetTexture(std::string_view key) const;
    void SetTexture(std::string_view key, std::shared_ptr<Texture> value);

    Color BaseColor() const { return GetColor(property::kBaseColor, colors::kWhite); }
    void SetBaseColor(Color color) { SetColor(property::kBaseColor, color); }
    std::shared_ptr<Texture> BaseMap() const { return GetTexture(property::kBaseMap); }
    void SetBaseMap(std::shared_ptr<Texture> map) { SetTexture(property::kBaseMap, std::move(map)); }

    /// How far the base map has run by this game time, in [0, 1]. A change of speed causes no jump.
    float ScrollAt(float time) const;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<float> floats;
    Table<Color> tints;
    Table<std::shared_ptr<Texture>> textures;

    mutable float scroll = 0.0f;
    mutable float scrollTime = 0.0f;
};

}  // namespace engine
