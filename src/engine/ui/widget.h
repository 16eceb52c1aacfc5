#pragma once

#include <functional>
#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

/// The rectangle of an interface element, in canvas units around its transform's origin.
///
/// It keeps no position of its own: the anchored position is the transform's local position, measured from
/// the anchors. So either may be set, and the other agrees at once. When a rectangle changes shape, those
/// inside it keep their anchored positions; a new parent treats the transform like any other.
class Widget final : public Component {
public:
    /// The object's rectangle. If it has none it gets one of 100 by 100, anchored at its parent's centre.
    static Widget& Of(SceneObject& object);

    /// From the anchors to the pivot.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    /// The rectangle in its own space.
    Rect LocalRect() const;

    /// Anchors are fractions of the parent's rectangle from its lower left. Along an axis on which the two
    /// differ, the rectangle grows with its parent.
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchor(glm::vec2 anchor) { SetAnchors(anchor, anchor); }
    /// Covers the parent's rectangle from now on, but for a margin on each side.
    void Stretch(glm::vec2 margin = {});

    /// Where the transform's origin lies, as fractions of the rectangle.
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 newPivot);

    /// Where the line of sight through a screen point meets the rectangle's plane, in its own space.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    glm::vec2 LocalToScreen(glm::vec2 localPoint) const;
    glm::vec2 ScreenCentre() const { return LocalToScreen(LocalRect().Centre()); }
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

private:
    Rect ParentRect() const;
    glm::vec2 AnchorPoint() const;
    /// Makes a change under which this rectangle and those inside it keep their anchored positions.
    void Reshape(const std::function<void()>& change);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeBeyondAnchors{100.0f};
};

}  // namespace engine
