#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/platform/window.h"

namespace engine {

/// An SDL window whose OpenGL ES 3 context is current for as long as it lives.
class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options);

    glm::ivec2 PixelSize() const;
    bool IsMinimised() const;
    /// Shows what has been drawn; with `vsync`, at the monitor's next refresh.
    void Swap(bool vsync);

    /// Whether keys also arrive as text, through the input method if there is one.
    void SetTextInput(bool on);
    std::vector<InputEvent> PollEvents() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    glm::vec2 ToScreen(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<bool> waitsForMonitor;
};

}  // namespace engine
