#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "modules/decals/decyle_textures_container.h"

enum class DecyleShape { circle, square };

/// Cuts textures into pixel groups ahead of time, so that painting a mark only recolours one group.
class DecyleForTexture final : public engine::Component {
public:
    /// In place of an area or a density: the component's default.
    static constexpr float kDefault = -1.0f;

    bool IsOverrideAllow = false;  ///< Whether cutting a texture again replaces the earlier result.
    std::shared_ptr<DecyleTexturesContainer> decyleTextureContainer;
    DecyleShape defaultDecyleShape = DecyleShape::square;
    float defaultPixelGroupArea = 0.05f;               ///< A group's side, as a fraction of the texture's.
    float defaultPixelSpreadArea = 1.0f;               ///< How far a round mark spatters, in its own radii.
    float defaultPixelDensityOnSpreadingArea = 0.05f;  ///< The chance that a pixel there is hit.
    float colorSaturation = 0.5f;                      ///< How far toward white the lightest shade goes.

    /// The result is stored whatever `storeToDatabase` says. Round marks test every pixel against every
    /// group, which is too slow for the middle of play. An area that is not positive is refused with an
    /// error.
    void ProcessTextureForDecyle(const std::shared_ptr<const engine::Texture>& texture, DecyleShape shape,
                                 bool storeToDatabase = true, float groupArea = kDefault,
                                 float spreadArea = kDefault, float densityOnSpreadingArea = kDefault);
    void ProcessTextureForDecyle(const std::shared_ptr<const engine::Texture>& texture,
                                 bool storeToDatabase = true, float groupArea = kDefault,
                                 float spreadArea = kDefault, float densityOnSpreadingArea = kDefault);

    /// Paints a mark on `currentTexture` and returns that. The position is in fractions of the texture; one
    /// outside [0, 1), or an index that the container lacks, paints nothing.
    std::shared_ptr<engine::Texture> GetDecyleTexture(int textureIndex,
                                                      std::shared_ptr<engine::Texture> currentTexture,
                                                      glm::vec2 position, engine::Color color) const;

private:
    const PixelGroupInfo* GroupAt(int textureIndex, glm::vec2 position) const;

    // The settings of the texture being cut.
    DecyleShape m_DecyleShape = DecyleShape::square;
    float m_PixelGroupArea = 0.0f;
    float m_PixelSpreadArea = 0.0f;
    float m_PixelDensityOnSpreadingArea = 0.0f;
};
