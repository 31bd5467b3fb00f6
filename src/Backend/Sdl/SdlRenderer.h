#pragma once
#include "Backend/Sdl/DrawList.h"
#include "Backend/Sdl/RasterStore.h"
#include "Backend/Sdl/SdlFonts.h"
#include "Toolkit/Art.h"
#include "Toolkit/Backend.h"
#include "Toolkit/ImageDef.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Kestrola::Vexo::Backend {

// Draws the toolkit tree with an SDL_Renderer (a window's or a software one). A PNG is
// loaded once and scaled; SVG (through SDL2_image) and art drawn by code are rasterised at
// the pixel size they are drawn at and kept by size, so they stay crisp when zoomed. A few
// rasterisations a frame at most: past that an image is drawn from its nearest size
// already made, and made at its own size in a later frame. Filtered variants are kept
// beside them; rendered texts are kept in a bounded cache.
class SdlRenderer final : public Toolkit::IRenderer {
public:
    // pixelFormat: the SDL pixel format drawn into, which kept pixels take too, so that
    // they blend exactly as the output would; pictures are kept as textures of that format
    // with alpha, so the software renderer copies them without conversion.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, uint32_t pixelFormat);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Starts a frame: the rasterisations of the frame count from here.
    void Clear(Toolkit::Color color) override;
    void FillRect(const Toolkit::Rect& rect, Toolkit::Color color) override;
    void DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, const Toolkit::ImageStyle& style) override;
    void DrawText(std::string_view utf8Line, Toolkit::Vec2 topLeft, float fontSize, Toolkit::Color color) override;
    void DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color) override;
    void PushClip(const Toolkit::Rect& rect) override;
    void PopClip() override;

    // Draws a frame's calls (beginning with its Clear). The pixels of the calls it begins
    // with as the frames before did, for SteadyFrames frames running, are kept, so what stays
    // the same (the chart under a window) is copied rather than drawn again. When those calls
    // all moved alike (the chart
    // panned or zoomed), the kept pixels are moved so and only what the move uncovered is
    // drawn; pixels moved by parts of a pixel or scaled stand in until the view has been
    // still for RestFrames frames, then are drawn afresh.
    void DrawFrame(const DrawList& frame, const DrawList& before);
    // Calls of the frame drawn from the kept pixels, in the last DrawFrame.
    size_t KeptCalls() const { return m_KeptCalls; }
    // The pixels drawn may be gone (the window was uncovered or resized): the next frame
    // copies all the kept pixels rather than only where the last frame drew over them.
    void ForgetShown() { m_ShowsFrame = false; }
    // The last frame moved the kept pixels with the view.
    bool MovedKept() const { return m_MovedKept; }
    // The kept pixels are moved ones standing in: the next frames should be drawn even when
    // nothing moved, until they are drawn afresh.
    bool KeptApproximately() const { return m_KeepApprox; }
    static constexpr size_t MinKeptCalls = 8;
    static constexpr int RestFrames = 4;
    // Calls are kept once they have drawn alike this many frames running.
    static constexpr size_t SteadyFrames = 4;

    // Keeps the large SVG pictures it rasterises and art it draws in folder between runs and
    // draws them from there when they are asked for again (an empty folder: none kept, the default).
    void KeepPicturesIn(const std::string& folder) { m_Store = RasterStore(folder); }

    SDL_Renderer* Handle() const { return m_Renderer; }
    size_t CachedTexts() const { return m_Texts.size(); }
    // Rasterised images kept now, and the rasterisations made since the renderer began.
    size_t CachedRasters() const;
    // The last frame drew some image at a size it had made before, as its own had to wait:
    // the next frame should be drawn even when nothing moved.
    bool DrewStandIns() const { return m_DrewStandIns; }
    uint64_t Rasterisations() const { return m_Rasterisations; }
    static constexpr size_t TextCacheSize = 1024;
    static constexpr int RastersPerFrame = 8;
    static constexpr size_t RasterCacheBytes = size_t{256} << 20;
    static constexpr int MaxRasterSide = 4096;
    // An SVG file larger than this is not read (it is drawn as a missing one).
    static constexpr uint64_t MaxSvgBytes = uint64_t{16} << 20;
    static constexpr int CellSide = 32;
    // Pictures of at least this many pixels are cut into cells.
    static constexpr int CellPictureArea = 96 * 96;

private:
    // One drawing of an image at one pixel size.
    struct Raster {
        SDL_Texture* texture = nullptr;
        int width = 0; // the size it was made for
        int height = 0;
        bool fits = false; // the texture has exactly that size
        bool opaque = false;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
        // A large picture with see-through parts, cut into cells: each is clear, opaque or
        // mixed, so it is drawn skipping the clear ones, copying the opaque ones and blending
        // only the rest; neighbouring cells of a kind are drawn as one rectangle.
        std::vector<SDL_Rect> opaqueParts;
        std::vector<SDL_Rect> mixedParts;
        bool Cut() const { return !opaqueParts.empty() || !mixedParts.empty(); }
    };
    // An image with one filter and mirroring: its file's pixels (PNG) or its rasterisations
    // (SVG, art).
    struct ImageSlot {
        SDL_Surface* source = nullptr; // PNG pixels, filtered; kept to make the texture again
        bool sourceTried = false;
        std::vector<Raster> rasters;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::list<std::string>::iterator age;
    };
    const Raster* ImageRaster(const Toolkit::ImageDef& image, const Toolkit::ImageStyle& style, int width, int height);
    Raster* FromFile(const Toolkit::ImageDef& image, const Toolkit::ImageStyle& style, ImageSlot& slot);
    // The picture made at that size; it may show m_Scratch, so it is freed before the next.
    SDL_Surface* Rasterise(const Toolkit::ImageDef& image, const Toolkit::ImageStyle& style, int width, int height);
    SDL_Surface* LoadFile(const Toolkit::ImageDef& image);
    // scratch: the pixels are the caller's to drop, and may be changed on the way.
    bool AddRaster(ImageSlot& slot, SDL_Surface* pixels, int width, int height, bool scratch);
    void DrawCells(const Raster& raster, int left, int top);
    void Evict();
    // The line rendered in that colour at that size, kept.
    const TextEntry* Text(std::string_view line, float fontSize, SDL_Color color);
    void ApplyClip();
    // Moves the kept pixels as the frame's first calls moved from the last frame's and draws
    // what that uncovers (keptCalls: the frame's first calls that draw the kept ones moved);
    // false when they did not all move alike, or too little stays.
    bool MoveKept(const DrawList& frame, const DrawList::Move& move, size_t keptCalls, int width, int height);
    void DropKept();
    // Where calls from `from` on drew, as few rects of the canvas; false when that is most
    // of it, or unknown.
    bool DrawnOver(const DrawList& frame, size_t from, int width, int height);
    // A call made outside DrawFrame: the window's pixels are no longer the last frame's.
    void Outside()
    {
        if (!m_InFrame)
            m_ShowsFrame = false;
    }
    // The rasterisations and stand-ins of a frame count from here.
    void BeginFrame();
    // Some of the rect falls within the canvas and the clip in force.
    bool Visible(float left, float top, int width, int height) const;

    SDL_Renderer* m_Renderer;
    SdlFonts& m_Fonts;
    uint32_t m_TextureFormat;
    std::unordered_map<std::string, ImageSlot> m_Images;
    size_t m_RasterBytes = 0;
    uint64_t m_Frame = 1;
    int m_FrameRasters = 0;
    uint64_t m_Rasterisations = 0;
    std::unordered_map<std::string, TextEntry> m_Texts;
    std::list<std::string> m_TextAges; // most recently used first
    std::vector<Toolkit::Rect> m_Clips;
    bool m_DrewStandIns = false;
    bool m_InFrame = false; // DrawFrame begins the frame itself
    // The pixels after the first m_KeepCalls calls of the frame they were drawn for.
    uint32_t m_PixelFormat;
    SDL_Texture* m_Keep = nullptr;
    SDL_Texture* m_Spare = nullptr; // the kept pixels are moved into it, then it is kept
    int m_KeepWidth = 0, m_KeepHeight = 0;
    size_t m_KeepCalls = 0;
    size_t m_KeptCalls = 0;
    // The last frame's starts that had drawn alike 1, 2, ... SteadyFrames frames running.
    std::array<size_t, SteadyFrames> m_Steady{};
    // Where the kept pixels show what their calls draw: a calls' point p is at kept pixel
    // (p - offset) / scale; exact pixels have scale 1 and offset 0.
    float m_KeepScale = 1;
    Toolkit::Vec2 m_KeepOffset;
    bool m_KeepApprox = false;
    // Only a software renderer's pixels last from one frame to the next. While they are
    // those the last DrawFrame left, on kept pixels unchanged since, a frame copies the kept
    // pixels only where the last one drew over them.
    bool m_Software = false;
    bool m_ShowsFrame = false;
    uint64_t m_KeepVersion = 0;
    uint64_t m_ShownKeepVersion = 0;
    std::vector<SDL_Rect> m_DrawnOver;
    bool m_MovedKept = false;
    bool m_Zooming = false;
    int m_StillFrames = 0;
    // While the uncovered parts of moved pixels are drawn, nothing reaches past this.
    std::optional<Toolkit::Rect> m_Bound;
    std::set<std::string> m_Warned;
    RasterStore m_Store;
    // The pixels of the picture being made, when read from the store or drawn as art: the
    // memory is used again for the next, and let go when the frame is drawn.
    Toolkit::Bitmap m_Scratch;
};

} // namespace Kestrola::Vexo::Backend
