#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Painting {

/// A picture in which each texel has a target colour, and takes it on when its wait is over. The texture
/// follows only at `Upload`.
class DelayedPicture {
public:
    explicit DelayedPicture(const engine::Texture& source);

    const std::shared_ptr<engine::Texture>& GetTexture() const { return _paintableTexture; }
    int WaitingCount() const { return static_cast<int>(_colorIndexForProgressiveColor.size()); }
    bool IsWaiting(int index) const { return _hashSetForColorIndex[index]; }

    /// Throws `std::out_of_range` for a bad index.
    engine::Color& Target(int index) { return _targetedColorBuffer.at(index); }
    /// Starts a wait or shortens one, and tells whether it did either.
    bool Wait(int index, float seconds);
    void Display(int index, engine::Color color);

    /// Lets time pass for the waiting texels.
    void Advance(float seconds);
    /// The texels that were waiting keep the colour that they show.
    void DropWaits();
    /// Blends every target toward the colour, and displays it.
    void Tint(engine::Color color, float fraction);

    void Upload();

private:
    std::shared_ptr<engine::Texture> _paintableTexture;
    std::vector<engine::Color> _colorBuffer;
    std::vector<engine::Color> _targetedColorBuffer;
    std::vector<float> _coloringLifetime;
    std::vector<int> _colorIndexForProgressiveColor;  ///< The waiting texels.
    std::vector<bool> _hashSetForColorIndex;          ///< The same, as a flag for each texel.

    // The corners of what has changed since the last upload; `changedHigh` is just outside it.
    glm::ivec2 changedLow;
    glm::ivec2 changedHigh;
};

}  // namespace Painting
