#pragma once
#include "Backend/Sdl/SdlFonts.h"
#include "Backend/Sdl/SdlRenderer.h"
#include "Engine/Input.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Kestrola::Vexo::Backend {

// The game's window: a resizable SDL2 window with its renderer (SDL_RENDER_DRIVER picks
// the driver; "software" works under a virtual display). Events become engine input:
// the mouse is touch 0, fingers are touches 1, 2, …; the wheel, focus and a few keys.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (logged) when there is no display or SDL cannot make the window.
    bool Open(const std::string& title, int width = 1280, int height = 720, const std::string& fontPath = {});
    bool IsOpen() const { return m_Window != nullptr; }

    // Appends this frame's input; false once the window has been closed.
    bool PollEvents(std::vector<Engine::InputEvent>& events);
    // The drawable size in pixels (follows resizing).
    Toolkit::Vec2 Size() const;
    SdlRenderer& Renderer() { return *m_Drawer; }
    SdlFonts& Fonts() { return *m_Fonts; }
    void Present();
    // The window was shown, uncovered or resized since the last call: what it shows must be
    // drawn again even if nothing in it changed.
    bool TakeRedraw();
    // Draws at this size scaled into the window, whatever its size (a replay's recorded
    // screen); none for the window's own size.
    void SetLogicalSize(Toolkit::Vec2 size);
    // Writes what was last drawn to a PNG file.
    bool SaveScreenshot(const std::string& path);

    // One SDL event as engine input (touch ids as above); false when it is none.
    bool Translate(const SDL_Event& event, Engine::InputEvent& out);

private:
    int FingerId(int64_t finger, bool release);
    Toolkit::Vec2 PixelsPerPoint() const;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlFonts> m_Fonts;
    std::unique_ptr<SdlRenderer> m_Drawer;
    std::map<int64_t, int> m_Fingers;
    bool m_MouseDown = false;
    bool m_Redraw = true;
};

// A software renderer drawing into a surface of an SDL pixel format (a window's, say): no
// window or display needed.
class SdlCanvas {
public:
    SdlCanvas(int width, int height, const std::string& fontPath = {}, uint32_t pixelFormat = SDL_PIXELFORMAT_RGBA32);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    bool Valid() const { return m_Drawer != nullptr; }
    SdlRenderer& Renderer() { return *m_Drawer; }
    SdlFonts& Fonts() { return *m_Fonts; }
    // RGBA of one pixel (whatever the format), for checks.
    uint32_t PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlFonts> m_Fonts;
    std::unique_ptr<SdlRenderer> m_Drawer;
};

} // namespace Kestrola::Vexo::Backend
