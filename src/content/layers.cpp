/*
 * Settles a layer's pairing with each layer, its own included, so a mask without `layer` keeps its
 * objects from meeting one another.
 */
#include "content/layers.h"

#include "engine/physics/physics.h"

namespace content {

void LetTouchOnly(int layer, engine::LayerMask touched) {
    for (int other = 0; other < engine::kLayerCount; ++other) {
        engine::physics::SetLayersCollide(layer, other, touched.Contains(other));
    }
}

}  // namespace content
