#pragma once

#include <memory>
#include <vector>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/system.h"
#include "engine/navigation/backend/nav_mesh.h"
#include "engine/navigation/nav_agent.h"

namespace engine {

/// The navigation mesh of the enabled surfaces and the enabled agents that walk on it. The agents hold their
/// own state, so Detour's mesh and crowd can be dropped at any time and are made again when next needed.
class NavCrowd final : public System {
public:
    void Add(const NavSurface& surface);
    void Remove(const NavSurface& surface);
    void DropMesh();
    NavMesh& GetMesh();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    /// Finds the agent's place on the mesh, unless it stands where it was left. Tells whether it has one.
    bool Place(NavAgent& agent);

    void Run(Phase phase) override;
    NavigationTimes Times() const { return times; }

private:
    dtCrowd& GetCrowd();
    void DropCrowd();
    void Lift(NavAgent& agent);

    void Steer(NavAgent& agent);
    void SendRoute(NavAgent& agent);
    void Follow(NavAgent& agent, float seconds);

    std::vector<const NavSurface*> surfaces;
    std::vector<NavAgent*> agents;
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<dtCrowd> crowd;
    NavigationTimes times;
};

}  // namespace engine
