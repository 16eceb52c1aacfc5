/*
 * Carries out the operations that place, bend, recolour and cut polygon models. Each works on a
 * copy, apart from +=, which appends in place. Moving, turning, scaling, tapering and roughening
 * go through Warped, which visits corners face by face and knows nothing of neighbours that share
 * a point. Banding cuts faces in Clipped, and stripes are repeated bands.
 */
#include "engine/render/shape.h"

#include "engine/core/random.h"

namespace engine {
namespace {

using Face = Shape::Face;
using Corner = Shape::Corner;

/// Corners this close to a cutting plane count as lying in it, which avoids slivers.
constexpr float kPlaneThickness = 1e-4f;

template <class Change>
Shape WithEachCorner(Shape shape, Change change) {
    // The algorithm takes `change` by value, once for each face, so a callable that keeps state
    // has to hold it by reference.
    for (Face& face : shape.faces) std::ranges::for_each(face.corners, change);
    return shape;
}

/// The part of `face` that lies no further than `limit` along `axis`, or, for a `side` of -1, no nearer.
/// A face in the plane itself belongs to the near side.
Face Clipped(const Face& face, glm::vec3 axis, float limit, float side) {
    const auto beyond = [&](const Corner& corner) {
        // Above zero is the part to cut away. Corners snapped to zero are kept on both sides and
        // start no new cut.
        const float distance = side * (glm::dot(corner.position, axis) - limit);
        return std::abs(distance) < kPlaneThickness ? 0.0f : distance;
    };
    Face kept{.smooth = face.smooth};
    // Without this, a face lying in the plane would be kept by both sides and appear twice.
    if (side < 0.0f && std::ranges::none_of(face.corners, [&](auto& c) { return beyond(c) < 0.0f; }))
        return kept;

    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const Corner& a = face.corners[i];
        const Corner& b = face.corners[(i + 1) % face.corners.size()];
        if (beyond(a) <= 0.0f) kept.corners.push_back(a);
        if (beyond(a) * beyond(b) < 0.0f) {
            // With `a` 1 inside and `b` 3 outside, t is -1 / (-1 - 3) = 0.25, a quarter of the way
            // to `b`.
            const float t = beyond(a) / (beyond(a) - beyond(b));
            kept.corners.push_back(
                {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
        }
    }
    return kept;
}

void Paint(Face& face, Color color) {
    for (Corner& corner : face.corners) corner.color = color;
}

}  // namespace

glm::vec3 Face::Centre() const {
    glm::vec3 sum;
    for (const Corner& corner : corners) sum += corner.position;
    return sum / float(corners.size());
}

glm::vec3 Face::Normal() const {
    glm::vec3 area;
    const glm::vec3 first = corners[0].position;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - first, corners[i].position - first);
    }
    return area == glm::vec3() ? kUp : glm::normalize(area);
}

Shape& Shape::operator+=(const Shape& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Shape Shape::At(glm::vec3 offset) const {
    return Warped([&](glm::vec3 point) { return point + offset; });
}

Shape Shape::Turned(glm::quat rotation) const {
    return Warped([&](glm::vec3 point) { return rotation * point; });
}

Shape Shape::Scaled(float x, float y, float z) const {
    Shape shape = Warped([&](glm::vec3 point) { return point * glm::vec3(x, y, z); });
    // An odd number of negative factors mirrors the shape and turns clockwise corners
    // anticlockwise. With two, as in (-1, 1, -1), it is a half turn and the order already holds.
    if (x * y * z < 0.0f) {
        for (Face& face : shape.faces) std::ranges::reverse(face.corners);
    }
    return shape;
}

Shape Shape::Standing() const {
    return At(0.0f, -Extent().min.y, 0.0f);
}

Shape Shape::Tapered(float topX, float topZ) const {
    const Bounds extent = Extent();
    return Warped([&](glm::vec3 point) {
        const float height = InverseLerp(extent.min.y, extent.max.y, point.y);
        // Narrows toward the vertical axis through the origin, not the shape's own middle. With
        // `topX` 0.5, a corner halfway up has its x multiplied by 0.75.
        return point * Lerp(glm::vec3(1.0f), glm::vec3(topX, 1.0f, topZ), height);
    });
}

Shape Shape::Warped(const std::function<glm::vec3(glm::vec3)>& warp) const {
    return WithEachCorner(*this, [&](Corner& corner) { corner.position = warp(corner.position); });
}

Shape Shape::Roughened(float amount, int seed) const {
    RandomSource source{std::uint64_t(seed)};
    std::vector<std::pair<glm::vec3, glm::vec3>> moves;
    return Warped([&](glm::vec3 point) {
        // Faces store their own copies of a shared corner, so a point seen before gets the same
        // move; otherwise cracks would open.
        for (const auto& [from, to] : moves) {
            if (glm::distance(from, point) < kPlaneThickness) return to;
        }
        const glm::vec3 push{source.Range(-amount, amount), source.Range(-amount, amount),
                             source.Range(-amount, amount)};
        return moves.emplace_back(point, point + push).second;
    });
}

Shape Shape::Repeated(int count, glm::vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row += At(step * (float(i) - 0.5f * float(count - 1)));
    return row;
}

Shape Shape::Around(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += Turned(0.0f, 360.0f * float(i) / float(count), 0.0f);
    return ring;
}

Shape Shape::Painted(Color color, const std::function<bool(const Face&)>& where) const {
    Shape shape = *this;
    for (Face& face : shape.faces) {
        if (!where || where(face)) Paint(face, color);
    }
    return shape;
}

Shape Shape::Banded(glm::vec3 axis, float from, float to, Color color) const {
    axis = Normalized(axis);
    Shape shape;
    for (const Face& face : faces) {
        // A face falls into up to three pieces: before `from`, the band, and past `to`. The last
        // two are both cut from `rest`, so neither overlaps the first.
        const Face rest = Clipped(face, axis, from, -1.0f);
        Face band = Clipped(rest, axis, to, 1.0f);
        Paint(band, color);
        for (const Face& piece : {Clipped(face, axis, from, 1.0f), band, Clipped(rest, axis, to, -1.0f)}) {
            if (piece.corners.size() >= 3) shape.faces.push_back(piece);
        }
    }
    return shape;
}

Shape Shape::Striped(glm::vec3 axis, float width, Color color) const {
    const Bounds extent = Extent();
    // No corner is further than this from the origin, so the bands cover the shape whichever way
    // `axis` points. A reach of 1 and a width of 0.25 give a count of 2: five bands, centred 0.5
    // apart from -1 to 1.
    const float reach = glm::length(glm::max(-extent.min, extent.max));
    const int count = CeilToInt(reach / (2.0f * width));
    Shape shape = *this;
    for (int i = -count; i <= count; ++i) {
        const float middle = 2.0f * width * float(i);
        shape = shape.Banded(axis, middle - 0.5f * width, middle + 0.5f * width, color);
    }
    return shape;
}

Shape Shape::Graded(float bottom, float top) const {
    const Bounds extent = Extent();
    return WithEachCorner(*this, [&](Corner& corner) {
        const float height = InverseLerp(extent.min.y, extent.max.y, corner.position.y);
        corner.color = corner.color.Shaded(Lerp(bottom, top, height));
    });
}

Shape Shape::Smooth() const {
    Shape shape = *this;
    for (Face& face : shape.faces) face.smooth = true;
    return shape;
}

Shape Shape::Bottomless() const {
    Shape shape = *this;
    std::erase_if(shape.faces, [](const Face& face) { return face.Normal().y < -0.999f; });
    return shape;
}

Bounds Shape::Extent() const {
    if (faces.empty()) return {};
    // Starting from a real corner keeps the origin out of the box when the shape lies away from
    // it.
    const glm::vec3 first = faces[0].corners[0].position;
    Bounds extent{first, first};
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) extent.Include(corner.position);
    }
    return extent;
}

}  // namespace engine
