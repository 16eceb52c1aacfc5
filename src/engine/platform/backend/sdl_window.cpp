/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the engine's. The
 * order of the start matters: `Video` picks a driver and starts the video subsystem, the context's
 * attributes are set, and then the window and its context are made. Each poll drains SDL's queue
 * through `Translate`, which drops what the engine does not take and maps pointer positions to the
 * logical screen. Failure to start video, open the window or create the context throws with SDL's
 * message.
 */
#include "engine/platform/backend/sdl_window.h"

#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/internal/allocator.h"
#include "engine/platform/internal/letterbox.h"

namespace engine {
namespace {

using EventType = InputEvent::Type;

constexpr int kSmallestSide = 120;
/// Desktop units that are kept free for the title bar.
constexpr int kFrameAllowance = 48;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on drawing where nobody can see it.
const char* ChooseDrivers(bool offscreen) {
    if (offscreen) return "offscreen";
    // The hint is later set with override priority, which beats the environment, so the user's own
    // choice has to be passed on from here.
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    // SDL tries the names from left to right, so X11 still serves if Wayland cannot be started.
    if (IsSet("WAYLAND_DISPLAY")) return "wayland,x11";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error("There is no display; set SDL_VIDEODRIVER=offscreen to run without one");
}

bool IsOffscreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

// A size that fits, or a desktop whose bounds are unknown, leaves the size as it is. Otherwise
// both sides shrink by one factor: 540 by 960 on a usable area of 1280 by 768 has 720 units of
// height left, and becomes 405 by 720.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (IsOffscreen() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    if (size.x <= desktop.w && size.y <= desktop.h) return size;
    return Letterbox({desktop.w, desktop.h - kFrameAllowance}, size).size;
}

/// The renderer keeps the scene's depth for itself; the window needs colour, and a stencil for the smoothing
/// of edges, which draws into it.
void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // SDL's text events do not carry these two keys, so their presses are turned into text here.
    // This comes before the check for repeats, so holding backspace goes on deleting; their
    // releases match no known key below and are dropped.
    if (event.state == SDL_PRESSED && (code == SDLK_BACKSPACE || code == SDLK_RETURN)) {
        return InputEvent{.type = EventType::Text, .text = code == SDLK_RETURN ? "\n" : "\b"};
    }
    const bool known =
        code == SDLK_INSERT || code == ' ' || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
    if (event.repeat || !known) return std::nullopt;
    // SDL names letter keys by their lower-case character, while `Key` is cast from the upper-case
    // one: 'a', 97, becomes 65. Digits and the space pass through unchanged.
    return InputEvent{.type = event.state == SDL_PRESSED ? EventType::KeyDown : EventType::KeyUp,
                      .key = code == SDLK_INSERT ? Key::Insert : static_cast<Key>(SDL_toupper(code))};
}

}  // namespace

SdlWindow::Video::Video(bool offscreen) {
    // Before the driver and its threads come.
    TuneAllocator();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ChooseDrivers(offscreen), SDL_HINT_OVERRIDE);
    // Touches arrive as mouse events too, so `Translate` needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A drag goes on outside the window.
    // The click that brings the window to the front also counts as a press in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // This also turns SIGINT and SIGTERM into quit events.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");
}

SdlWindow::SdlWindow(const WindowOptions& options) : video(options.offscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    AskForOpenGlEs3();
    const glm::ivec2 size = FitToDesktop(options.size);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, flags));
    if (!window) Fail("Cannot open an OpenGL window");
    if (!IsOffscreen()) SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);

    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_StopTextInput();  // Or an input method would take the keys.
}

// With high density allowed, this can be larger than the size in desktop units that SDL was given.
glm::ivec2 SdlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

// A hidden window counts as well, since neither has a visible picture to draw for.
bool SdlWindow::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::Swap(bool vsync) {
    // `waitsForMonitor` starts empty, which differs from true and false alike, so the first swap
    // always sets the interval. Later ones set it only when the wish changes.
    if (std::exchange(waitsForMonitor, vsync) != vsync) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    SDL_GL_SwapWindow(window.get());
    // With nothing to show the picture on, nothing else would keep unfinished frames from piling up.
    if (IsOffscreen()) glFinish();
}

// `Window::Poll` calls this before every batch of events, so SDL is told only when the state
// changes.
void SdlWindow::SetTextInput(bool on) {
    if (on && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!on && SDL_IsTextInputActive()) SDL_StopTextInput();
}

std::vector<InputEvent> SdlWindow::PollEvents() const {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto translated = Translate(event)) events.push_back(*translated);
    }
    return events;
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT: return InputEvent{EventType::Quit};
        case SDL_MOUSEMOTION:
            return InputEvent{EventType::PointerMove, ToScreen(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, so a press and its release both come from the left one.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{
                event.button.state == SDL_PRESSED ? EventType::PointerDown : EventType::PointerUp,
                ToScreen(event.button.x, event.button.y)};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = EventType::Text, .text = event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{EventType::FocusGained};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{EventType::FocusLost};
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Mouse positions count desktop units from the top left. Half a unit is added to aim at the unit's
// middle: at two pixels a unit, the mouse at (0, 0) becomes pixel position (1, 1), the centre of
// the four pixels that it covers.
glm::vec2 SdlWindow::ToScreen(int x, int y) const {
    glm::ivec2 desktopSize;
    SDL_GetWindowSize(window.get(), &desktopSize.x, &desktopSize.y);
    const glm::vec2 density = glm::vec2(PixelSize()) / glm::vec2(desktopSize);
    return WindowToScreen((glm::vec2(x, y) + 0.5f) * density, PixelSize(), ScreenSize());
}

}  // namespace engine
