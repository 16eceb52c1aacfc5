/*
 * Keeps two colours for each texel, the one shown and the one aimed at, and copies the second over
 * the first when the texel's wait runs out. Changes gather in memory along with a box around them,
 * so that an upload sends just that box to the texture.
 */
#include "modules/painting/delayed_picture.h"

#include "engine/core/maths.h"
#include "modules/painting/texels.h"

namespace Painting {

DelayedPicture::DelayedPicture(const engine::Texture& source)
    : _paintableTexture(std::make_shared<engine::Texture>(source)),
      _colorBuffer(ColorsOf(source)),
      _targetedColorBuffer(_colorBuffer),
      _coloringLifetime(_colorBuffer.size()),
      _hashSetForColorIndex(_colorBuffer.size()),
      changedLow(source.Size()) {}

bool DelayedPicture::Wait(int index, float seconds) {
    // The flag keeps a texel from being listed twice. If 0.5 seconds are left, a new wait of 1 is
    // refused, while one of 0.3 replaces it.
    if (!IsWaiting(index)) {
        _hashSetForColorIndex[index] = true;
        _colorIndexForProgressiveColor.push_back(index);
    } else if (seconds >= _coloringLifetime[index]) {
        return false;
    }
    _coloringLifetime[index] = seconds;
    return true;
}

void DelayedPicture::Display(int index, engine::Color color) {
    _colorBuffer[index] = color;
    // Texels are numbered row by row: at a width of 64, index 130 is column 2 of row 2.
    const glm::ivec2 place(index % _paintableTexture->Width(), index / _paintableTexture->Width());
    changedLow = glm::min(changedLow, place);
    changedHigh = glm::max(changedHigh, place + 1);
}

void DelayedPicture::Advance(float seconds) {
    for (const int index : _colorIndexForProgressiveColor) {
        _coloringLifetime[index] -= seconds;
        if (_coloringLifetime[index] > 0.0f) continue;
        Display(index, _targetedColorBuffer[index]);
        _hashSetForColorIndex[index] = false;
    }
    // Finished texels leave the list only here, since erasing them inside the loop would upset its
    // iteration.
    std::erase_if(_colorIndexForProgressiveColor, [this](int index) { return !IsWaiting(index); });
}

void DelayedPicture::DropWaits() {
    for (const int index : _colorIndexForProgressiveColor) _hashSetForColorIndex[index] = false;
    _colorIndexForProgressiveColor.clear();
}

void DelayedPicture::Tint(engine::Color color, float fraction) {
    for (engine::Color& target : _targetedColorBuffer) target = engine::Lerp(target, color, fraction);
    _colorBuffer = _targetedColorBuffer;
    changedLow = {0, 0};
    changedHigh = _paintableTexture->Size();
}

void DelayedPicture::Upload() {
    if (changedHigh.x <= changedLow.x) return;
    UploadColors(_colorBuffer, *_paintableTexture, {changedLow, changedHigh - changedLow});
    // An inside-out box stands for no change: the next texel displayed, say (3, 5), shrinks it to
    // (3, 5) up to (4, 6), and without one the next upload returns at once.
    changedLow = _paintableTexture->Size();
    changedHigh = {0, 0};
}

}  // namespace Painting
