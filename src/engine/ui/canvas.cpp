/*
 * Fits canvases to the screen or to a camera's view. The outermost canvas decides: the public
 * queries go to the root, whose own mode, camera and scaler give the answer, and FitToScreen does
 * nothing for nested or world canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/internal/interface_system.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// Leaves a transform alone that is already in place, so that the matrices below it stay valid.
void Place(Transform& transform, glm::vec3 position, glm::quat rotation, float scale) {
    if (transform.Position() != position || transform.Rotation() != rotation) {
        transform.SetPose(position, rotation);
    }
    const Ref<Transform> parent = transform.Parent();
    const glm::vec3 localScale = scale / (parent ? parent->WorldScale() : glm::vec3(1.0f));
    // A parent scale of zero makes the quotient infinite or undefined; the old scale then stays.
    if (IsFinite(localScale) && transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
}

}  // namespace

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> root;
    for (Ref<Transform> at = object.GetTransform(); at; at = at->Parent()) {
        // The walk goes on after a match, so the outermost canvas wins.
        if (const auto canvas = at->Owner().Get<Canvas>()) root = canvas;
    }
    return root;
}

float Canvas::ScaleFactor() const {
    return RootOf(Owner())->OwnScaleFactor();
}

float Canvas::OwnScaleFactor() const {
    const Ref<CanvasScaler> scaler = Owner().Get<CanvasScaler>();
    if (!scaler || mode == CanvasMode::World) return 1.0f;
    // Only the height counts: a screen 2160 high with a reference of 1920 gives 1.125.
    return ScreenSize().y / scaler->referenceResolution.y;
}

Ref<Camera> Canvas::ViewCamera() const {
    return RootOf(Owner())->OwnViewCamera();
}

Ref<Camera> Canvas::OwnViewCamera() const {
    if (mode == CanvasMode::Overlay) return {};
    // A camera canvas without a camera gives none here, and so is placed as an overlay.
    return mode == CanvasMode::World && !camera ? Camera::Main() : camera;
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || RootOf(Owner()).Get() != this) return;
    const float scale = OwnScaleFactor();
    const glm::vec2 size = ScreenSize() / scale;
    Widget::Of(Owner()).SetSize(size);

    if (const Ref<Camera> view = OwnViewCamera()) {
        const Transform& eye = view->GetTransform();
        // The scale makes the canvas as high as the view at that distance: a half extent of 50 and
        // 1920 units give 100 / 1920.
        Place(GetTransform(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
              2.0f * view->HalfExtentAt(planeDistance).y / size.y);
    } else {
        Place(GetTransform(), {ScreenSize() * 0.5f, 0.0f}, {}, scale);
    }
}

void Canvas::OnCreate() {
    Use<InterfaceSystem>().Add(*this);
    FitToScreen();
}

}  // namespace engine
