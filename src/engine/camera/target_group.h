#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Keeps its object at the weighted centre of several transforms, so that a virtual camera can follow or
/// look at them all. Destroyed members do not count; with none that does, the object stays where it is.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Transform> target;
        float weight = 1.0f;
    };

    std::vector<Member> members;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRigSystem;

    void MoveToCentre() const;
};

}  // namespace engine
