#pragma once

#include <glm/glm.hpp>

// Steps between the cells of a grid whose front is +y and whose right is +x. The caller minds the edges.
namespace BasicExtensions {

inline glm::ivec2 Add(glm::ivec2 cell, glm::ivec2 offset) {
    return cell + offset;
}
inline glm::ivec2 Add(glm::ivec2 cell, int x, int y) {
    return Add(cell, {x, y});
}
inline glm::ivec2 AddX(glm::ivec2 cell, int x) {
    return Add(cell, x, 0);
}
inline glm::ivec2 AddY(glm::ivec2 cell, int y) {
    return Add(cell, 0, y);
}

inline glm::ivec2 Front(glm::ivec2 cell, int value = 1) {
    return AddY(cell, value);
}
inline glm::ivec2 Back(glm::ivec2 cell, int value = 1) {
    return AddY(cell, -value);
}
inline glm::ivec2 Right(glm::ivec2 cell) {
    return AddX(cell, 1);
}
inline glm::ivec2 Left(glm::ivec2 cell) {
    return AddX(cell, -1);
}

}  // namespace BasicExtensions
