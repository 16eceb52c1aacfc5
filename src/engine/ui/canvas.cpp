#include "engine/ui/canvas.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface_system.h"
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
    if (IsFinite(localScale) && transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
}

}  // namespace

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> root;
    for (Ref<Transform> at = object.GetTransform(); at; at = at->Parent()) {
        if (const auto canvas = at->Owner().Get<Canvas>()) root = canvas;
    }
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(Owner());
    const Ref<CanvasScaler> scaler = root.Owner().Get<CanvasScaler>();
    if (!scaler || root.mode == CanvasMode::World) return 1.0f;
    return ScreenSize().y / scaler->referenceResolution.y;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = *RootOf(Owner());
    if (root.mode == CanvasMode::Overlay) return {};
    return root.mode == CanvasMode::World && !root.camera ? Camera::Main() : root.camera;
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || RootOf(Owner()).Get() != this) return;
    const glm::vec2 size = ScreenSize() / ScaleFactor();
    Widget::Of(Owner()).SetSize(size);

    if (const Ref<Camera> view = ViewCamera()) {
        const Transform& eye = view->GetTransform();
        Place(GetTransform(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
              2.0f * view->HalfExtentAt(planeDistance).y / size.y);
    } else {
        Place(GetTransform(), {ScreenSize() * 0.5f, 0.0f}, {}, ScaleFactor());
    }
}

void Canvas::OnCreate() {
    Use<InterfaceSystem>().Add(*this);
    FitToScreen();
}

}  // namespace engine
