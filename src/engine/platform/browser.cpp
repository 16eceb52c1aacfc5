/*
 * Checks a link, then gives it to the `Browser` service if there is one, or else to the desktop
 * through SDL.
 */
#include "engine/platform/browser.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace engine {
namespace {

bool IsWebLink(const std::string& link) {
    // Spaces and control characters fail; as the bytes are unsigned, those of UTF-8 from 128 up
    // pass.
    const bool unbroken = std::ranges::all_of(link, [](unsigned char byte) { return byte > ' '; });
    return unbroken && (link.starts_with("http://") || link.starts_with("https://"));
}

}  // namespace

void OpenLink(const std::string& link) {
    if (!IsWebLink(link)) return log::Error("\"{}\" is not a web link", link);
    if (auto* browser = FindService<Browser>()) return browser->Open(link);
    if (SDL_OpenURL(link.c_str()) != 0) log::Error("Cannot open {}: {}", link, SDL_GetError());
}

}  // namespace engine
