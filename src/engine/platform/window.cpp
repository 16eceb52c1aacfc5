#include "engine/platform/window.h"

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "engine/platform/backend/sdl_window.h"
#include "engine/platform/internal/letterbox.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/stage.h"
#include "engine/ui/internal/font.h"

namespace engine {
namespace {

/// Stands in for the wait for the monitor while there is nothing to draw.
constexpr std::chrono::milliseconds kMinimisedFrame(16);

}  // namespace

struct Window::Backend {
    explicit Backend(const WindowOptions& options)
        : window(options),
          renderer(options.shaderFolder, options.antiAliasing, options.shadows),
          vsync(options.vsync) {}

    PixelArea Place() const { return Letterbox(window.PixelSize(), ScreenSize()); }

    void ShowFrame(const Stage& stage) {
        window.Swap(vsync && stage.verticalSync);
        drawnUnshown = false;
        anyShown = true;
    }

    SdlWindow window;
    Renderer renderer;
    bool vsync;
    bool drawnUnshown = false;
    bool anyShown = false;
};

Window::Window(const WindowOptions& options) : backend(std::make_unique<Backend>(options)) {
    // A missing font should stop the start, not the first text.
    Font::FindDefaultFile();
}

Window::~Window() = default;

void Window::Draw() {
    const Stage& stage = Use<Stage>();
    for (const std::filesystem::path& file : stage.screenCaptures) {
        log::Guard("Screen capture", [&] { Capture().SavePng(file); });
    }
    if (backend->window.IsMinimised()) {
        std::this_thread::sleep_for(kMinimisedFrame);
        return;
    }
    // A frame is shown once the next one's scenes are drawn, so that the renderer finishes it while the
    // engine updates and draws them. The first is shown at once, as the start waits for it.
    backend->renderer.Render(backend->Place(), backend->window.PixelSize(), [this] { ShowDrawnFrame(); });
    backend->drawnUnshown = true;
    if (!backend->anyShown) backend->ShowFrame(stage);
}

void Window::ShowDrawnFrame() {
    if (backend->drawnUnshown) backend->ShowFrame(Use<Stage>());
}

std::vector<InputEvent> Window::Poll() {
    backend->window.SetTextInput(bool(input::TextReceiver()));
    return backend->window.PollEvents();
}

Texture Window::Capture() {
    ShowDrawnFrame();
    const PixelArea place = backend->Place();
    backend->renderer.Render(place, backend->window.PixelSize());
    return backend->renderer.ReadPicture(place);
}

std::shared_ptr<Window> OpenWindow(const WindowOptions& options, EngineSettings& settings) {
    auto window = std::make_shared<Window>(options);
    settings.display = window;
    settings.input = window;
    settings.clock = std::make_shared<SystemClock>();
    return window;
}

}  // namespace engine
