#pragma once
#include "Toolkit/Backend.h"

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace Kestrola::Vexo::Backend {

// The CJK font through SDL2_ttf, one opened face per pixel size. The path comes from a
// setting; when it is empty or cannot be opened, the usual Debian font folders are
// searched (the WenQuanYi Micro Hei font first). Without any font, text is measured
// like the Null backend does and not drawn, and that is logged once.
class SdlFonts final : public Toolkit::IFontMetrics {
public:
    explicit SdlFonts(const std::string& fontPath = {});
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    float LineHeight(float fontSize) const override;
    float Advance(char32_t codePoint, float fontSize) const override;

    bool Loaded() const { return !m_Path.empty(); }
    const std::string& Path() const { return m_Path; }
    // The face for a pixel size (4 to 256), or null without a font.
    _TTF_Font* Face(float pixelSize) const;

    // Where the fallback search looks, in order of preference.
    static std::string FindSystemFont();

private:
    std::string m_Path;
    // The font file mapped into memory, shared by every face; none when it cannot be.
    void* m_Mapped = nullptr;
    size_t m_MappedBytes = 0;
    mutable std::map<int, _TTF_Font*> m_Faces;
    mutable std::unordered_map<uint64_t, float> m_Advances; // (size, code point) → advance
};

} // namespace Kestrola::Vexo::Backend
