// The UI package reader, and making every item of a package it accepts (with the
// language branch of the input's first byte), then laying out and hit-testing the made
// objects on a stage.
#include "Backend/Null/NullBackend.h"
#include "Engine/Log.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <string_view>

using namespace Kestrola::Vexo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bad input is logged on every run; keep the console quiet.
    static const bool quiet = [] {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error); // makes the logger, then mute it
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    Backend::NullFontMetrics fonts;
    Toolkit::Stage stage(fonts);
    Toolkit::Packages::SetBranch(data[0] & 1 ? "EN" : "");
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (auto package = Toolkit::Packages::AddFromJson(text, "fuzz")) {
        for (const auto& name : package->ItemNames())
            if (auto object = package->CreateObject(name))
                stage.Root().AddChild(object);
        stage.Update();
        stage.HitTest({100, 100});
    }
    Toolkit::Packages::RemoveAll();
    return 0;
}
