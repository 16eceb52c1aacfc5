#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 1.0f;  ///< Of game time.
};

/// Makes the camera on its object show the enabled virtual camera of highest priority. It cuts to the first
/// and blends to each later one; while there is none it leaves the camera alone.
class CameraDirector : public Component {
public:
    CameraBlend defaultBlend;  ///< Read when a blend begins.

    /// The camera being shown or blended to, as of the last frame.
    Ref<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return takes.size() > 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRigSystem;

    /// A camera's spell of being live, which fades in over those before it.
    struct Take {
        Ref<VirtualCamera> camera;
        CameraBlend blend;
        float elapsed = 0.0f;
        CameraShot shot;  ///< Kept in case the camera is destroyed during a blend.

        float Weight() const;
    };

    void Direct(Ref<VirtualCamera> live);
    void Show(const CameraShot& shot) const;

    std::vector<Take> takes;  ///< The oldest first.
};

}  // namespace engine
