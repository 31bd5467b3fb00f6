#pragma once
#include "Engine/Task.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Kestrola::Vexo::Data {

// The whole text of one UI language file, kept for the UI.
class UILanguageContents {
public:
    // Loads fileName.xml through the text loader and keeps its text.
    static Engine::Task LoadUILanguageSync(std::string fileName);
    static const std::optional<std::string>& CurUILanguageContent() { return s_ContentsXml; }
    static void ParseSysTip(std::span<const uint8_t> stream);
    static void ReleaseContents() { s_ContentsXml.reset(); }

private:
    static std::optional<std::string> s_ContentsXml;
};

} // namespace Kestrola::Vexo::Data
