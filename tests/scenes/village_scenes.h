#pragma once

#include <vector>

#include <glm/glm.hpp>

class AgentMover;
class CharacterExpressionController;
class PlayerControllerOnNavMesh;

namespace engine {
class SceneObject;
}

// Zombies at leisure on a village green.
namespace test {

/// Level ground that agents can walk on, with trees behind.
void AddGreen();
/// With a template for bubbles.
CharacterExpressionController& AddExpressions(const engine::SceneObject& camera);
/// A walker whose joystick has the radii 0.2 and 1, under a camera of its own that is 10 high.
PlayerControllerOnNavMesh& AddJoystickWalker(glm::vec3 position);
/// A walker that aims one unit further for every 100 pixels of drag.
AgentMover& AddDraggedWalker(glm::vec3 position);

/// They chat while the days go by.
void BuildCharacters();
/// One follows the joystick. The other comes in through a tunnel, and then follows the drag.
void BuildAgents();

}  // namespace test
