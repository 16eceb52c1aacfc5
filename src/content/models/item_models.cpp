/*
 * Turns small profiles into the coin, bullet and rocket: each is drawn upright along y, laid along
 * z, and cached by CachedMesh.
 */
#include "content/models/item_models.h"

#include "content/models/modelling.h"

namespace content {
namespace {

using namespace modelling;

Shape Coin() {
    const Color sunken = Color::Hex(0xF5A50F);
    // One face, from the rim inward; MirroredZ adds the other. The star is 0.14 thick, so it ends
    // level with the rim at 0.07 and stands 0.03 above the sunken middle.
    const Shape half =
        Lathe({{0.4f, 0}, {0.37f, 0.07f}, {0.31f, 0.07f, sunken}, {0.29f, 0.04f}, {0, 0.04f}}, kCoin, 12);
    return half.AlongZ().MirroredZ() + Extrude(StarOutline(5, 0.24f, 0.11f), 0.14f, Color::Hex(0xFFE680));
}

Shape Bullet() {
    return Lathe({{0, -0.45f}, {0.07f, 0.05f, kCoin}, {0.1f, 0.3f, kLamplight}, {0, 0.45f}}, kFlame, 6)
        .AlongZ();
}

Shape Rocket() {
    Shape rocket = Lathe({{0, -0.5f},
                          {0.1f, -0.5f},
                          {0.08f, -0.4f, kCream},
                          {0.14f, -0.25f},
                          {0.14f, 0.16f, kDanger},
                          {0.11f, 0.33f},
                          {0, 0.5f}},
                         kDarkMetal, 8)
                       .Smooth();
    // The fins' inner edges lie inside the body, so no gap shows. They are added after Smooth,
    // which thus applies to the body alone.
    rocket += Extrude({{0.1f, -0.12f}, {0.28f, -0.34f}, {0.28f, -0.5f}, {0.08f, -0.38f}}, 0.03f, kDanger)
                  .Turned(0, 45, 0)
                  .Around(4);
    return rocket.AlongZ().Scaled(0.9f);
}

}  // namespace

std::shared_ptr<engine::Mesh> CoinMesh() {
    return CachedMesh<Coin>();
}

std::shared_ptr<engine::Mesh> BulletMesh() {
    return CachedMesh<Bullet>();
}

std::shared_ptr<engine::Mesh> RocketMesh() {
    return CachedMesh<Rocket>();
}

}  // namespace content
