/*
 * Paints with a soft round brush into the blue channel of a private texture. Init copies the
 * material and the colours and works out the brush's radii, so it has to succeed before Paint is
 * of use. Paint changes only the arrays in memory; Apply has to follow for the strokes to be seen.
 */
#include "modules/painting/tex_paint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "modules/painting/texels.h"

bool TexPaint::Init(engine::MeshRenderer& mrend, int matIndex) {
    const std::shared_ptr<engine::Texture> source = mrend.SharedMaterial(matIndex)->GetTexture(paintTexName);
    if (!source) {
        engine::log::Error("The material has no paint texture '{}'", paintTexName);
        return false;
    }
    if (source->Width() != source->Height()) engine::log::Error("Texture is not square");

    materialIndex = matIndex;
    // The renderer gets a copy, so that other users of the shared material keep their texture.
    material = std::make_shared<engine::Material>(*mrend.SharedMaterial(matIndex));
    material->name = "MatToPaint";
    mrend.SetMaterial(material, matIndex);

    side = source->Width();
    colors = ColorsOf(*source);
    // The side comes from the width alone, so this fits the colours to side times side entries: a
    // 4 by 2 texture grows from 8 to 16.
    colors.resize(std::size_t(side) * side, engine::colors::kClear);
    for (engine::Color& color : colors) color.b = 0.0f;
    paintedNess.assign(colors.size(), 0.0f);
    texture = std::make_shared<engine::Texture>(side, side);
    material->SetTexture(paintTexName, texture);
    Apply();

    // With the default settings and a side of 512, the outer radius is 102.4 texels and the inner
    // one 0.
    outerRadius = brushCoreRadius_PixPercentage * (1.0f + softeningExtentionRatio) * 0.01f * float(side);
    pixI = brushCoreRadius_PixPercentage * (1.0f - softeningExtentionRatio) * 0.01f * float(side);
    return true;
}

// The mask needs an entry for every texel that gains paint; a shorter one throws.
bool TexPaint::Paint(glm::vec2 texCoord, const std::vector<bool>& validPix, float& goodProgress,
                     float& badProgress) {
    goodProgress = badProgress = 0.0f;
    const float mostAdded = engine::time::Delta() * brushPressure;
    const glm::vec2 centre(engine::RoundToInt(texCoord.x * float(side)),
                           engine::RoundToInt(texCoord.y * float(side)));
    const glm::ivec2 low = glm::clamp(centre - outerRadius, 0.0f, float(side));
    // The upper bound is exclusive, hence the added 1. Centre 2 and radius 1.5 on a side of 8
    // cover 0 to 3.
    const glm::ivec2 high = glm::clamp(centre + outerRadius + 1.0f, 0.0f, float(side));

    for (int row = low.y; row < high.y; ++row) {
        for (int column = low.x; column < high.x; ++column) {
            const glm::vec2 away = glm::vec2(column, row) - centre;
            const int texel = column + row * side;
            // The brush's strength is a ceiling, so holding it still never paints beyond that.
            // With strength 0.5, 0.4 already painted and at most 0.16 a frame, 0.1 is added.
            const float added = std::min(StrengthAt(glm::dot(away, away)) - paintedNess[texel], mostAdded);
            if (added <= 0.0f) continue;

            (validPix.at(texel) ? goodProgress : badProgress) += added;
            paintedNess[texel] += added;
            colors[texel].b = paintedNess[texel];
        }
    }
    return goodProgress + badProgress > 0.0f;
}

void TexPaint::Apply() {
    if (texture) UploadColors(colors, *texture);
}

float TexPaint::StrengthAt(float squaredDistance) const {
    // When both radii are equal, one of these two tests always returns, and the division by their
    // difference is not reached.
    if (squaredDistance >= outerRadius * outerRadius) return 0.0f;
    if (squaredDistance < pixI * pixI) return 1.0f;
    return 1.0f - (std::sqrt(squaredDistance) - pixI) / (outerRadius - pixI);
}
