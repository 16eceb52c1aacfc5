#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "modules/painting/tex_paint.h"

/// Paints a mesh under the action pointer, and measures how much of the wanted area is covered. That area is
/// where the paint texture is red.
class MeshPainter : public engine::Component {
public:
    engine::LayerMask rayLayerMask;
    int paintMatIndex = 0;
    engine::Ref<engine::MeshRenderer> mrend;
    TexPaint texPaint;
    /// The material's texture that is opaque where the brush may be put down.
    std::string maskTextureID{engine::property::kPaintMask};

    engine::Event<> onOutOfBoundHit;
    engine::Event<> onReadyToPaint;
    engine::Event<float> onProgressMade;
    /// With the paint added in this frame, as a fraction of the whole texture.
    engine::Event<float, const engine::RayHit&> onTexPainted;
    /// Every frame, with whether the pressed pointer is over something.
    engine::Event<bool, const engine::RayHit&> onBrushActive;

    /// Without a mask or a paint texture it logs an error, and the painter stays idle. A second call wipes
    /// the paint, but not the progress.
    void Init();
    void ActivatePaintMode(bool enable);

    const std::shared_ptr<engine::Material>& paintMaterial() const { return texPaint.mat(); }
    /// The mean paintedness of the wanted area.
    float progress() const;
    /// The mean paintedness of all the rest.
    float overcutRatio() const;

protected:
    void OnFrame() override;

private:
    std::optional<engine::RayHit> HitUnderPointer() const;
    void PaintAt(const engine::RayHit& hit);

    bool ready = false;
    bool paintModeActive = false;
    std::vector<bool> paintableAreaMask;
    std::vector<bool> validAreaMask;

    glm::vec2 offset;
    float scaling = 1.0f;
    float rotation = 0.0f;

    int countMax_in = 0;
    int countMax_out = 0;
    float progT_in = 0.0f;
    float progT_out = 0.0f;
};
