/*
 * Holds a picture's pixels and a log of which areas changed, each under a new revision. A renderer
 * compares the revision it last saw with the log through `ChangedSince` and fetches just that
 * area. Direct edits reach the log only through `Upload`, whereas `Write` logs its own. Once the
 * pixels of a fixed texture have been let go, reading them throws, and later writes wait in a
 * queue for the renderer.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/maths.h"

namespace engine {
namespace {

/// A renderer that has missed more uploads than this takes the whole texture.
constexpr std::size_t kRememberedUploads = 256;

int Wrapped(int coordinate, int length, Texture::Wrap wrap) {
    if (wrap == Texture::Wrap::Clamp) return std::clamp(coordinate, 0, length - 1);
    // The remainder of a negative number is negative in C++, hence the second step: for -1 in a
    // length of 4, -1 + 4 gives 3, the last pixel.
    return (coordinate % length + length) % length;
}

}  // namespace

Texture::Texture(int width, int height, Color fill, Format format) : size(width, height), format(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive width and height");
    const auto count = std::size_t(width) * height;
    if (format == Format::Coverage) {
        coverage.assign(count, Color32::From(fill).a);
    } else {
        pixels.assign(count, Color32::From(fill));
    }
    // Both constructors log the whole picture, so `uploads` is never empty after them and
    // `GetRevision` can read its last entry.
    Upload();
}

Texture::Texture(glm::ivec2 size, std::shared_ptr<const Portrait> portrait)
    : size(size), portrait(std::move(portrait)) {
    if (size.x <= 0 || size.y <= 0)
        throw std::invalid_argument("A texture needs a positive width and height");
    if (!this->portrait) throw std::invalid_argument("A texture without pixels needs a portrait");
    Upload();
}

// The flags for fixing and the queue of unsent writes are left at their defaults, which makes the
// copy an ordinary texture. It shares the revision of the original until either changes.
Texture::Texture(const Texture& other)
    : filter(other.filter),
      wrap(other.wrap),
      size(other.size),
      format(other.format),
      portrait(other.portrait),
      pixels(other.pixels),
      coverage(other.coverage),
      uploads(other.uploads) {
    if (other.given) throw std::logic_error("A fixed texture's pixels have gone to the renderer");
}

Texture& Texture::operator=(const Texture& other) {
    // The copy is made first and then moved in, so if copying throws, this texture stays as it
    // was.
    if (this != &other) *this = Texture(other);
    return *this;
}

void Texture::CheckReading(Format wanted) const {
    if (portrait) throw std::logic_error("A portrait's texture holds no pixels");
    if (given) throw std::logic_error("A fixed texture's pixels have gone to the renderer");
    if (format != wanted) throw std::logic_error("The texture holds its pixels in another format");
}

void Texture::CheckChanging(Format wanted) const {
    CheckReading(wanted);
    if (fixed) throw std::logic_error("A fixed texture cannot be changed");
}

void Texture::LetFixedPixelsGo() const {
    if (!fixed || portrait) return;
    // From here on `CheckReading` throws, where callers would otherwise get empty spans.
    given = true;
    // Exchanged rather than assigned `{}`, which would keep their memory.
    std::exchange(pixels, {});
    std::exchange(coverage, {});
}

std::span<Color32> Texture::Pixels() {
    // This overload throws for a fixed texture even if the caller only wants to read; that takes a
    // constant reference.
    CheckChanging(Format::Color);
    return pixels;
}

std::span<const Color32> Texture::Pixels() const {
    CheckReading(Format::Color);
    return pixels;
}

std::span<std::uint8_t> Texture::Coverage() {
    CheckChanging(Format::Coverage);
    return coverage;
}

std::span<const std::uint8_t> Texture::Coverage() const {
    CheckReading(Format::Coverage);
    return coverage;
}

void Texture::SetPixels(std::span<const Color32> newPixels) {
    const std::span<Color32> own = Pixels();
    if (newPixels.size() != own.size()) throw std::invalid_argument("The pixels do not fit the texture");
    // This does not log the change; `Upload` has to follow.
    std::ranges::copy(newPixels, own.begin());
}

Color Texture::GetPixel(int x, int y) const {
    // Passing the texture's own format leaves only the tests for a portrait and for pixels that
    // have gone.
    CheckReading(format);
    const std::size_t at = std::size_t(Wrapped(y, size.y, wrap)) * size.x + Wrapped(x, size.x, wrap);
    if (format == Format::Coverage) return Color32{255, 255, 255, coverage[at]}.ToColor();
    return pixels[at].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    CheckChanging(format);
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return;
    const std::size_t at = std::size_t(y) * size.x + x;
    if (format == Format::Coverage) {
        coverage[at] = Color32::From(color).a;
    } else {
        pixels[at] = Color32::From(color);
    }
}

Color Texture::Sample(glm::vec2 uv) const {
    const glm::vec2 inside = wrap == Wrap::Repeat ? glm::fract(uv) : glm::clamp(uv, 0.0f, 1.0f);
    // Pixel centres lie at halves. In a width of 4, u = 0.5 gives 1.5, an equal blend of pixels 1
    // and 2. At u = 0 it gives -0.5, so x is -1, which `GetPixel` clamps to the first pixel or
    // wraps to the last.
    const glm::vec2 at = inside * glm::vec2(size) - 0.5f;
    const int x = FloorToInt(at.x);
    const int y = FloorToInt(at.y);
    const auto along = [&](int row) { return Lerp(GetPixel(x, row), GetPixel(x + 1, row), at.x - float(x)); };
    return Lerp(along(y), along(y + 1), at.y - float(y));
}

void Texture::Upload() {
    Upload({{0, 0}, size});
}

void Texture::Upload(PixelArea area) {
    if (fixed) throw std::logic_error("A fixed texture cannot be changed");
    const glm::ivec2 low = glm::clamp(area.origin, glm::ivec2(0), size);
    // Clamping from `low` keeps the size from going negative. In a width of 8, an area from 6 with
    // a width of 5 is cut to a width of 2, and one from 10 to nothing, though it still gets a
    // revision.
    const glm::ivec2 high = glm::clamp(area.origin + area.size, low, size);
    NoteChange({low, high - low});
}

void Texture::NoteChange(PixelArea area) {
    if (uploads.size() == kRememberedUploads) uploads.pop_front();
    uploads.push_back({NextRevision(), area});
}

void Texture::KeepWritingOnly() {
    if (format != Format::Coverage) throw std::logic_error("Only a coverage texture is kept for writing");
    // `fixed` bars every other way of changing the pixels, and `writtenOnly` lets `Write` past
    // that bar.
    fixed = writtenOnly = true;
}

void Texture::Write(PixelArea area, std::span<const std::uint8_t> opacities) {
    if (format != Format::Coverage) throw std::logic_error("The texture holds its pixels in another format");
    if (fixed && !writtenOnly) throw std::logic_error("A fixed texture cannot be changed");
    const glm::ivec2 high = area.origin + area.size;
    // Negative sizes must be refused before the count below, where two of them would multiply to a
    // plausible number.
    if (glm::any(glm::lessThan(area.origin, glm::ivec2(0))) ||
        glm::any(glm::lessThan(area.size, glm::ivec2(0))) || glm::any(glm::greaterThan(high, size))) {
        throw std::invalid_argument("The area does not lie in the texture");
    }
    if (opacities.size() != std::size_t(area.size.x) * std::size_t(area.size.y)) {
        throw std::invalid_argument("The opacities do not fill the area");
    }
    // Logged for both paths, so that the renderer sees a new revision even when the opacities are
    // only queued.
    NoteChange(area);
    if (given) {
        unsent.push_back({area, {opacities.begin(), opacities.end()}});
        return;
    }
    for (int row = 0; row < area.size.y; ++row) {
        const auto from = opacities.begin() + std::ptrdiff_t(row) * area.size.x;
        // An area from (2, 1) in a texture 8 wide starts at 1 * 8 + 2 = 10, and its next row at
        // 18.
        std::copy(from, from + area.size.x,
                  coverage.begin() + std::ptrdiff_t(area.origin.y + row) * size.x + area.origin.x);
    }
}

std::vector<Texture::Written> Texture::TakeWritten() const {
    // Emptying the queue hands each write over once, so the caller must apply them all, in order.
    return std::exchange(unsent, {});
}

PixelArea Texture::ChangedSince(Revision revision) const {
    const auto known = std::ranges::find(uploads, revision, &Change::revision);
    // The revision may have dropped out of the log, and then nobody can tell what changed since.
    if (known == uploads.end()) return {{0, 0}, size};

    glm::ivec2 low = size;
    glm::ivec2 high;
    // The change at `known` itself is already in the caller's copy.
    for (auto change = known + 1; change != uploads.end(); ++change) {
        low = glm::min(low, change->area.origin);
        high = glm::max(high, change->area.origin + change->area.size);
    }
    return {low, glm::max(high - low, 0)};
}

}  // namespace engine
