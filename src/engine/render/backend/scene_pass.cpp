/*
 * Draws one view from a finished draw list: it uploads the view's uniforms, renders the shadow map
 * if the view has shadows, then draws opaque items, sky and blended items into the target. An
 * item's needs form a bit mask that selects a surface shader variant, built on first use and kept.
 * Shadow casters and surfaces share one mesh function, which sets matrix, culling and winding and
 * counts work towards the next flush. The active texture unit is shared state: code that switches
 * it puts the base map's unit back, because the base map is bound without selecting a unit.
 */
#include "engine/render/backend/scene_pass.h"

#include <array>
#include <limits>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/backend/gpu_assets.h"
#include "engine/render/backend/view_block.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// On the software renderer's calling thread a draw costs about what 50 triangles do.
constexpr std::size_t kWorkOfADraw = 50;
// The work in each piece handed to the rasteriser, in triangles: a frame of the race holds some 50,000.
constexpr std::size_t kWorkHandedOver = 8000;

/// What a variant of the surface shader does. A pixel pays only for what its item needs.
enum Feature : unsigned {
    // Values are bit positions, not masks: an item that is lit, textured and fogged has bits 0, 1
    // and 3, so its features are 1 + 2 + 8 = 11.
    kLit,
    kTextured,
    kShadowed,
    kFogged,
    kBlended,
    kWater,
    kPainted,
    kOutlined,
    kMasked,
    kFeatureCount
};
// Indexed by Feature, so both lists must keep the same order.
constexpr const char* kFeatureNames[] = {"LIT",   "TEXTURED", "SHADOWED", "FOGGED", "BLENDED",
                                         "WATER", "PAINTED",  "OUTLINED", "MASKED"};

constexpr Color kWreckedTint{0.38f, 0.33f, 0.33f};
constexpr Color kHitFlash{0.85f, 0.7f, 0.6f};
constexpr float kHitFlashSeconds = 0.22f;
constexpr float kPaintHintOpacity = 0.25f;

/// Pushes casters away from the sun, by their slope and by steps of depth, so that none shadows itself.
constexpr float kShadowSlopeBias = 1.5f;
constexpr float kShadowDepthBias = 8.0f;

// Whether the item is textured comes from the caller, since DrawSurface may have put a plain white
// texture in place of a missing base map. Only lit items can be shadowed, which avoids needless
// variants.
unsigned FeaturesOf(const DrawItem& item, bool textured) {
    const Material& material = *item.material;
    const bool lit = material.shader != Shader::Unlit;
    return lit << kLit | textured << kTextured | (lit && item.shadowed) << kShadowed |
           item.fogged << kFogged | (material.blend != Blend::Opaque) << kBlended |
           (material.shader == Shader::Water) << kWater | (material.shader == Shader::Paint) << kPainted |
           (material.shader == Shader::Outlined) << kOutlined | (item.mask != nullptr) << kMasked;
}

struct Shading {
    Color tint;
    Color emission;
    float scroll = 0.0f;
};

Shading ShadingOf(const Material& material, float time) {
    Shading shading{material.BaseColor(), material.GetColor(property::kEmissionColor)};
    if (material.shader == Shader::Scrolling) shading.scroll = material.ScrollAt(time);
    if (material.shader == Shader::Damage) {
        const float health = material.GetFloat(property::kHealthRatio, 1.0f);
        // Without a recorded hit the default makes the time since it infinite, far beyond the
        // flash.
        const float sinceHit =
            time - material.GetFloat(property::kLastDamageTime, -std::numeric_limits<float>::infinity());
        shading.tint = shading.tint * Lerp(kWreckedTint, colors::kWhite, health);
        // The flash is strongest at the moment of the hit and fades linearly: after 0.11 of its
        // 0.22 seconds, half is left.
        shading.emission = shading.emission + kHitFlash * InverseLerp(kHitFlashSeconds, 0.0f, sinceHit);
    }
    return shading;
}

/// The corners, in clip space, of the part of a picture of this size that lies above the horizon of the view
/// block's sky: there the sky's colour changes, and beneath it the sky has the horizon's colour.
std::vector<glm::vec2> SkyAboveHorizon(glm::vec4 skyRamp, glm::ivec2 targetSize) {
    const glm::vec2 size(targetSize);
    // Listed in order around the picture, so that neighbours share an edge and the result can be
    // drawn as a fan.
    const std::array<glm::vec2, 4> picture{glm::vec2(0.0f), {size.x, 0.0f}, size, {0.0f, size.y}};
    const auto height = [&](glm::vec2 pixel) { return glm::dot(glm::vec2(skyRamp), pixel) + skyRamp.z; };

    std::vector<glm::vec2> corners;
    // Clips the rectangle at the horizon. A corner above it is kept, and an edge that crosses it
    // adds the crossing: between heights 3 and -1 that lies 3 / (3 + 1), three quarters of the way
    // along. The divisor cannot be zero, as the two ends differ in sign. One corner above gives
    // three points, two give four, three give five, and none gives an empty list.
    for (std::size_t index = 0; index < picture.size(); ++index) {
        const glm::vec2& from = picture[index];
        const glm::vec2& to = picture[(index + 1) % picture.size()];
        if (height(from) > 0.0f) corners.push_back(from);
        if ((height(from) > 0.0f) != (height(to) > 0.0f))
            corners.push_back(glm::mix(from, to, height(from) / (height(from) - height(to))));
    }
    // From pixels to clip space: x = 480 in a picture 640 wide becomes 0.75 * 2 - 1 = 0.5.
    for (glm::vec2& corner : corners) corner = corner / size * 2.0f - 1.0f;
    return corners;
}

}  // namespace

ScenePass::ShadowMap::ShadowMap(const gl::ShaderLibrary& shaders) : program(shaders, "shadow") {
    // The map gets a unit of its own and stays bound there, so surfaces can sample it without
    // binding it per item.
    glActiveTexture(GL_TEXTURE0 + gl::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    gl::SetSampling(Texture::Filter::Linear, Texture::Wrap::Clamp);
    // Lookups return the outcome of a depth comparison rather than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + gl::kBaseMapUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ScenePass::Draw(const DrawList& list, const gl::Target& target, Background background) {
    const View& view = list.GetView();
    const ViewBlock block(view, target.Size());
    gl::Fill(GL_UNIFORM_BUFFER, viewBlock, std::vector{block}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::kViewBlock, viewBlock);

    glEnable(GL_DEPTH_TEST);
    // Must precede the clears: glClear leaves depth untouched while depth writes are off, and the
    // end of the previous Draw leaves them off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Done before the target is bound, because it binds a framebuffer and sets a viewport of its
    // own.
    if (view.shadows) DrawShadows(list);

    target.BindScene();
    // Below the horizon the sky has the horizon's colour, which a clear gives for much less than shading it.
    if (background == Background::Sky) glClearColor(block.horizon.r, block.horizon.g, block.horizon.b, 1.0f);
    // Depth is cleared even when the picture is kept, so an overlay camera's scene is not hidden
    // by the one beneath it.
    glClear(GL_DEPTH_BUFFER_BIT | (background != Background::Keep ? GL_COLOR_BUFFER_BIT : 0));
    // The clear colour is global state. Other clears, such as that of a transparent background,
    // count on it being zero.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    for (const DrawItem& item : list.Opaque()) DrawSurface(item, view);

    // From here depth is tested but not written: opaque surfaces hide blended ones, while blended
    // ones do not cut each other off and rely on the order of the list.
    glDepthMask(GL_FALSE);
    if (background == Background::Sky) DrawSky(block.skyRamp, target.Size());

    glEnable(GL_BLEND);
    for (const DrawItem& item : list.Blended()) {
        gl::SetEnabled(GL_DEPTH_TEST, !item.material->drawnOnTop);
        DrawSurface(item, view);
    }
}

void ScenePass::DrawShadows(const DrawList& list) {
    if (!shadowMap) shadowMap.emplace(shaders);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap->framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);

    glEnable(GL_POLYGON_OFFSET_FILL);
    // Applies to the casters alone and is switched off below, or the visible surfaces would be
    // pushed back too.
    glPolygonOffset(kShadowSlopeBias, kShadowDepthBias);
    shadowMap->program.Use();
    for (const DrawItem& item : list.ShadowCasters()) DrawMesh(item, shadowMap->program);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::DrawSky(glm::vec4 skyRamp, glm::ivec2 targetSize) {
    const std::vector<glm::vec2> corners = SkyAboveHorizon(skyRamp, targetSize);
    // Nothing lies above the horizon, so the clear has already painted the whole sky and the
    // program need not be compiled.
    if (corners.size() < 3) return;
    if (!skyProgram) skyProgram.emplace(shaders, "sky");
    skyProgram->Use();
    glUniform2fv(skyProgram->Uniform("corners"), GLsizei(corners.size()), glm::value_ptr(corners[0]));
    // The winding rule is whatever the last mesh left, so culling could drop the fan. DrawMesh
    // sets culling afresh for each item.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_FAN, 0, GLsizei(corners.size()));
}

void ScenePass::DrawSurface(const DrawItem& item, const View& view) {
    const Material& material = *item.material;
    const bool coated = material.shader == Shader::Paint || material.shader == Shader::Outlined;
    std::shared_ptr<const Texture> baseMap = material.BaseMap();
    // A coated material thus always gets a textured variant. This has to be settled before the
    // features are worked out.
    if (coated && !baseMap) baseMap = white;
    if (baseMap) assets.Bind(baseMap);

    const ItemProgram& program = SurfaceProgram(FeaturesOf(item, baseMap != nullptr));
    const auto [tint, emission, scroll] = ShadingOf(material, view.time);
    program.Use();
    glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, glm::value_ptr(NormalMatrix(item.matrix)));
    glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform4f(program.emissionAndGloss, emission.r, emission.g, emission.b, material.gloss);
    glUniform4f(program.uvTransform, material.tiling.x, material.tiling.y, 0.0f, scroll);
    // This pass never changes the blend function, which adds the shader's colour to what is behind
    // times one minus alpha. Additive items are told apart by this uniform alone.
    glUniform1f(program.coverage, material.blend == Blend::Additive ? 0.0f : 1.0f);
    if (material.shader == Shader::Paint) BindPaint(material, program);
    if (material.shader == Shader::Outlined) BindOutlines(material);
    if (item.mask) BindMask(item, program);
    DrawMesh(item, program);
}

void ScenePass::BindPaint(const Material& material, const ItemProgram& program) {
    const std::shared_ptr<Texture> map = material.GetTexture(property::kPaintMap);
    const std::shared_ptr<Texture> mask = material.GetTexture(property::kPaintMask);
    // Something is bound even when a texture is missing, or the unit would still hold that of an
    // earlier item.
    BindCoat(0, map ? map : clear);
    BindCoat(1, mask ? mask : white);

    const Color color = material.GetColor(property::kPaintColor);
    // Rotation is stored in turns: 0.25 is a quarter turn. With a scaling of 2 the placement then
    // ends in (0, 2), the cosine and sine times the scale.
    const float angle = material.GetFloat(property::kPaintRotation) * 2.0f * kPi;
    const float scaling = material.GetFloat(property::kPaintScaling, 1.0f);
    glUniform4f(program.paintColorAndHint, color.r, color.g, color.b,
                material.GetFloat(property::kPaintMode) * kPaintHintOpacity);
    glUniform4f(program.paintPlacement, material.GetFloat(property::kPaintAnchorX),
                material.GetFloat(property::kPaintAnchorY), scaling * std::cos(angle),
                scaling * std::sin(angle));
}

void ScenePass::BindOutlines(const Material& material) {
    for (int coat = 0; coat < std::ssize(property::kOutlines); ++coat) {
        const std::shared_ptr<Texture> outline = material.GetTexture(property::kOutlines[coat]);
        BindCoat(coat, outline ? outline : clear);
    }
}

void ScenePass::BindMask(const DrawItem& item, const ItemProgram& program) {
    BindCoat(0, item.mask);
    glUniformMatrix3x2fv(program.maskToBaseMap, 1, GL_FALSE, glm::value_ptr(item.maskToBaseMap));
}

void ScenePass::BindCoat(int coat, const std::shared_ptr<const Texture>& texture) {
    glActiveTexture(GL_TEXTURE0 + gl::kFirstCoatUnit + coat);
    assets.Bind(texture);
    glActiveTexture(GL_TEXTURE0 + gl::kBaseMapUnit);
}

// The program must already be in use, as uniforms go to the current one.
void ScenePass::DrawMesh(const DrawItem& item, const ItemProgram& program) {
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, glm::value_ptr(item.matrix));
    gl::SetEnabled(GL_CULL_FACE, !item.material->doubleSided);
    // A mirroring matrix reverses the winding of triangles on screen, so the front face is
    // reversed with it.
    glFrontFace(IsReflection(item.matrix) ? GL_CCW : GL_CW);
    HandOver(assets.Draw(item.mesh, item.section));
}

// Sixteen draws of 450 triangles count 500 each and reach 8000, so the sixteenth flushes. The
// count carries over between passes and targets.
void ScenePass::HandOver(std::size_t triangles) {
    unhandedWork += triangles + kWorkOfADraw;
    if (unhandedWork < kWorkHandedOver) return;
    // A software renderer bins the draws of a frame on this thread, and its workers rasterise only what is
    // flushed. Flushing in pieces lets them rasterise one piece while this thread bins the next.
    glFlush();
    unhandedWork = 0;
}

const ScenePass::ItemProgram& ScenePass::SurfaceProgram(unsigned features) {
    if (const auto found = surfacePrograms.find(features); found != surfacePrograms.end())
        return found->second;

    std::string defines;
    for (unsigned feature = 0; feature < kFeatureCount; ++feature) {
        if (features >> feature & 1) defines += fmt::format("#define {}\n", kFeatureNames[feature]);
    }
    // Map nodes do not move, so references handed out earlier stay valid when a variant is added.
    return surfacePrograms.try_emplace(features, shaders, "surface", defines).first->second;
}

}  // namespace engine
