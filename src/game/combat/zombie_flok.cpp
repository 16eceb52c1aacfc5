/*
 * Switches groups of zombies on and off by how far the vehicle has come along the track. The
 * groups are collected at creation and their track distances measured once, on the first frame;
 * both lists share an index.
 */
#include "game/combat/zombie_flok.h"

#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"
#include "game/race/car_forward_point_controller.h"

void ZombieFlokBehaviour::SetActivateState(bool value) {
    if (value && !_hasEnabledOnce) {
        _hasEnabledOnce = true;
        Owner().SetActive(true);
    } else if (!value && _hasEnabledOnce) {
        Owner().SetActive(false);
    }
}

void ZombieFlokController::OnCreate() {
    // Groups start inactive, so a search of active objects alone would miss them.
    _zombieFloksBehaviour = Owner().GetAllInChildren<ZombieFlokBehaviour>(engine::Inactive::Include);
}

void ZombieFlokController::OnFirstFrame() {
    _carForwardPointController = CarForwardPointController::Instance;
    const engine::ScenePath& path = *_carForwardPointController->PathReference();
    for (const auto& group : _zombieFloksBehaviour) {
        _zombieFlokDistance.push_back(path.ClosestDistance(group->GetTransform().Position()));
    }
}

void ZombieFlokController::OnFrame() {
    for (std::size_t i = 0; i < _zombieFlokDistance.size(); ++i) {
        ZombieFlokBehaviour& group = *_zombieFloksBehaviour[i];
        // Negative while the group is still ahead. With the defaults, a group at 300 goes on at
        // 200 and off at 340.
        const float past = _carForwardPointController->CarDistanceTraveled() - _zombieFlokDistance[i];
        if (group.Owner().IsActiveSelf()) {
            if (past >= _distanceForDisabling) group.SetActivateState(false);
        } else if (past >= -_distanceForEnabling) {
            group.SetActivateState(true);
        }
    }
}
