/*
 * Paints an image as quads or as a fan. Whole, horizontal and vertical fills cut the area by the
 * sprite's border into nine cells and paint what lies inside the filled part; a radial fill leaves
 * the border aside and paints a sector round the centre. Positions and texture coordinates are
 * worked out together, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <array>
#include <vector>

#include "engine/ui/internal/canvas_painter.h"

namespace engine {
namespace {

/// The four lines that cut a picture into nine, from its lower left to its upper right corner.
struct Slices {
    std::array<glm::vec2, 4> positions;
    std::array<glm::vec2, 4> uvs;
};

// The tighter direction sets the size: proportions of 50 by 50 in an area of 200 by 100 give room
// (4, 2), hence a centred square of 100.
Rect FitInside(Rect area, glm::vec2 proportions) {
    const glm::vec2 room = area.Size() / proportions;
    const glm::vec2 half = proportions * std::min(room.x, room.y) * 0.5f;
    return {area.Centre() - half, area.Centre() + half};
}

/// A border too wide for the area shrinks evenly, so that round corners stay round.
Slices Slice(Rect area, const Sprite* sprite, float borderScale) {
    // Without a sprite the border is zero, so the inner lines fall on the outer ones and just the
    // middle cell has any area.
    const Sprite::Border border = sprite ? sprite->GetBorder() : Sprite::Border{};
    const glm::vec2 size = sprite ? sprite->Size() : glm::vec2(1.0f);
    const glm::vec2 low(border.left, border.bottom);
    const glm::vec2 high(border.right, border.top);
    const glm::vec2 room = area.Size() / glm::max(low + high, kTinyLength);
    // Borders of 20 on both sides of an area 30 wide give room 30 / 40, so each shrinks to 15 and
    // they meet without crossing.
    const float scale = std::min({borderScale, room.x, room.y});
    return {{area.min, area.min + low * scale, area.max - high * scale, area.max},
            {glm::vec2(0.0f), low / size, 1.0f - high / size, glm::vec2(1.0f)}};
}

Rect FilledPart(Rect area, FillMethod method, int origin, float amount) {
    if (method == FillMethod::Whole) return area;
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    const float length = area.Size()[axis] * amount;
    if (origin == 0) {
        area.max[axis] = area.min[axis] + length;
    } else {
        area.min[axis] = area.max[axis] - length;
    }
    return area;
}

void PaintSlices(CanvasPainter& painter, const Slices& slices, Rect shown,
                 const std::shared_ptr<Texture>& texture, Color color) {
    const auto cellOf = [](const std::array<glm::vec2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = cellOf(slices.positions, column, row);
            const Rect part{glm::max(cell.min, shown.min), glm::min(cell.max, shown.max)};
            // Skipping empty parts also keeps `uvAt` from dividing by the size of an empty cell.
            if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;

            const Rect uv = cellOf(slices.uvs, column, row);
            const auto uvAt = [&](glm::vec2 at) {
                return uv.min + uv.Size() * (at - cell.min) / cell.Size();
            };
            painter.AddQuad(part, {uvAt(part.min), uvAt(part.max)}, texture, color);
        }
    }
}

/// The centre, then the points of the rim from the origin clockwise, with every corner on the way.
std::vector<CanvasPainter::Corner> Sector(Rect area, int origin, float amount) {
    constexpr float kEighth = 1.0f / 8.0f;
    std::vector<CanvasPainter::Corner> corners{{area.Centre(), glm::vec2(0.5f)}};
    const auto addRimPoint = [&](float turns) {
        const float radians = 2.0f * kPi * (turns + 0.25f * float(origin));
        const glm::vec2 direction(std::sin(radians), std::cos(radians));
        // Dividing by the longer component moves the point from a circle out to the square's edge:
        // an eighth of a turn gives the uv (1, 1), a corner.
        const glm::vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        corners.push_back({area.min + area.Size() * uv, uv});
    };
    // An amount of 0.3 adds points at 0, 0.125 and 0.25, then at 0.3. At 0 there is one rim point,
    // too few for `AddFan` to draw.
    for (int eighth = 0; float(eighth) * kEighth < amount; ++eighth) addRimPoint(float(eighth) * kEighth);
    addRimPoint(amount);
    return corners;
}

}  // namespace

void Image::Paint(CanvasPainter& painter) const {
    Rect area = GetWidget().LocalRect();
    if (sprite && preserveAspect) area = FitInside(area, sprite->Size());
    const std::shared_ptr<Texture> texture = sprite ? sprite->GetTexture() : nullptr;
    const float amount = std::isnan(fillAmount) ? 0.0f : Clamp01(fillAmount);

    if (fillMethod == FillMethod::Radial) {
        painter.AddFan(Sector(area, fillOrigin, amount), texture, color);
    } else {
        PaintSlices(painter, Slice(area, sprite.get(), borderScale),
                    FilledPart(area, fillMethod, fillOrigin, amount), texture, color);
    }
}

}  // namespace engine
