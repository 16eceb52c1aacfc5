/*
 * Keeps a stack of takes, one for each time a virtual camera became live, and shows their blend.
 * `Direct` adds a take when the live camera changes, ages them all, drops those that are fully
 * covered and folds the rest from oldest to newest into one shot.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/camera.h"
#include "engine/camera/internal/camera_rig_system.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

/// Blends each Euler angle by itself, which keeps a level horizon level.
glm::quat BlendUpright(glm::quat from, glm::quat to, float t) {
    glm::vec3 angles = ToEuler(from);
    const glm::vec3 goal = ToEuler(to);
    for (int i = 0; i < 3; ++i) angles[i] += DeltaAngle(angles[i], goal[i]) * t;
    return FromEuler(angles);
}

glm::quat TowardSubject(const CameraShot& shot) {
    return LookRotation(*shot.subject - shot.position);
}

/// How far noise and hooks have turned a shot away from its subject.
glm::quat AimError(const CameraShot& shot) {
    // This is the turn left over after facing the subject, so multiplying it onto the right of
    // `TowardSubject` gives the shot's rotation back.
    return glm::inverse(TowardSubject(shot)) * shot.rotation;
}

/// Gives a shot without a subject one straight ahead, as far away as that of the other shot.
void BorrowSubject(CameraShot& shot, const CameraShot& other) {
    if (shot.subject || !other.subject) return;
    shot.subject = shot.position + shot.rotation * kForward * glm::distance(shot.position, *other.subject);
}

CameraShot Blend(CameraShot from, CameraShot to, float t) {
    BorrowSubject(from, to);
    BorrowSubject(to, from);
    CameraShot shot{.position = Lerp(from.position, to.position, t),
                    .fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t)};
    // After the borrowing either both shots have a subject or neither has, so testing one is
    // enough. Aiming anew at the blended subject keeps it framed while the position moves.
    if (from.subject) {
        shot.subject = Lerp(*from.subject, *to.subject, t);
        shot.rotation = TowardSubject(shot) * Slerp(AimError(from), AimError(to), t);
    } else {
        shot.rotation = BlendUpright(from.rotation, to.rotation, t);
    }
    return shot;
}

}  // namespace

float CameraDirector::Take::Weight() const {
    // Tested before the division, so a blend of zero seconds counts as finished.
    if (elapsed >= blend.seconds) return 1.0f;
    const float t = elapsed / blend.seconds;
    switch (blend.style) {
        case BlendStyle::Cut: return 1.0f;
        case BlendStyle::EaseInOut: return ApplyEase(Ease::InOutSine, t);
        case BlendStyle::EaseIn: return ApplyEase(Ease::InQuad, t);
        case BlendStyle::EaseOut: return ApplyEase(Ease::OutQuad, t);
        case BlendStyle::Linear: break;
    }
    return t;
}

Ref<VirtualCamera> CameraDirector::LiveCamera() const {
    return takes.empty() ? Ref<VirtualCamera>() : takes.back().camera;
}

void CameraDirector::OnEnable() {
    Use<CameraRigSystem>().directors.push_back(this);
}

void CameraDirector::OnDisable() {
    std::erase(Use<CameraRigSystem>().directors, Ref(this));
    // With no takes left, enabling it again cuts to the live camera.
    takes.clear();
}

void CameraDirector::Direct(Ref<VirtualCamera> live) {
    if (!live) return takes.clear();
    // Going back to an earlier camera in the middle of a blend adds another take of it, which
    // fades in over the unfinished blend.
    if (live != LiveCamera()) takes.push_back({live, defaultBlend});

    for (Take& take : takes) {
        take.elapsed += time::Delta();
        if (take.camera) take.shot = take.camera->Shot();
    }
    // The first take is left out, as it has nothing beneath it; so at least one always remains for
    // `front` below.
    const auto hidesEarlier = [](const Take& take) { return take.Weight() >= 1.0f; };
    while (std::any_of(takes.begin() + 1, takes.end(), hidesEarlier)) takes.erase(takes.begin());

    // The oldest take counts in full whatever its weight, which makes the first camera a cut. With
    // later weights of 0.5 and 0.25, the three takes contribute 0.375, 0.375 and 0.25 to the
    // position.
    CameraShot shot = takes.front().shot;
    for (std::size_t i = 1; i < takes.size(); ++i) shot = Blend(shot, takes[i].shot, takes[i].Weight());
    Show(shot);
}

void CameraDirector::Show(const CameraShot& shot) const {
    GetTransform().SetPose(shot.position, shot.rotation);
    if (const auto camera = Owner().Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace engine
