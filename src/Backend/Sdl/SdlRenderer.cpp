#include "Backend/Sdl/SdlRenderer.h"

#include "Engine/Log.h"
#include "Toolkit/Art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <fmt/format.h>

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

// The same pixels through the colour filter, as a new surface.
SDL_Surface* Filtered(SDL_Surface* source, const Toolkit::ColorFilter& filter)
{
    SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s)
        return nullptr;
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
    return s;
}

SDL_FRect ToSdl(const Toolkit::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts) : m_Renderer(renderer), m_Fonts(fonts)
{
    IMG_Init(IMG_INIT_PNG);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer()
{
    for (auto& [key, entry] : m_Images) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
        if (entry.pixels)
            SDL_FreeSurface(entry.pixels);
    }
    for (auto& [key, entry] : m_Texts)
        SDL_DestroyTexture(entry.texture);
}

void SdlRenderer::Clear(Toolkit::Color color)
{
    m_Clips.clear();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderClear(m_Renderer);
}

void SdlRenderer::FillRect(const Toolkit::Rect& rect, Toolkit::Color color)
{
    SDL_SetRenderDrawColor(m_Renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(m_Renderer, &r);
}

SDL_Surface* SdlRenderer::LoadPixels(const Toolkit::ImageDef& image)
{
    int w = static_cast<int>(std::lround(image.size.x)), h = static_cast<int>(std::lround(image.size.y));
    if (!image.file.empty()) {
        if (SDL_Surface* loaded = IMG_Load(image.file.c_str())) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            if (rgba)
                return rgba;
        }
        if (!image.art && m_Warned.insert(image.key).second)
            Engine::Log::Warning("UI image {}: {} cannot be read; a placeholder stands in", image.key, image.file);
    }
    if (image.art)
        return SurfaceFrom(Toolkit::DrawArt(*image.art, w, h));
    if (image.file.empty() && m_Warned.insert(image.key).second)
        Engine::Log::Warning("UI image {} has no file and no art; a placeholder stands in", image.key);
    return SurfaceFrom(Toolkit::DrawPlaceholder(w, h, image.key));
}

SDL_Texture* SdlRenderer::ImageTexture(const Toolkit::ImageDef& image, const Toolkit::ColorFilter& filter)
{
    auto& base = m_Images[image.key];
    if (!base.pixels) {
        base.pixels = LoadPixels(image);
        if (base.pixels)
            base.texture = SDL_CreateTextureFromSurface(m_Renderer, base.pixels);
    }
    if (filter.IsIdentity() || !base.pixels)
        return base.texture;
    std::string key =
        fmt::format("{}|{:g}|{:g}|{:g}", image.key, filter.brightness, filter.contrast, filter.saturation);
    auto& variant = m_Images[key];
    if (!variant.texture) {
        SDL_Surface* pixels = Filtered(m_Images[image.key].pixels, filter);
        if (pixels) {
            variant.texture = SDL_CreateTextureFromSurface(m_Renderer, pixels);
            SDL_FreeSurface(pixels);
        }
    }
    return variant.texture;
}

void SdlRenderer::DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, Toolkit::Color tint,
                            const Toolkit::ColorFilter& filter)
{
    SDL_Texture* texture = ImageTexture(image, filter);
    if (!texture)
        return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(tint.a));
    SDL_FRect r = ToSdl(rect);
    SDL_RenderCopyF(m_Renderer, texture, nullptr, &r);
}

const SdlRenderer::TextEntry* SdlRenderer::Text(std::string_view line, int pixelSize)
{
    std::string key = std::to_string(pixelSize) + "|" + std::string(line);
    if (auto it = m_Texts.find(key); it != m_Texts.end()) {
        m_TextAges.splice(m_TextAges.begin(), m_TextAges, it->second.age);
        return &it->second;
    }
    TTF_Font* face = m_Fonts.Face(static_cast<float>(pixelSize));
    if (!face)
        return nullptr;
    std::string text(line);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    TextEntry entry{texture, surface->w, surface->h, {}};
    SDL_FreeSurface(surface);
    if (!texture)
        return nullptr;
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
    int size = std::clamp(static_cast<int>(std::lround(std::isfinite(fontSize) ? fontSize : 0.0f)), 4, 256);
    const TextEntry* entry = Text(utf8Line, size);
    if (!entry)
        return;
    SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(entry->texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(entry->texture, Byte(color.a));
    // The face is the nearest whole pixel size; scale the texture to the size asked for.
    float s = fontSize / static_cast<float>(size);
    SDL_FRect r{topLeft.x, topLeft.y, static_cast<float>(entry->width) * s, static_cast<float>(entry->height) * s};
    SDL_RenderCopyF(m_Renderer, entry->texture, nullptr, &r);
}

void SdlRenderer::DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color)
{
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
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const auto& r = m_Clips.back();
    int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    SDL_Rect clip{x, y, std::max(0, static_cast<int>(std::ceil(r.Right())) - x),
                  std::max(0, static_cast<int>(std::ceil(r.Bottom())) - y)};
    SDL_RenderSetClipRect(m_Renderer, &clip);
}

} // namespace Kestrola::Vexo::Backend
