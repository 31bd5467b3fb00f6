// The pack manifest reader on arbitrary bytes. Besides not crashing, what it reads must
// survive a write and a second read unchanged.
#include "Engine/Log.h"
#include "Loader/AssetBundleConfig.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

using Kestrola::Vexo::Loader::AssetBundleConfig;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Bad input is logged on every run; keep the console quiet.
    Kestrola::Vexo::Engine::Log::SetMinimumLevel(Kestrola::Vexo::Engine::LogLevel::Error);
    if (auto logger = spdlog::get("vexo"))
        logger->set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AssetBundleConfig config;
    config.ParseConfig({data, size});
    const std::string text = config.WriteConfig();
    // Invalid bytes grow when decoded, so a rewrite may pass the size bound: not comparable.
    if (text.size() > AssetBundleConfig::kMaxManifestBytes)
        return 0;
    AssetBundleConfig again;
    again.ParseConfig({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!(again == config) || again.WriteConfig() != text)
        std::abort();
    return 0;
}
