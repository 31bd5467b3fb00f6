/*
 * Loads one XML text through the shared text loader, decodes it and keeps it whole until the next
 * load replaces it or it is released.
 */
#include "Data/UILanguageContents.h"

#include "Common/FileStreamEx.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"

namespace Kestrola::Vexo::Data {

std::optional<std::string> UILanguageContents::s_ContentsXml;

Engine::Task UILanguageContents::LoadUILanguageSync(std::string fileName)
{
    auto& loader = Loader::TextLoader::Instance();
    co_await loader.LoadTextSymc(fileName, "xml");
    // With no buffer the previous text, if there is one, stays in place.
    if (const auto* bytes = loader.GetBuffer(fileName))
        ParseSysTip(*bytes);
    else
        Engine::Log::Error("SystemTips file load failed, file buffer can not be null.");
    loader.UnloadText(fileName);
}

void UILanguageContents::ParseSysTip(std::span<const uint8_t> stream)
{
    s_ContentsXml = Common::DecodeUtf8(stream);
}

} // namespace Kestrola::Vexo::Data
