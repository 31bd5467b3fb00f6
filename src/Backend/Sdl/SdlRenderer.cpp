#include "Backend/Sdl/SdlRenderer.h"

#include "Engine/FileRead.h"
#include "Engine/Log.h"
#include "Toolkit/Art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <span>

namespace Kestrola::Vexo::Backend {

namespace {

Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
}

SDL_Surface* SurfaceFrom(const Toolkit::Bitmap& bitmap)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    bitmap.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) * 4,
                    static_cast<size_t>(bitmap.width) * 4);
    SDL_UnlockSurface(s);
    return s;
}

SDL_FRect ToSdl(const Toolkit::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

// The colour filter applied in place to RGBA32 pixels.
void ApplyFilter(SDL_Surface* s, const Toolkit::ColorFilter& filter)
{
    if (filter.IsIdentity())
        return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + static_cast<size_t>(x) * 4;
            Toolkit::Color c = filter.Apply({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
        }
    }
    SDL_UnlockSurface(s);
}

// The surface as RGBA32, the original freed.
SDL_Surface* AsRgba(SDL_Surface* loaded)
{
    if (!loaded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// The RGBA32 pixels mirrored in place, left to right and top to bottom as asked.
void Mirror(SDL_Surface* s, bool flipX, bool flipY)
{
    if (!flipX && !flipY)
        return;
    SDL_LockSurface(s);
    auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
    };
    for (int y = 0; flipX && y < s->h; ++y)
        std::reverse(row(y), row(y) + s->w);
    for (int y = 0; flipY && y < s->h / 2; ++y)
        std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
    SDL_UnlockSurface(s);
}

// The 32-bit pixels' alpha times alpha / 255.
void ScaleAlpha(SDL_Surface* s, Uint8 alpha)
{
    const uint32_t shift = s->format->Ashift, mask = s->format->Amask;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
        for (int x = 0; x < s->w; ++x) {
            const uint32_t a = (row[x] & mask) >> shift;
            row[x] = (row[x] & ~mask) | (((a * alpha + 127) / 255) << shift);
        }
    }
    SDL_UnlockSurface(s);
}

enum Cell : uint8_t { ClearCell = 0, OpaqueCell = 1, MixedCell = 2 };

// How each cell of the picture looks through: clear, opaque or mixed. Whole rows at a
// time, each cell's alphas gathered by OR (any seen) and AND (all opaque), which the
// compiler does many pixels at once.
std::vector<uint8_t> ClassifyCells(SDL_Surface* s, int side, int columns, int rows)
{
    std::vector<uint8_t> cells(static_cast<size_t>(columns) * static_cast<size_t>(rows), ClearCell);
    std::vector<uint32_t> any(static_cast<size_t>(columns)), all(static_cast<size_t>(columns));
    const uint32_t alpha = s->format->Amask;
    SDL_LockSurface(s);
    for (int r = 0; r < rows; ++r) {
        std::fill(any.begin(), any.end(), 0u);
        std::fill(all.begin(), all.end(), alpha);
        for (int y = r * side; y < std::min(s->h, (r + 1) * side); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) +
                                                                static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
            for (int c = 0; c < columns; ++c) {
                uint32_t seen = 0, opaque = alpha;
                for (int x = c * side; x < std::min(s->w, (c + 1) * side); ++x) {
                    seen |= row[x];
                    opaque &= row[x];
                }
                any[static_cast<size_t>(c)] |= seen;
                all[static_cast<size_t>(c)] &= opaque;
            }
        }
        for (int c = 0; c < columns; ++c)
            cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] =
                (all[static_cast<size_t>(c)] & alpha) == alpha ? OpaqueCell
                : (any[static_cast<size_t>(c)] & alpha) != 0   ? MixedCell
                                                                : ClearCell;
    }
    SDL_UnlockSurface(s);
    return cells;
}

// The cells of one kind as few rectangles: runs along each row, a run that the row below
// repeats grown down into it.
std::vector<SDL_Rect> CellRects(const std::vector<uint8_t>& cells, int columns, int rows, uint8_t kind, int side,
                                int width, int height)
{
    std::vector<SDL_Rect> done, open;
    for (int r = 0; r < rows; ++r) {
        std::vector<SDL_Rect> runs;
        for (int c = 0; c < columns;) {
            int end = c;
            while (end < columns && cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(end)] == kind)
                ++end;
            if (end > c) {
                runs.push_back({c * side, r * side, std::min(end * side, width) - c * side, std::min((r + 1) * side, height) - r * side});
                c = end;
            } else {
                ++c;
            }
        }
        std::vector<SDL_Rect> next;
        for (SDL_Rect run : runs) {
            auto above = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& o) { return o.x == run.x && o.w == run.w; });
            if (above != open.end()) {
                run.y = above->y;
                run.h += above->h;
                open.erase(above);
            }
            next.push_back(run);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

// SDL2_image keeps an SVG's proportions: a pixel short of the size asked for is filled with
// the picture's last row or column, so it is still copied at its size rather than scaled.
SDL_Surface* ToSize(SDL_Surface* s, int width, int height)
{
    if (s->w == width && s->h == height)
        return s;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (sized && s->w > 0 && s->h > 0) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, sized, nullptr);
        SDL_LockSurface(sized);
        auto* base = static_cast<Uint8*>(sized->pixels);
        auto pitch = static_cast<size_t>(sized->pitch);
        int w = std::min(s->w, width), h = std::min(s->h, height);
        for (int y = 0; y < h; ++y)
            for (int x = w; x < width; ++x)
                std::memcpy(base + y * pitch + static_cast<size_t>(x) * 4, base + y * pitch + static_cast<size_t>(w - 1) * 4, 4);
        for (int y = h; y < height; ++y)
            std::memcpy(base + y * pitch, base + static_cast<size_t>(h - 1) * pitch, static_cast<size_t>(width) * 4);
        SDL_UnlockSurface(sized);
    }
    SDL_FreeSurface(s);
    return sized;
}

// Opaque but for the faint edge a rasteriser leaves: such a picture is made wholly opaque
// (its alpha 255), so it is copied rather than blended. A row at a time, without a branch
// per pixel.
bool NearlyOpaque(SDL_Surface* s)
{
    constexpr uint32_t kNearlyOpaque = 240;
    const uint32_t shift = s->format->Ashift;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) +
                                                            static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
        uint32_t faint = 0;
        for (int x = 0; x < s->w; ++x)
            faint |= static_cast<uint32_t>(((row[x] >> shift) & 0xFFu) < kNearlyOpaque);
        opaque = faint == 0;
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// The RGBA32 pixels' alpha set to 255.
void ForceOpaque(SDL_Surface* s)
{
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
        for (int x = 0; x < s->w; ++x)
            row[x] |= s->format->Amask;
    }
    SDL_UnlockSurface(s);
}

// A texture of the pixels (RGBA32, or already in format) in format, wholly opaque when
// asked. The usual formats of a window take RGBA32 pixels with their channels moved in one
// pass (as SDL's conversion moves them, without its per-pixel path): straight into the
// texture's memory when it can be locked (a software renderer's is plain memory, so nothing
// is copied again), else in place when they are scratch (only their alpha, which stays
// where it is, is read after), else through a copy. Any other format is converted by SDL.
SDL_Texture* TextureOf(SDL_Renderer* renderer, uint32_t format, SDL_Surface* source, bool scratch, bool opaque, bool lockable)
{
    const bool swap = source->format->format == SDL_PIXELFORMAT_RGBA32 && format == SDL_PIXELFORMAT_ARGB8888 &&
                      SDL_BYTEORDER == SDL_LIL_ENDIAN;
    lockable = lockable && swap;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, lockable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             source->w, source->h);
    if (!texture)
        return nullptr;
    if (!swap && opaque)
        ForceOpaque(source);
    if (source->format->format == format) {
        SDL_UpdateTexture(texture, nullptr, source->pixels, source->pitch);
    } else if (swap) {
        // RGBA32 is R, G, B, A in memory; ARGB8888 is B, G, R, A: red and blue change places.
        const auto w = static_cast<size_t>(source->w);
        const uint32_t alpha = opaque ? 0xFF000000u : 0;
        void* locked = nullptr;
        int lockedPitch = 0;
        if (!lockable || SDL_LockTexture(texture, nullptr, &locked, &lockedPitch) != 0)
            locked = nullptr;
        std::unique_ptr<uint32_t[]> copy(locked || scratch ? nullptr : new uint32_t[w * static_cast<size_t>(source->h)]);
        const size_t pitch = locked ? static_cast<size_t>(lockedPitch) : scratch ? static_cast<size_t>(source->pitch) : w * 4;
        auto* out = locked ? static_cast<Uint8*>(locked) : scratch ? static_cast<Uint8*>(source->pixels) : reinterpret_cast<Uint8*>(copy.get());
        for (int y = 0; y < source->h; ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(source->pixels) +
                                                                 static_cast<size_t>(y) * static_cast<size_t>(source->pitch));
            auto* to = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * pitch);
            for (size_t x = 0; x < w; ++x) {
                uint32_t v = from[x];
                to[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16) | alpha;
            }
        }
        if (locked)
            SDL_UnlockTexture(texture);
        else
            SDL_UpdateTexture(texture, nullptr, out, static_cast<int>(pitch));
    } else if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, format, 0)) {
        SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
        SDL_FreeSurface(converted);
    } else {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Borders and corners of art are in pixels of the image's declared size.
Toolkit::ArtSpec ScaledArt(Toolkit::ArtSpec art, float pixelsPerUnit)
{
    art.border *= pixelsPerUnit;
    art.corner *= pixelsPerUnit;
    return art;
}

int PixelSide(float v)
{
    return static_cast<int>(std::clamp(std::lround(std::isfinite(v) ? v : 1.0f), 1L,
                                       static_cast<long>(SdlRenderer::MaxRasterSide)));
}

// The image's packed bytes, else its file.
SDL_RWops* OpenFile(const Toolkit::ImageDef& image)
{
    if (image.bytes)
        return SDL_RWFromConstMem(image.bytes->data(), static_cast<int>(image.bytes->size()));
    return image.file.empty() ? nullptr : SDL_RWFromFile(image.file.c_str(), "rb");
}

// The format of a picture kept for drawing into pixelFormat: that format if it has alpha,
// else its own layout with the unused byte as alpha.
uint32_t WithAlpha(uint32_t pixelFormat)
{
    if (SDL_ISPIXELFORMAT_ALPHA(pixelFormat))
        return pixelFormat;
    switch (pixelFormat) {
    case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888: return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888: return SDL_PIXELFORMAT_BGRA8888;
    default: return SDL_PIXELFORMAT_ARGB8888;
    }
}

// PNG files are drawn from their own pixels; SVG files and art are drawn at the size in use.
bool IsVector(const Toolkit::ImageDef& image)
{
    return image.IsSvg() || (image.file.empty() && image.art);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, uint32_t pixelFormat)
    : m_Renderer(renderer), m_Fonts(fonts), m_TextureFormat(WithAlpha(pixelFormat)), m_PixelFormat(pixelFormat)
{
    IMG_Init(IMG_INIT_PNG);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    m_Software = SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer()
{
    if (m_Keep)
        SDL_DestroyTexture(m_Keep);
    if (m_Spare)
        SDL_DestroyTexture(m_Spare);
    for (auto& [key, slot] : m_Images) {
        for (auto& raster : slot.rasters)
            SDL_DestroyTexture(raster.texture);
        if (slot.source)
            SDL_FreeSurface(slot.source);
    }
    for (auto& [key, entry] : m_Texts)
        SDL_DestroyTexture(entry.texture);
}

void SdlRenderer::BeginFrame()
{
    ++m_Frame;
    m_FrameRasters = 0;
    m_DrewStandIns = false;
}

void SdlRenderer::Clear(Toolkit::Color color)
{
    Outside();
    if (!m_InFrame)
        BeginFrame();
    m_Clips.clear();
    SDL_SetRenderDrawColor(m_Renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    if (m_Bound) {
        // Clearing ignores the clip: only the part being drawn is cleared.
        ApplyClip();
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_FRect r = ToSdl(*m_Bound);
        SDL_RenderFillRectF(m_Renderer, &r);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_RenderClear(m_Renderer);
}

void SdlRenderer::DropKept()
{
    ++m_KeepVersion;
    m_KeepCalls = 0;
    m_KeepScale = 1;
    m_KeepOffset = {};
    m_KeepApprox = false;
    m_StillFrames = 0;
}

void SdlRenderer::DrawFrame(const DrawList& frame, const DrawList& before)
{
    BeginFrame();
    m_InFrame = true;
    m_MovedKept = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    if (m_Keep && (m_KeepWidth != w || m_KeepHeight != h)) {
        SDL_DestroyTexture(m_Keep);
        m_Keep = nullptr;
        if (m_Spare)
            SDL_DestroyTexture(m_Spare);
        m_Spare = nullptr;
        DropKept();
    }
    const size_t same = frame.CommonStart(before);
    // A frame beginning otherwise than the last: maybe the view moved. Asked where the kept
    // calls and the steady starts of the last frame fall in this one.
    DrawList::Move move;
    if (!before.Empty() && (m_KeepCalls > same || same < MinKeptCalls)) {
        std::vector<size_t> marks{m_KeepCalls};
        marks.insert(marks.end(), m_Steady.begin(), m_Steady.end() - 1);
        move = frame.MovedStart(before, marks, {0, 0, static_cast<float>(w), static_cast<float>(h)});
    }
    // While the view zooms, pictures already made at some size stand in for the sizes the
    // zoom passes through; their own are made once it is still.
    m_Zooming = move.calls > 0 && move.scale != 1;
    const bool moved = move.calls > same;
    // Where the last frame's first calls fall in this one, as far as this one draws them alike.
    auto image = [&](size_t mark, size_t k) {
        if (!moved)
            return std::min(mark, same);
        return mark >= move.otherCalls ? move.calls : move.marked[k];
    };
    if (m_KeepCalls > same) {
        // The kept pixels serve while their calls still begin the frame, moved or not; once
        // not, never again.
        if (!MoveKept(frame, move, move.calls > 0 ? move.marked[0] : 0, w, h))
            DropKept();
    } else if (m_KeepApprox && ++m_StillFrames >= RestFrames) {
        // The view is still again: what moved pixels stood in for is drawn afresh.
        DropKept();
    }
    // This frame begins with the last one's calls drawn alike (the same, or moved as the
    // view moved) up to drawnAlike. A start is steady once it has begun SteadyFrames frames
    // running so; a frame with none before counts as steady throughout.
    const size_t drawnAlike = std::max(same, move.calls);
    std::array<size_t, SteadyFrames> steady;
    for (size_t k = 0; k < steady.size(); ++k)
        steady[k] = before.Empty() ? frame.Size() : k == 0 ? drawnAlike : std::min(drawnAlike, image(m_Steady[k - 1], k));
    m_Steady = steady;
    size_t from = m_Keep ? m_KeepCalls : 0;
    // The keep grows over steady calls only: what changes now and then (a boat far out of
    // view following its voyage every few frames) would make the kept pixels useless the
    // next time it changes. While too little is steady to be worth keeping (just after a
    // change early in the frame, most often a change made once), it takes all drawn alike.
    const size_t grow = std::min(drawnAlike, steady.back() >= MinKeptCalls ? steady.back() : drawnAlike);
    if (grow >= MinKeptCalls && grow > from) {
        if (!m_Keep) {
            m_Keep = SDL_CreateTexture(m_Renderer, m_PixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
            m_KeepWidth = w;
            m_KeepHeight = h;
        }
        if (from == 0)
            DropKept();
        if (m_Keep && SDL_SetRenderTarget(m_Renderer, m_Keep) == 0) {
            SDL_RenderSetClipRect(m_Renderer, nullptr);
            frame.Replay(*this, from, grow);
            SDL_SetRenderTarget(m_Renderer, nullptr);
            ++m_KeepVersion;
            // Pixels made with stand-in sizes are kept only until the view is still.
            m_KeepApprox = m_KeepApprox || m_DrewStandIns;
            m_KeepCalls = grow;
            from = grow;
        } else {
            DropKept();
            from = 0;
        }
    }
    m_KeptCalls = from;
    if (from > 0) {
        m_Clips.clear();
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        SDL_SetTextureBlendMode(m_Keep, SDL_BLENDMODE_NONE);
        if (m_ShowsFrame && m_ShownKeepVersion == m_KeepVersion) {
            for (const SDL_Rect& r : m_DrawnOver)
                SDL_RenderCopy(m_Renderer, m_Keep, &r, &r);
        } else {
            SDL_RenderCopy(m_Renderer, m_Keep, nullptr, nullptr);
        }
    }
    frame.Replay(*this, from);
    m_InFrame = false;
    m_Zooming = false;
    m_ShowsFrame = m_Software && from > 0 && DrawnOver(frame, from, w, h);
    m_ShownKeepVersion = m_KeepVersion;
    m_Scratch = Toolkit::Bitmap{};
}

bool SdlRenderer::DrawnOver(const DrawList& frame, size_t from, int width, int height)
{
    m_DrawnOver.clear();
    auto touched = frame.Touched(from);
    if (!touched)
        return false;
    const SDL_Rect canvas{0, 0, width, height};
    long long area = 0;
    for (const Toolkit::Rect& t : *touched) {
        if (!std::isfinite(t.x) || !std::isfinite(t.y) || !std::isfinite(t.width) || !std::isfinite(t.height))
            return false;
        // Two pixels more each way: calls are drawn on whole pixels, rounded either way.
        auto left = static_cast<int>(std::clamp(std::floor(t.x) - 2, -1.0f, static_cast<float>(width)));
        auto top = static_cast<int>(std::clamp(std::floor(t.y) - 2, -1.0f, static_cast<float>(height)));
        auto right = static_cast<int>(std::clamp(std::ceil(t.Right()) + 2, -1.0f, static_cast<float>(width)));
        auto bottom = static_cast<int>(std::clamp(std::ceil(t.Bottom()) + 2, -1.0f, static_cast<float>(height)));
        SDL_Rect r{left, top, right - left, bottom - top}, on{};
        if (!SDL_IntersectRect(&r, &canvas, &on))
            continue;
        // Rects that overlap become one.
        for (auto it = m_DrawnOver.begin(); it != m_DrawnOver.end();) {
            if (SDL_HasIntersection(&*it, &on)) {
                SDL_UnionRect(&*it, &on, &on);
                area -= static_cast<long long>(it->w) * it->h;
                m_DrawnOver.erase(it);
                it = m_DrawnOver.begin();
            } else {
                ++it;
            }
        }
        area += static_cast<long long>(on.w) * on.h;
        m_DrawnOver.push_back(on);
    }
    // Past half the canvas one copy of it all costs less than many.
    return 2 * area <= static_cast<long long>(width) * height;
}

bool SdlRenderer::MoveKept(const DrawList& frame, const DrawList::Move& move, size_t keptCalls, int width, int height)
{
    if (!m_Keep || m_KeepCalls < MinKeptCalls || keptCalls == 0)
        return false;
    // Kept pixel k shows this frame's point scale * k + offset; they go to whole pixels.
    const float scale = move.scale * m_KeepScale;
    const Toolkit::Vec2 offset = m_KeepOffset * move.scale + move.offset;
    SDL_Rect to{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
                static_cast<int>(std::lround(scale * static_cast<float>(width))),
                static_cast<int>(std::lround(scale * static_cast<float>(height)))};
    SDL_Rect canvas{0, 0, width, height}, stays{};
    // Drawing more than half the screen anew is a frame drawn afresh.
    if (to.w <= 0 || to.h <= 0 || !SDL_IntersectRect(&to, &canvas, &stays) || 2 * stays.w * stays.h < width * height)
        return false;
    if (!m_Spare)
        m_Spare = SDL_CreateTexture(m_Renderer, m_PixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_Spare || SDL_SetRenderTarget(m_Renderer, m_Spare) != 0)
        return false;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetTextureBlendMode(m_Keep, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_Renderer, m_Keep, nullptr, &to);
    // What the move uncovered: the bands above and below what stays, and beside it.
    const SDL_Rect bands[] = {
        {0, 0, width, stays.y},
        {0, stays.y + stays.h, width, height - stays.y - stays.h},
        {0, stays.y, stays.x, stays.h},
        {stays.x + stays.w, stays.y, width - stays.x - stays.w, stays.h},
    };
    for (const SDL_Rect& band : bands) {
        if (band.w <= 0 || band.h <= 0)
            continue;
        m_Bound = Toolkit::Rect{static_cast<float>(band.x), static_cast<float>(band.y), static_cast<float>(band.w),
                                static_cast<float>(band.h)};
        m_Clips.clear();
        ApplyClip();
        frame.Replay(*this, 0, keptCalls);
    }
    m_Bound.reset();
    m_Clips.clear();
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    std::swap(m_Keep, m_Spare);
    ++m_KeepVersion;
    m_KeepCalls = keptCalls;
    // The pixels copied now show point p at (p - offset') / scale' of the new kept pixels.
    m_KeepScale = scale * static_cast<float>(width) / static_cast<float>(to.w);
    m_KeepOffset = offset - Toolkit::Vec2{static_cast<float>(to.x), static_cast<float>(to.y)} * m_KeepScale;
    const bool exact = std::abs(m_KeepScale - 1) < 1e-5f && std::abs(m_KeepOffset.x) < 0.01f && std::abs(m_KeepOffset.y) < 0.01f;
    if (exact) {
        m_KeepScale = 1;
        m_KeepOffset = {};
    }
    m_KeepApprox = m_KeepApprox || !exact || m_DrewStandIns;
    m_StillFrames = 0;
    m_MovedKept = true;
    return true;
}

void SdlRenderer::FillRect(const Toolkit::Rect& rect, Toolkit::Color color)
{
    Outside();
    SDL_SetRenderDrawColor(m_Renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(m_Renderer, &r);
}

size_t SdlRenderer::CachedRasters() const
{
    size_t n = 0;
    for (const auto& [key, slot] : m_Images)
        n += slot.rasters.size();
    return n;
}

SDL_Surface* SdlRenderer::LoadFile(const Toolkit::ImageDef& image)
{
    SDL_RWops* rw = OpenFile(image);
    return rw ? AsRgba(IMG_Load_RW(rw, 1)) : nullptr;
}

SDL_Surface* SdlRenderer::Rasterise(const Toolkit::ImageDef& image, const Toolkit::ImageStyle& style, int width,
                                    int height)
{
    ++m_FrameRasters;
    ++m_Rasterisations;
    if (image.IsSvg()) {
        std::vector<uint8_t> read;
        std::span<const uint8_t> bytes;
        if (image.bytes)
            bytes = *image.bytes;
        else if (auto file = image.file.empty() ? std::nullopt : Engine::ReadWholeFile(image.file, MaxSvgBytes))
            bytes = read = std::move(*file);
        if (SDL_Surface* kept = m_Store.Find(bytes, width, height, &m_Scratch.rgba))
            return kept;
        SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* svg = rw ? AsRgba(IMG_LoadSizedSVG_RW(rw, width, height)) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        if (svg) {
            SDL_Surface* sized = ToSize(svg, width, height);
            m_Store.Keep(bytes, sized);
            return sized;
        }
        if (m_Warned.insert(image.key).second)
            Engine::Log::Warning("UI image {}: {} cannot be read; {} stands in", image.key, image.file,
                                 image.art ? "its art" : "a placeholder");
    }
    if (image.art) {
        const Toolkit::ArtSpec art = ScaledArt(*image.art, style.pixelsPerUnit);
        const std::vector<uint8_t> recipe = Toolkit::ArtRecipe(art);
        if (SDL_Surface* kept = m_Store.Find(recipe, width, height, &m_Scratch.rgba))
            return kept;
        Toolkit::DrawArt(art, width, height, m_Scratch);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(m_Scratch.rgba.data(), m_Scratch.width, m_Scratch.height, 32,
                                                           m_Scratch.width * 4, SDL_PIXELFORMAT_RGBA32);
        m_Store.Keep(recipe, s);
        return s;
    }
    return SurfaceFrom(Toolkit::DrawPlaceholder(width, height, image.key));
}

bool SdlRenderer::AddRaster(ImageSlot& slot, SDL_Surface* pixels, int width, int height, bool scratch)
{
    if (!pixels)
        return false;
    Raster raster;
    raster.opaque = NearlyOpaque(pixels);
    raster.texture = TextureOf(m_Renderer, m_TextureFormat, pixels, scratch, raster.opaque, m_Software);
    raster.width = width;
    raster.height = height;
    raster.fits = pixels->w == width && pixels->h == height;
    raster.lastFrame = m_Frame;
    raster.bytes = static_cast<size_t>(pixels->w) * static_cast<size_t>(pixels->h) * 4;
    if (!raster.opaque && pixels->w * pixels->h >= CellPictureArea) {
        int columns = (pixels->w + CellSide - 1) / CellSide, rows = (pixels->h + CellSide - 1) / CellSide;
        auto cells = ClassifyCells(pixels, CellSide, columns, rows);
        raster.opaqueParts = CellRects(cells, columns, rows, OpaqueCell, CellSide, pixels->w, pixels->h);
        raster.mixedParts = CellRects(cells, columns, rows, MixedCell, CellSide, pixels->w, pixels->h);
    }
    if (!raster.texture)
        return false;
    slot.rasters.push_back(raster);
    m_RasterBytes += raster.bytes;
    return true;
}

SdlRenderer::Raster* SdlRenderer::FromFile(const Toolkit::ImageDef& image, const Toolkit::ImageStyle& style, ImageSlot& slot)
{
    if (!slot.sourceTried) {
        slot.sourceTried = true;
        slot.source = LoadFile(image);
        if (!slot.source && !image.art) {
            if (m_Warned.insert(image.key).second)
                Engine::Log::Warning("UI image {}: {} cannot be read; a placeholder stands in", image.key, image.file);
            slot.source = SurfaceFrom(Toolkit::DrawPlaceholder(PixelSide(image.size.x), PixelSide(image.size.y), image.key));
        }
        if (slot.source) {
            ApplyFilter(slot.source, style.filter);
            Mirror(slot.source, style.flipX, style.flipY);
        }
    }
    if (!slot.source)
        return nullptr;
    if (slot.rasters.empty())
        AddRaster(slot, slot.source, slot.source->w, slot.source->h, false);
    return slot.rasters.empty() ? nullptr : &slot.rasters.front();
}

const SdlRenderer::Raster* SdlRenderer::ImageRaster(const Toolkit::ImageDef& image, const Toolkit::ImageStyle& style,
                                                    int width, int height)
{
    const auto& f = style.filter;
    bool artScaled = image.art && !image.IsSvg();
    // A mirrored picture is kept mirrored: SDL copies a flipped texture through a scratch
    // surface each time, half again the cost of a plain copy.
    std::string key = fmt::format("{}|{:g}|{:g}|{:g}|{:.2f}|{:d}{:d}", image.key, f.brightness, f.contrast, f.saturation,
                                  artScaled ? style.pixelsPerUnit : 0.0f, style.flipX, style.flipY);
    ImageSlot& slot = m_Images[key];
    Raster* fixed = nullptr;
    if (!IsVector(image) && (fixed = FromFile(image, style, slot)))
        return fixed;
    if (!IsVector(image) && !image.art)
        return nullptr;
    // A PNG that cannot be read leaves its art: drawn at the size in use like any art.
    auto exact = std::find_if(slot.rasters.begin(), slot.rasters.end(),
                              [&](const Raster& r) { return r.width == width && r.height == height; });
    if (exact != slot.rasters.end()) {
        exact->lastFrame = m_Frame;
        return &*exact;
    }
    if ((m_Zooming || m_FrameRasters >= RastersPerFrame) && !slot.rasters.empty()) {
        auto nearest = std::min_element(slot.rasters.begin(), slot.rasters.end(), [&](const Raster& a, const Raster& b) {
            return std::abs(a.width - width) + std::abs(a.height - height) <
                   std::abs(b.width - width) + std::abs(b.height - height);
        });
        nearest->lastFrame = m_Frame;
        m_DrewStandIns = true;
        return &*nearest;
    }
    SDL_Surface* pixels = Rasterise(image, style, width, height);
    if (pixels) {
        ApplyFilter(pixels, f);
        Mirror(pixels, style.flipX, style.flipY);
    }
    bool added = AddRaster(slot, pixels, width, height, true);
    if (pixels)
        SDL_FreeSurface(pixels);
    if (!added)
        return nullptr;
    const Raster* made = &slot.rasters.back();
    if (m_RasterBytes > RasterCacheBytes) {
        Evict();
        made = &m_Images[key].rasters.back();
    }
    return made;
}

// Frees the rasters used longest ago, never one of this frame, until the cache fits.
void SdlRenderer::Evict()
{
    while (m_RasterBytes > RasterCacheBytes) {
        ImageSlot* oldestSlot = nullptr;
        size_t oldestIndex = 0;
        uint64_t oldestFrame = m_Frame;
        for (auto& [key, slot] : m_Images) {
            if (slot.source)
                continue; // a file's one texture is kept
            for (size_t i = 0; i < slot.rasters.size(); ++i)
                if (slot.rasters[i].lastFrame < oldestFrame) {
                    oldestFrame = slot.rasters[i].lastFrame;
                    oldestSlot = &slot;
                    oldestIndex = i;
                }
        }
        if (!oldestSlot)
            return;
        Raster& r = oldestSlot->rasters[oldestIndex];
        m_RasterBytes -= r.bytes;
        SDL_DestroyTexture(r.texture);
        oldestSlot->rasters.erase(oldestSlot->rasters.begin() + static_cast<std::ptrdiff_t>(oldestIndex));
    }
}

void SdlRenderer::DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, const Toolkit::ImageStyle& style)
{
    Outside();
    if (!(rect.width > 0 && rect.height > 0) || !std::isfinite(rect.x) || !std::isfinite(rect.y))
        return;
    // Whole pixels, so an image made at its size is copied without scaling; the size alone
    // decides them, so a picture moving by parts of a pixel keeps its size.
    float left = std::round(rect.x), top = std::round(rect.y);
    int width = PixelSide(rect.width), height = PixelSide(rect.height);
    // An image out of sight is not drawn, so it is never rasterised either: a chart larger
    // than the window makes only what shows.
    if (!Visible(left, top, width, height))
        return;
    const Raster* raster = ImageRaster(image, style, width, height);
    if (!raster)
        return;
    const auto& tint = style.tint;
    bool plain = raster->opaque && Byte(tint.a) == 255;
    SDL_SetTextureBlendMode(raster->texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(raster->texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(raster->texture, Byte(tint.a));
    bool sized = raster->fits && raster->width == width && raster->height == height;
    if (sized && raster->Cut() && Byte(tint.a) == 255) {
        DrawCells(*raster, static_cast<int>(left), static_cast<int>(top));
        return;
    }
    if (sized) {
        SDL_Rect r{static_cast<int>(left), static_cast<int>(top), width, height};
        SDL_RenderCopy(m_Renderer, raster->texture, nullptr, &r);
        return;
    }
    SDL_FRect r = ToSdl(rect);
    SDL_RenderCopyF(m_Renderer, raster->texture, nullptr, &r);
}

// The opaque parts copied, then the mixed ones blended: one change of blend mode each.
void SdlRenderer::DrawCells(const Raster& raster, int left, int top)
{
    for (int pass = 0; pass < 2; ++pass) {
        const auto& parts = pass == 0 ? raster.opaqueParts : raster.mixedParts;
        if (parts.empty())
            continue;
        SDL_SetTextureBlendMode(raster.texture, pass == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (const SDL_Rect& part : parts) {
            SDL_Rect dst{left + part.x, top + part.y, part.w, part.h};
            SDL_RenderCopy(m_Renderer, raster.texture, &part, &dst);
        }
    }
}

const SdlRenderer::TextEntry* SdlRenderer::Text(std::string_view line, float fontSize, SDL_Color color)
{
    std::string key = fmt::format("{:.2f}|{:02x}{:02x}{:02x}{:02x}|{}", fontSize, color.r, color.g, color.b, color.a, line);
    if (auto it = m_Texts.find(key); it != m_Texts.end()) {
        m_TextAges.splice(m_TextAges.begin(), m_TextAges, it->second.age);
        return &it->second;
    }
    // The face is the nearest whole pixel size. What it renders is kept scaled to the size
    // asked for, where that differs by a pixel or more.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize)), 4, 256);
    TTF_Font* face = m_Fonts.Face(static_cast<float>(pixelSize));
    if (!face)
        return nullptr;
    std::string text(line);
    // Rendered in its colour and see-through as asked: a texture drawn with a colour or alpha
    // modulation, or scaled as it is drawn, takes SDL's slow blending path, ten times the
    // cost of a plain blend.
    SDL_Surface* source = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    // Kept in the format it comes in when that is the textures' own, else moved to RGBA32.
    if (source && source->format->format != m_TextureFormat)
        source = AsRgba(source);
    if (!source)
        return nullptr;
    const float s = fontSize / static_cast<float>(pixelSize);
    const auto w = static_cast<float>(source->w), h = static_cast<float>(source->h);
    if (std::abs(w * (s - 1)) >= 1 || std::abs(h * (s - 1)) >= 1) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(std::lround(w * s))),
                                                            std::max(1, static_cast<int>(std::lround(h * s))), 32,
                                                            source->format->format);
        if (sized && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) != 0) {
            SDL_FreeSurface(sized);
            sized = nullptr;
        }
        SDL_FreeSurface(source);
        source = sized;
        if (!source)
            return nullptr;
    }
    if (color.a != 255)
        ScaleAlpha(source, color.a);
    SDL_Texture* texture = TextureOf(m_Renderer, m_TextureFormat, source, true, false, m_Software);
    TextEntry entry{texture, source->w, source->h, {}};
    SDL_FreeSurface(source);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (m_Texts.size() >= TextCacheSize) {
        auto oldest = m_Texts.find(m_TextAges.back());
        SDL_DestroyTexture(oldest->second.texture);
        m_Texts.erase(oldest);
        m_TextAges.pop_back();
    }
    m_TextAges.push_front(key);
    entry.age = m_TextAges.begin();
    return &m_Texts.emplace(std::move(key), entry).first->second;
}

void SdlRenderer::DrawText(std::string_view utf8Line, Toolkit::Vec2 topLeft, float fontSize, Toolkit::Color color)
{
    Outside();
    if (!std::isfinite(topLeft.x) || !std::isfinite(topLeft.y))
        return;
    fontSize = std::isfinite(fontSize) ? fontSize : 0.0f;
    const TextEntry* entry = Text(utf8Line, fontSize, SDL_Color{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)});
    if (!entry)
        return;
    // On whole pixels, so it is copied as it was made.
    SDL_Rect r{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), entry->width, entry->height};
    SDL_RenderCopy(m_Renderer, entry->texture, nullptr, &r);
}

void SdlRenderer::DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color)
{
    Outside();
    if (points.size() < 2 || !(width > 0))
        return;
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size() * 4);
    indices.reserve(points.size() * 6);
    float half = width / 2;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Toolkit::Vec2 a = points[i], b = points[i + 1];
        Toolkit::Vec2 d = b - a;
        float len = d.Length();
        if (!(len > 0))
            continue;
        // Each segment is a quad, a little longer so consecutive segments overlap at joints.
        Toolkit::Vec2 along = d * (half / len);
        Toolkit::Vec2 n{-along.y, along.x};
        Toolkit::Vec2 a0 = a - along * 0.5f, b0 = b + along * 0.5f;
        int base = static_cast<int>(vertices.size());
        for (Toolkit::Vec2 p : {a0 + n, a0 - n, b0 - n, b0 + n})
            vertices.push_back({{p.x, p.y}, c, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }
    if (!vertices.empty())
        SDL_RenderGeometry(m_Renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
}

bool SdlRenderer::Visible(float left, float top, int width, int height) const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    Toolkit::Rect view{0, 0, static_cast<float>(w), static_cast<float>(h)};
    if (!m_Clips.empty())
        view = view.Intersect(m_Clips.back());
    if (m_Bound)
        view = view.Intersect(*m_Bound);
    return left < view.Right() && left + static_cast<float>(width) > view.x && top < view.Bottom() &&
           top + static_cast<float>(height) > view.y;
}

void SdlRenderer::PushClip(const Toolkit::Rect& rect)
{
    m_Clips.push_back(m_Clips.empty() ? rect : m_Clips.back().Intersect(rect));
    ApplyClip();
}

void SdlRenderer::PopClip()
{
    if (!m_Clips.empty())
        m_Clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip()
{
    if (m_Clips.empty() && !m_Bound) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const auto r = m_Clips.empty() ? *m_Bound : m_Bound ? m_Clips.back().Intersect(*m_Bound) : m_Clips.back();
    int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    SDL_Rect clip{x, y, std::max(0, static_cast<int>(std::ceil(r.Right())) - x),
                  std::max(0, static_cast<int>(std::ceil(r.Bottom())) - y)};
    SDL_RenderSetClipRect(m_Renderer, &clip);
}

} // namespace Kestrola::Vexo::Backend
