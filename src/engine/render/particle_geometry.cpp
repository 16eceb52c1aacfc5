/*
 * Turns the live particles into one mesh, rebuilt on each `Submit`, and adds it to the draw list
 * as a single item. A system without a mesh shows squares that face the viewer, by default with a
 * soft disc on them; one with a mesh shows a copy of it for each particle. Vertices stay in the
 * space in which the particles move, and the item's matrix takes them to the world.
 */
#include <algorithm>

#include "engine/core/static.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kDiscPixels = 64;
/// The share of a disc's radius that is fully opaque.
constexpr float kDiscCore = 0.45f;

std::shared_ptr<Texture> SoftDisc() {
    auto disc = std::make_shared<Texture>(kDiscPixels, kDiscPixels);
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            // Pixels 0 and 63 land on -1 and 1, so a corner has radius 1.41 and is wholly clear.
            const float radius = glm::length(glm::vec2(x, y) * (2.0f / (kDiscPixels - 1)) - 1.0f);
            disc->SetPixel(x, y, colors::kWhite.WithAlpha(1.0f - glm::smoothstep(kDiscCore, 1.0f, radius)));
        }
    }
    return disc;
}

Material DiscMaterial(Blend blend) {
    Material material;
    material.shader = Shader::Unlit;
    material.blend = blend;
    material.SetBaseMap(SoftDisc());
    return material;
}

/// One unit wide, facing back along z.
Mesh Square() {
    Mesh square;
    square.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& uv : square.uvs) square.positions.emplace_back(uv - 0.5f, 0.0f);
    square.indices = {0, 1, 2, 0, 2, 3};
    square.RecalculateNormals();
    return square;
}

struct Billboards {
    Mesh square = Square();
    Material blended = DiscMaterial(Blend::Alpha);
    Material additive = DiscMaterial(Blend::Additive);
};

Static<Billboards> billboards;

}  // namespace

// The system's own `blend` counts only for the built-in squares; a given material brings its own.
const Material& ParticleSystem::CurrentMaterial() const {
    if (material) return *material;
    if (mesh) return *Material::Plain();
    return blend == Blend::Additive ? billboards->additive : billboards->blended;
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;
    const View& view = list.GetView();
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f) : GetTransform().Matrix();
    // The item's matrix will turn a local system's vertices once more, so the object's rotation is
    // taken out here to leave the squares facing the viewer.
    const glm::quat facing =
        worldSpace ? view.rotation : glm::inverse(GetTransform().Rotation()) * view.rotation;

    // The list sorts whole items, so particles within this one must already run from far to near.
    // Nothing else depends on their order, so the list itself may be rearranged.
    if (CurrentMaterial().blend == Blend::Alpha) {
        const glm::vec3 ahead = facing * kForward;
        std::ranges::sort(particles, std::greater(),
                          [&](const Particle& particle) { return glm::dot(particle.position, ahead); });
    }

    if (!geometry) geometry = std::make_shared<Mesh>();
    geometry->Clear();
    for (const Particle& particle : particles) {
        // A particle with a lifetime of 0 stays until the next move, and the lower limit spares it
        // 0 / 0.
        const float life = particle.age / std::max(particle.lifetime, kTinyLength);
        const glm::quat rotation =
            mesh ? AngleAxis(particle.angle, particle.axis) : facing * AngleAxis(particle.angle, kForward);
        glm::mat4 placement = glm::mat3_cast(rotation) * (particle.size * sizeOverLife.At(life));
        placement[3] = glm::vec4(particle.position, 1.0f);
        geometry->Append(mesh ? *mesh : billboards->square, placement,
                         particle.color * colorOverLife.At(life));
    }
    // The fields left out keep their defaults, so particles cast no shadows.
    list.Add({geometry, &CurrentMaterial(), toWorld}, this);
}

}  // namespace engine
