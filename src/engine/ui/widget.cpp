#include "engine/ui/widget.h"

#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using AnchoredPositions = std::vector<std::pair<Widget*, glm::vec2>>;

void RecordBranch(Widget& widget, AnchoredPositions& positions) {
    positions.emplace_back(&widget, widget.AnchoredPosition());
    const Transform& transform = widget.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (const auto child = transform.Child(i).Owner().Get<Widget>()) RecordBranch(*child, positions);
    }
}

Ref<Camera> ViewCameraOf(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    return canvas ? canvas->ViewCamera() : Ref<Camera>();
}

}  // namespace

Widget& Widget::Of(SceneObject& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

glm::vec2 Widget::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition()) - AnchorPoint();
}

void Widget::SetAnchoredPosition(glm::vec2 position) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition({AnchorPoint() + position, transform.LocalPosition().z});
}

glm::vec2 Widget::Size() const {
    if (anchorMin == anchorMax) return sizeBeyondAnchors;
    return ParentRect().Size() * (anchorMax - anchorMin) + sizeBeyondAnchors;
}

void Widget::SetSize(glm::vec2 size) {
    const glm::vec2 beyond = size - ParentRect().Size() * (anchorMax - anchorMin);
    if (beyond != sizeBeyondAnchors) Reshape([&] { sizeBeyondAnchors = beyond; });
}

Rect Widget::LocalRect() const {
    const glm::vec2 size = Size();
    return {-pivot * size, (1.0f - pivot) * size};
}

void Widget::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Reshape([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void Widget::Stretch(glm::vec2 margin) {
    Reshape([&] {
        anchorMin = glm::vec2(0.0f);
        anchorMax = glm::vec2(1.0f);
        sizeBeyondAnchors = -2.0f * margin;
    });
    SetAnchoredPosition(margin * (1.0f - 2.0f * pivot));
}

void Widget::SetPivot(glm::vec2 newPivot) {
    Reshape([&] { pivot = newPivot; });
}

std::optional<glm::vec2> Widget::ScreenToLocal(glm::vec2 screenPoint) const {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = transform.WorldScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;

    const Ref<Camera> camera = ViewCameraOf(Owner());
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{glm::vec3(screenPoint, 0.0f)};
    const std::optional<float> distance = Plane{transform.Position(), transform.Forward()}.Raycast(ray);
    if (!distance || (camera && *distance < 0.0f)) return std::nullopt;
    return glm::vec2(transform.PointToLocal(ray.PointAt(*distance)));
}

glm::vec2 Widget::LocalToScreen(glm::vec2 localPoint) const {
    const glm::vec3 world = GetTransform().PointToWorld({localPoint, 0.0f});
    const Ref<Camera> camera = ViewCameraOf(Owner());
    return camera ? camera->WorldToScreen(world) : world;
}

bool Widget::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const std::optional<glm::vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

Rect Widget::ParentRect() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<Widget> around = parent ? parent->Owner().Get<Widget>() : Ref<Widget>();
    return around ? around->LocalRect() : Rect{};
}

glm::vec2 Widget::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void Widget::Reshape(const std::function<void()>& change) {
    AnchoredPositions positions;
    RecordBranch(*this, positions);
    change();
    for (const auto& [widget, position] : positions) widget->SetAnchoredPosition(position);
}

}  // namespace engine
