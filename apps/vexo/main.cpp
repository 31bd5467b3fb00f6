#include "Common/EnumTraits.h"
#include "Common/GameFunc.h"
#include "Data/Setting/GameConfigSetting.h"
#include "Loader/TextLoader.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace Kestrola::Vexo;

int main(int argc, char** argv)
{
    CLI::App app{"Vexo"};
    std::string res;
    app.add_option("--res", res, "resource folder (default: Res_Android/ beside the program)");
    CLI11_PARSE(app, argc, argv);

    if (!res.empty())
        Common::GameFunc::s_strBundlePath = res.ends_with('/') ? res : res + "/";
    Loader::TextLoader::Instance().InitTextLoader(Common::GameFunc::GetBundleResPath() + "StaticData/");

    fmt::print("Vexo {}\n", VEXO_VERSION);
    fmt::print("Language: {}\n", Common::EnumName(Data::Setting::GameConfigSetting::CurLanguageType()));
    fmt::print("Channel: {}\n", Common::EnumName(Data::Setting::GameConfigSetting::CurChannelType()));
    return 0;
}
