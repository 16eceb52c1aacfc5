#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {

struct WindowOptions {
    std::string title;
    /// In the desktop's units. A window that would not fit on the desktop is made smaller in proportion.
    glm::ivec2 size{540, 960};
    bool fullscreen = false;
    bool vsync = true;
    bool antiAliasing = true;
    bool shadows = true;
    /// Draws in memory, whether or not there is a display; as does `SDL_VIDEODRIVER=offscreen`.
    bool offscreen = false;
    /// Each shader is read from here when the window opens.
    std::filesystem::path shaderFolder = DefaultAssetFolder() / "shaders";
};

/// Shows the logical screen, letterboxed, and reports mouse, touch and keys. Closing it, SIGINT and SIGTERM
/// all ask the engine to quit. There is one at a time; it may serve one engine after another.
class Window final : public Display, public InputSource {
public:
    /// Throws `std::runtime_error`, with one line for the user, when there is no display, no usable OpenGL or
    /// a shader file is missing.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    void Draw() override;
    std::vector<InputEvent> Poll() override;

    /// Draws the running engine's scenes as they stand and returns the picture, without the letterbox bars.
    Texture Capture();
    /// A frame is shown when the next one is drawn. This shows the last one drawn now, once it is finished.
    void ShowDrawnFrame();

private:
    struct Backend;

    std::unique_ptr<Backend> backend;
};

/// Opens a window and makes it the display and the input of `settings`, whose clock becomes the system's.
std::shared_ptr<Window> OpenWindow(const WindowOptions& options, EngineSettings& settings);

}  // namespace engine
