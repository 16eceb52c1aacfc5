#pragma once

#include <glm/glm.hpp>

class DecyleUsingSpriteMaskController;

namespace test {

/// A board of 4 by 4 in the plane z = 0, whose splats reveal a picture. Splatting is enabled.
DecyleUsingSpriteMaskController& AddSplatBoard(glm::vec2 centre);

/// Above, a sheet that is painted at random and under the finger; below, a board that is splatted.
void BuildDecals();

}  // namespace test
