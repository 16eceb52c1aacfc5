#pragma once

#include "engine/scene/scene_object.h"

/// Makes `candidate` the instance and keeps its object across scenes. If there is an instance already, the
/// candidate's object is destroyed instead, and the result is false.
template <class T>
bool BecomeLastingInstance(engine::Ref<T>& instance, T& candidate) {
    if (instance) {
        engine::Destroy(candidate.Owner());
        return false;
    }
    instance = candidate;
    engine::KeepAcrossScenes(candidate.Owner());
    return true;
}
