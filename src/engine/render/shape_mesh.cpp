#include <array>
#include <map>

#include "engine/render/mesh.h"
#include "engine/render/shape.h"

namespace engine {
namespace {

/// The cosine of the sharpest fold that a smooth surface rounds off; a little more than a hexagon's.
constexpr float kCreaseCosine = 0.48f;

using Place = std::array<int, 3>;

Place PlaceOf(glm::vec3 position) {
    constexpr float kPlacesPerUnit = 2003.0f;  // A prime, so that round numbers fall inside a place.
    const glm::ivec3 place(glm::round(position * kPlacesPerUnit));
    return {place.x, place.y, place.z};
}

/// Turns faces into triangles, with one vertex for all the corners that are alike.
class MeshWriter {
public:
    MeshWriter(const Shape& shape, Mesh& mesh) : mesh(mesh) {
        for (const Shape::Face& face : shape.faces) {
            if (!face.smooth) continue;
            for (const Shape::Corner& corner : face.corners) {
                junctions[PlaceOf(corner.position)].smoothNormals.push_back(face.Normal());
            }
        }
    }

    void Write(const Shape::Face& face) {
        const glm::vec3 normal = face.Normal();
        std::vector<std::uint32_t> fan;
        for (const Shape::Corner& corner : face.corners) {
            Junction& junction = junctions[PlaceOf(corner.position)];
            fan.push_back(VertexFor(corner, face.smooth ? junction.Rounded(normal) : normal, junction));
        }
        for (std::size_t i = 2; i < fan.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {fan[0], fan[i - 1], fan[i]});
    }

    std::vector<glm::vec2> TakeUvs() { return std::move(uvs); }

private:
    /// What meets at one place.
    struct Junction {
        std::vector<glm::vec3> smoothNormals;
        std::vector<std::uint32_t> vertices;

        glm::vec3 Rounded(glm::vec3 normal) const {
            glm::vec3 sum;
            for (const glm::vec3& other : smoothNormals) {
                if (glm::dot(normal, other) > kCreaseCosine) sum += other;
            }
            return Normalized(sum);
        }
    };

    std::uint32_t VertexFor(const Shape::Corner& corner, glm::vec3 normal, Junction& junction) {
        const Color32 color = Color32::From(corner.color);
        for (const std::uint32_t i : junction.vertices) {
            if (mesh.colors[i] == color && uvs[i] == corner.uv &&
                glm::distance(mesh.normals[i], normal) < 1e-3f) {
                return i;
            }
        }
        junction.vertices.push_back(std::uint32_t(mesh.positions.size()));
        mesh.positions.push_back(corner.position);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        uvs.push_back(corner.uv);
        return junction.vertices.back();
    }

    Mesh& mesh;
    /// Those of the mesh's vertices. Corners are told apart by them even when the mesh leaves them out, so
    /// that it has the same vertices either way.
    std::vector<glm::vec2> uvs;
    std::map<Place, Junction> junctions;
};

}  // namespace

std::shared_ptr<Mesh> Shape::ToMesh(MeshUvs uvs) const {
    auto mesh = std::make_shared<Mesh>();
    MeshWriter writer(*this, *mesh);
    for (const Face& face : faces) writer.Write(face);
    if (uvs == MeshUvs::Kept) mesh->uvs = writer.TakeUvs();
    mesh->ShrinkToFit();
    return mesh;
}

}  // namespace engine
