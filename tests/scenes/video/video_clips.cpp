/*
 * Writes pictures as a motion JPEG clip in an IVF container: one header, then for each frame its
 * byte count, its index and its JPEG data.
 */
#include "scenes/video/video_clips.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/maths.h"

namespace test {
namespace {

constexpr int kPicturesPerSecond = 10;
// Must equal what WriteHeader puts out: 4 + 2 + 2 + 4 + 2 + 2 + 4 * 4 = 32.
constexpr int kHeaderSize = 32;

void WriteLittleEndian(std::ostream& out, std::uint64_t number, int bytes) {
    // Lowest byte first: 300 in two bytes becomes 44, 1.
    for (int i = 0; i < bytes; ++i) out.put(char(number >> 8 * i));
}

/// Of an IVF file, the plainest container that declares its length, for JPEG pictures.
void WriteHeader(std::ostream& out, glm::ivec2 size, int pictureCount) {
    out << "DKIF";
    for (const int field : {0, kHeaderSize}) WriteLittleEndian(out, field, 2);
    out << "MJPG";
    for (const int field : {size.x, size.y}) WriteLittleEndian(out, field, 2);
    for (const int field : {kPicturesPerSecond, 1, pictureCount, 0}) WriteLittleEndian(out, field, 4);
}

}  // namespace

std::filesystem::path WriteClip(std::filesystem::path file, const std::vector<engine::Texture>& pictures,
                                float seconds) {
    const int count = engine::RoundToInt(seconds * kPicturesPerSecond);
    std::ofstream out(file, std::ios::binary);
    // The first picture's size is declared for the whole clip, so the list must not be empty and
    // the pictures should share one size.
    WriteHeader(out, pictures.front().Size(), count);
    for (int i = 0; i < count; ++i) {
        const std::vector<std::uint8_t> jpeg = pictures[i % pictures.size()].EncodeJpeg(95);
        WriteLittleEndian(out, jpeg.size(), 4);
        WriteLittleEndian(out, i, 8);
        out.write(reinterpret_cast<const char*>(jpeg.data()), std::ssize(jpeg));
    }
    return file;
}

std::filesystem::path WritePlainClip(float seconds) {
    return WriteClip(engine::DataFolder() / "plain.ivf", {engine::Texture(16, 16, engine::colors::kBlue)},
                     seconds);
}

}  // namespace test
