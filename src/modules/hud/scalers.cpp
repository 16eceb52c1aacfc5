/*
 * Sets the scale of objects, either swinging it by the game clock or dividing it once by the scale
 * of the canvas above.
 */
#include "modules/hud/scalers.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

void Blink::OnFrame() {
    const float range = endScale - startScale;
    // `PingPong` gets the size of the range, and the sign is put back below: from 3 to 1, a swing
    // of 0.5 gives 2.5.
    const float swing = range == 0.0f ? 0.0f : engine::PingPong(engine::time::Now() * speed, std::abs(range));
    GetTransform().SetLocalScale(startScale + engine::Sign(range) * swing);
}

void CanvasChildUnscaler::OnFirstFrame() {
    if (const auto scaler = Owner().GetInParents<engine::CanvasScaler>()) {
        GetTransform().SetLocalScale(GetTransform().LocalScale() / scaler->GetTransform().LocalScale().x);
    }
}
