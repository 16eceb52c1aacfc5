#pragma once

#include <memory>

namespace engine {
class Mesh;
}

// Small things that fly about. Each is centred on its origin and made once.
namespace content {

/// 0.8 across, on its edge, its faces toward +z and -z.
std::shared_ptr<engine::Mesh> CoinMesh();
/// A tracer 0.9 long that flies along +z, for an unlit material.
std::shared_ptr<engine::Mesh> BulletMesh();
/// 0.9 long, flying along +z.
std::shared_ptr<engine::Mesh> RocketMesh();

}  // namespace content
