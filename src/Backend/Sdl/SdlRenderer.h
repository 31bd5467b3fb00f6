#pragma once
#include "Backend/Sdl/SdlFonts.h"
#include "Toolkit/Backend.h"
#include "Toolkit/ImageDef.h"

#include <list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Kestrola::Vexo::Backend {

// Draws the toolkit tree with an SDL_Renderer (a window's or a software one). Images are
// loaded once per item (PNG, else art drawn by code, else a placeholder with a warning),
// filtered variants are kept beside them, and rendered texts are kept in a bounded cache.
class SdlRenderer final : public Toolkit::IRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Clear(Toolkit::Color color) override;
    void FillRect(const Toolkit::Rect& rect, Toolkit::Color color) override;
    void DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect& rect, Toolkit::Color tint,
                   const Toolkit::ColorFilter& filter) override;
    void DrawText(std::string_view utf8Line, Toolkit::Vec2 topLeft, float fontSize, Toolkit::Color color) override;
    void DrawPolyline(std::span<const Toolkit::Vec2> points, float width, Toolkit::Color color) override;
    void PushClip(const Toolkit::Rect& rect) override;
    void PopClip() override;

    SDL_Renderer* Handle() const { return m_Renderer; }
    size_t CachedTexts() const { return m_Texts.size(); }
    static constexpr size_t TextCacheSize = 1024;

private:
    struct ImageEntry {
        SDL_Surface* pixels = nullptr; // RGBA, kept to make filtered variants
        SDL_Texture* texture = nullptr;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::list<std::string>::iterator age;
    };
    SDL_Texture* ImageTexture(const Toolkit::ImageDef& image, const Toolkit::ColorFilter& filter);
    SDL_Surface* LoadPixels(const Toolkit::ImageDef& image);
    const TextEntry* Text(std::string_view line, int pixelSize);
    void ApplyClip();

    SDL_Renderer* m_Renderer;
    SdlFonts& m_Fonts;
    std::unordered_map<std::string, ImageEntry> m_Images;
    std::unordered_map<std::string, TextEntry> m_Texts;
    std::list<std::string> m_TextAges; // most recently used first
    std::vector<Toolkit::Rect> m_Clips;
    std::set<std::string> m_Warned;
};

} // namespace Kestrola::Vexo::Backend
