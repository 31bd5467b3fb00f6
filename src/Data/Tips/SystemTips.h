#pragma once
#include "Engine/Task.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Tips {

// Every text the screens show that is not a table name, by key, from the tips file
// ("systemtips.txt": UTF-8 lines of key=text).
class SystemTips {
public:
    static void LoadTips();
    static Engine::Task LoadTipsSync();
    // Adds the entries of a whole tips file; a key already present keeps its first text.
    static void ParseSysTip(std::span<const uint8_t> stream);

    // The text of the key, or the key itself when no line has it.
    static std::string GetTipsContent(const std::string& id);
    // The text with every "{#i}" replaced by element i where that element is present.
    static std::string GetTipsContent(const std::string& id, std::span<const std::optional<std::string>> arParam);
    static std::string GetTipsContent(const std::string& id, const std::vector<std::string>& arParam);

    static void UnLoadSysTips() { s_SysTipDic.clear(); }
    static size_t Count() { return s_SysTipDic.size(); }

private:
    static void ParseLoaded();

    static std::map<std::string, std::string> s_SysTipDic;
};

} // namespace Kestrola::Vexo::Data::Tips
