/*
 * Turns a pressed pointer into paint on a mesh and keeps the score. Each frame casts a ray from
 * the pointer, checks the hit against the mask of paintable texels, and moves it into the paint
 * texture's coordinates. The paint added there is split into a share inside the wanted area and
 * one outside it, and both add up over time. None of this happens until `Init` has succeeded and
 * paint mode is on.
 */
#include "modules/painting/mesh_painter.h"

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "modules/camera/cam_keep.h"
#include "modules/input/action_pointer.h"
#include "modules/painting/pixel_extender.h"
#include "modules/painting/texels.h"
#include "modules/painting/visual_extender.h"

namespace {

namespace property = engine::property;

constexpr float kMaskThreshold = 0.5f;

float ShareOf(float paint, int texels) {
    // An area without texels counts as unpainted, which avoids a division by zero when the wanted
    // area is empty or fills the texture.
    return texels > 0 ? paint / float(texels) : 0.0f;
}

}  // namespace

void MeshPainter::Init() {
    // Cleared first, so that either early return below leaves the painter idle, even if an earlier
    // call had succeeded.
    ready = false;
    const std::shared_ptr<engine::Texture> dataTex =
        mrend->SharedMaterial(paintMatIndex)->GetTexture(maskTextureID);
    if (!dataTex) {
        engine::log::Error("The material has no mask texture '{}'", maskTextureID);
        return;
    }
    // This has to come before the reads below, which go through the material and the paint data
    // that `texPaint` holds.
    if (!texPaint.Init(*mrend, paintMatIndex)) return;

    const engine::Material& material = *paintMaterial();
    // The placement is copied, so later changes to these material properties take effect only with
    // another `Init`.
    offset = {material.GetFloat(property::kPaintAnchorX), material.GetFloat(property::kPaintAnchorY)};
    scaling = material.GetFloat(property::kPaintScaling, 1.0f);
    rotation = material.GetFloat(property::kPaintRotation);

    paintableAreaMask = PixelExtender::MapChannelActivity(ColorsOf(*dataTex), TexChannel::A, kMaskThreshold);
    validAreaMask =
        PixelExtender::MapChannelActivity(ColorsOf(*texPaint.paintData()), TexChannel::R, kMaskThreshold);
    countMax_in = PixelExtender::CountActivePixels(validAreaMask);
    // The two areas make up the whole texture: with an `N` of 100 and 2500 wanted texels, 7500
    // remain outside.
    countMax_out = texPaint.N() * texPaint.N() - countMax_in;

    ready = true;
    // A mode chosen before this point was only remembered, and reaches the material now.
    ActivatePaintMode(paintModeActive);
    onReadyToPaint.Raise();
}

void MeshPainter::ActivatePaintMode(bool enable) {
    paintModeActive = enable;
    if (ready) paintMaterial()->SetFloat(property::kPaintMode, enable ? 1.0f : 0.0f);
}

float MeshPainter::progress() const {
    return ShareOf(progT_in, countMax_in);
}

float MeshPainter::overcutRatio() const {
    return ShareOf(progT_out, countMax_out);
}

void MeshPainter::OnFrame() {
    std::optional<engine::RayHit> hit;
    if (ready && paintModeActive && *TouchPointToActionPointConverter::isPressed) {
        hit = HitUnderPointer();
        if (hit) {
            PaintAt(*hit);
        } else {
            engine::log::Info("miss");
        }
    }
    // Without a hit, listeners get an empty `RayHit`, so they must look at the flag first.
    onBrushActive.Raise(hit.has_value(), hit.value_or(engine::RayHit{}));
}

std::optional<engine::RayHit> MeshPainter::HitUnderPointer() const {
    const engine::Ref<engine::Camera> camera = TROV::CamKeep::main();
    if (!camera) return std::nullopt;
    return engine::physics::CastRay(camera->ScreenRay(*TouchPointToActionPointConverter::targetMousePos),
                                    RayCastExtender::kReach, rayLayerMask);
}

void MeshPainter::PaintAt(const engine::RayHit& hit) {
    // The mask is read at the mesh's own coordinates, while painting below needs them translated.
    if (!PixelExtender::IsPixelMaskIndexSolid(paintableAreaMask, hit.uv)) {
        onOutOfBoundHit.Raise();
        return;
    }
    float good = 0.0f;
    float bad = 0.0f;
    const glm::vec2 onPicture = TROV::VisualExtender::TranslateToSubUV(hit.uv, offset, scaling, rotation);
    // When `Paint` returns false, nothing is applied or counted, and no progress is reported.
    if (!texPaint.Paint(onPicture, validAreaMask, good, bad)) return;

    texPaint.Apply();
    progT_in += good;
    progT_out += bad;
    onProgressMade.Raise(progress());
    onTexPainted.Raise(ShareOf(good + bad, countMax_in + countMax_out), hit);
}
