/*
 * Opens an SDL window that can be drawn into, turns SDL's events into the engine's input events,
 * and offers an off-screen surface drawn by the same kind of drawer, whose pixels can be read back
 * or saved. Both classes own a renderer, the fonts and a drawer that refers to the two, built in
 * that order and torn down in reverse. Mouse and touch positions alike leave here in drawable
 * pixels. Window events that may have spoilt the picture raise a redraw flag, which stays up until
 * it is taken.
 */
#include "Backend/Sdl/SdlWindow.h"

#include "Backend/Sdl/WindowIcon.h"
#include "Engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Kestrola::Vexo::Backend {

SdlWindow::~SdlWindow()
{
    // The drawer goes first: it holds a reference to the fonts and draws with the renderer, so
    // both must outlive it.
    m_Drawer.reset();
    m_Fonts.reset();
    if (m_Renderer)
        SDL_DestroyRenderer(m_Renderer);
    // The video subsystem is counted by SDL, so it is quit once for the one start made in Open,
    // which leaves m_Window set only on success.
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Calling this again on an open window changes nothing and succeeds. After a failure no window is
// held, so it may be tried again.
bool SdlWindow::Open(const std::string& title, int width, int height, const std::string& fontPath)
{
    if (m_Window)
        return true;
    // A software renderer presents its pixels as they are: through GL (a software GL where
    // there is no GPU) the window's start costs several times over. A GPU renderer never
    // uses this path; SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Engine::Log::Error("SDL video cannot start: {}", SDL_GetError());
        return false;
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window)
        m_Renderer = SDL_CreateRenderer(m_Window, -1, 0);
    // Also reached when the window itself was not made, as no renderer is tried then. The error is
    // logged before the cleanup, while SDL still holds its reason.
    if (!m_Renderer) {
        Engine::Log::Error("SDL window cannot be made: {}", SDL_GetError());
        if (m_Window)
            SDL_DestroyWindow(m_Window);
        // Cleared so that the destructor does not destroy the window or quit the subsystem a
        // second time.
        m_Window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SetWindowIcon(m_Window);
    m_Fonts = std::make_unique<SdlFonts>(fontPath);
    // The drawer is given the window's own pixel format, so the pixels it keeps match what it
    // draws into.
    m_Drawer = std::make_unique<SdlRenderer>(m_Renderer, *m_Fonts, SDL_GetWindowPixelFormat(m_Window));
    return true;
}

// Maps SDL's finger ids to small ones that stay the same while a finger is down. With fingers 1
// and 2 held, lifting the first frees 1, and the next new finger gets 1 while the other remains 2.
// Ids start at 1 because the mouse reports as 0.
int SdlWindow::FingerId(int64_t finger, bool release)
{
    auto it = m_Fingers.find(finger);
    int id = 0;
    if (it != m_Fingers.end()) {
        id = it->second;
    } else {
        // The smallest id from 1 not in use.
        for (id = 1;; ++id) {
            bool used = false;
            for (const auto& [f, i] : m_Fingers)
                used = used || i == id;
            if (!used)
                break;
        }
        m_Fingers.emplace(finger, id);
    }
    // Erased only after the id was read, so the event ending a touch carries the id it began with.
    // A release of an unknown finger gets an id for that one event.
    if (release)
        m_Fingers.erase(finger);
    return id;
}

// A window 800 points wide with 1600 drawable pixels gives 2, so a mouse at x 100 is reported at
// 200. A side of zero points gives 1 rather than dividing by zero.
Toolkit::Vec2 SdlWindow::PixelsPerPoint() const
{
    int w = 0, h = 0;
    if (m_Window)
        SDL_GetWindowSize(m_Window, &w, &h);
    Toolkit::Vec2 pixels = Size();
    return {w > 0 ? pixels.x / static_cast<float>(w) : 1.0f, h > 0 ? pixels.y / static_cast<float>(h) : 1.0f};
}

// Returns false when the event has no meaning for the engine; out is then left as it was.
bool SdlWindow::Translate(const SDL_Event& e, Engine::InputEvent& out)
{
    using Engine::TouchPhase;
    // Mouse positions are in window points; the stage works in drawable pixels.
    Toolkit::Vec2 ppp = PixelsPerPoint();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report touches as mouse events. Those are dropped, since the finger cases
        // below report them already and a touch would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return false;
        m_MouseDown = e.type == SDL_MOUSEBUTTONDOWN;
        out = Engine::TouchEvent{0, m_MouseDown ? TouchPhase::Began : TouchPhase::Ended,
                                 static_cast<float>(e.button.x) * ppp.x, static_cast<float>(e.button.y) * ppp.y};
        return true;
    case SDL_MOUSEMOTION:
        // Hovering is not reported: the mouse acts as a finger, which moves only while pressed.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !m_MouseDown)
            return false;
        out = Engine::TouchEvent{0, TouchPhase::Moved, static_cast<float>(e.motion.x) * ppp.x,
                                 static_cast<float>(e.motion.y) * ppp.y};
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // Finger positions come as fractions of the window, so they are multiplied by the size in
        // pixels instead: 0.5 across 1600 pixels is 800.
        Toolkit::Vec2 size = Size();
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        out = Engine::TouchEvent{FingerId(static_cast<int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERUP), phase,
                                 e.tfinger.x * size.x, e.tfinger.y * size.y};
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        out = Engine::WheelEvent{static_cast<float>(x) * ppp.x, static_cast<float>(y) * ppp.y, e.wheel.preciseY};
        return true;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            out = Engine::FocusEvent{e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED};
            return true;
        }
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Engine::Key key = Engine::Key::Unknown;
        // Keys are matched by the symbol of the keyboard layout, not by position. Repeats of a
        // held key are not filtered, so they arrive as further presses.
        switch (e.key.keysym.sym) {
        case SDLK_SPACE: key = Engine::Key::Space; break;
        case SDLK_ESCAPE: key = Engine::Key::Escape; break;
        case SDLK_RETURN: key = Engine::Key::Enter; break;
        case SDLK_AC_BACK: key = Engine::Key::Back; break;
        case SDLK_F12: key = Engine::Key::F12; break;
        case SDLK_m: key = Engine::Key::M; break;
        case SDLK_PLUS:
        case SDLK_EQUALS: // "+" without shift on most layouts
        case SDLK_KP_PLUS: key = Engine::Key::Plus; break;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: key = Engine::Key::Minus; break;
        case SDLK_1:
        case SDLK_KP_1: key = Engine::Key::Num1; break;
        case SDLK_2:
        case SDLK_KP_2: key = Engine::Key::Num2; break;
        case SDLK_4:
        case SDLK_KP_4: key = Engine::Key::Num4; break;
        default: return false;
        }
        out = Engine::KeyEvent{key, e.type == SDL_KEYDOWN};
        return true;
    }
    default:
        return false;
    }
}

// Empties SDL's queue, appending to events without clearing it. Returns false once a quit was
// asked for or when there is no window; events queued behind the quit are still translated.
bool SdlWindow::PollEvents(std::vector<Engine::InputEvent>& events)
{
    if (!m_Window)
        return false;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            open = false;
        // Focus changes and the pointer entering or leaving do not touch the pixels. Other window
        // events, such as uncovering or resizing, may, so the drawer must not count on its last
        // frame still being there.
        if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
            e.window.event != SDL_WINDOWEVENT_FOCUS_LOST && e.window.event != SDL_WINDOWEVENT_ENTER &&
            e.window.event != SDL_WINDOWEVENT_LEAVE) {
            m_Redraw = true;
            if (m_Drawer)
                m_Drawer->ForgetShown();
        }
        Engine::InputEvent input;
        if (Translate(e, input))
            events.push_back(input);
    }
    return open;
}

Toolkit::Vec2 SdlWindow::Size() const
{
    int w = 0, h = 0;
    if (m_Renderer)
        SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Reading the flag clears it, so several window events between two calls ask for one redraw.
bool SdlWindow::TakeRedraw()
{
    const bool redraw = m_Redraw;
    m_Redraw = false;
    return redraw;
}

void SdlWindow::Present()
{
    if (m_Renderer)
        SDL_RenderPresent(m_Renderer);
}

void SdlWindow::SetLogicalSize(Toolkit::Vec2 size)
{
    if (m_Renderer)
        SDL_RenderSetLogicalSize(m_Renderer, static_cast<int>(size.x), static_cast<int>(size.y));
}

bool SdlWindow::SaveScreenshot(const std::string& path)
{
    if (!m_Renderer)
        return false;
    // The picture has the output's size in pixels, which on a high-density display is larger than
    // the window's size in points.
    Toolkit::Vec2 size = Size();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Each step runs only if the one before it worked, so a surface that was not made is never
    // read into.
    bool ok = shot && SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok)
        Engine::Log::Error("Screenshot cannot be saved to {}: {}", path, SDL_GetError());
    if (shot)
        SDL_FreeSurface(shot);
    return ok;
}

// On failure the fonts and drawer stay empty; the surface may exist without a renderer, and the
// destructor handles either case.
SdlCanvas::SdlCanvas(int width, int height, const std::string& fontPath, uint32_t pixelFormat)
{
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat);
    if (m_Surface)
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_Renderer) {
        Engine::Log::Error("Software renderer cannot be made: {}", SDL_GetError());
        return;
    }
    m_Fonts = std::make_unique<SdlFonts>(fontPath);
    m_Drawer = std::make_unique<SdlRenderer>(m_Renderer, *m_Fonts, pixelFormat);
}

SdlCanvas::~SdlCanvas()
{
    m_Drawer.reset();
    m_Fonts.reset();
    if (m_Renderer)
        SDL_DestroyRenderer(m_Renderer);
    // Freed last, because the software renderer draws straight into its pixels.
    if (m_Surface)
        SDL_FreeSurface(m_Surface);
}

// Returns the colour as 0xRRGGBBAA whatever the surface's channel order: opaque red is 0xFF0000FF.
// Outside the surface, or without one, it gives 0, the same as a fully clear black pixel.
uint32_t SdlCanvas::PixelAt(int x, int y) const
{
    if (!m_Surface || x < 0 || y < 0 || x >= m_Surface->w || y >= m_Surface->h)
        return 0;
    // Rows are pitch bytes apart, which may be more than width times 4. The step of 4 relies on a
    // format of 32 bits per pixel.
    const auto* p = static_cast<const Uint8*>(m_Surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(m_Surface->pitch) +
                    static_cast<size_t>(x) * 4;
    Uint32 value = 0;
    std::memcpy(&value, p, sizeof(value));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, m_Surface->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

bool SdlCanvas::SavePng(const std::string& path) const
{
    bool ok = m_Surface && IMG_SavePNG(m_Surface, path.c_str()) == 0;
    if (!ok)
        Engine::Log::Error("Picture cannot be saved to {}: {}", path, SDL_GetError());
    return ok;
}

} // namespace Kestrola::Vexo::Backend
