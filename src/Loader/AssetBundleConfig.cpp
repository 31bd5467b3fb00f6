/*
 * Parses, edits and writes the pack manifest. Text is cut into lines, a line into groups at ';',
 * and a group into "depth=name" entries at ',', which land in the section opened by the latest
 * "[name]" line. Sections live in m_ConfigData in creation order, while m_SectionIndex maps each
 * name to its position there, so both must change together. Parsing adds to what is already held;
 * call ClearSection first to replace a section.
 */
#include "Loader/AssetBundleConfig.h"

#include "Common/FileStreamEx.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"

#include <charconv>
#include <fstream>

namespace Kestrola::Vexo::Loader {

namespace Log = Engine::Log;

namespace {

std::string_view Trim(std::string_view s)
{
    constexpr std::string_view kBlank = " \r\n\t";
    size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    size_t last = s.find_last_not_of(kBlank);
    return s.substr(first, last - first + 1);
}

// Calls f on each piece of s between separators, empty pieces included.
template <typename F>
void ForEachPiece(std::string_view s, char separator, F&& f)
{
    // f returns false to stop early. The piece after the last separator is passed too, so "a;b;"
    // gives "a", "b" and an empty piece, and an empty s gives one empty piece.
    for (;;) {
        size_t at = s.find(separator);
        if (!f(s.substr(0, at)) || at == std::string_view::npos)
            return;
        s.remove_prefix(at + 1);
    }
}

// Kinds are tried in value order, so "ScriptDLL" is taken as Script.
std::optional<AssetBundleType> MatchKind(std::string_view text)
{
    for (const auto& member : Common::EnumTraits<AssetBundleType>::Members) {
        if (member.value != AssetBundleType::Max && text.starts_with(member.name))
            return member.value;
    }
    return std::nullopt;
}

// Accepts a whole decimal int and nothing else: "12x", an empty text and a number too big for int
// all give none.
std::optional<int> ParseDepth(std::string_view text)
{
    // from_chars takes no leading '+', so one is dropped here: "+5" reads as 5. "+-5" keeps its
    // sign and fails, where dropping it would have let it pass as -5.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void AssetBundleConfig::LoadConfig(const std::string& fileName)
{
    auto& loader = TextLoader::Instance();
    loader.LoadText(fileName, AssetExtension(AssetBundleType::Txt));
    // The bytes belong to the loader, so they are parsed before UnloadText gives the text back.
    if (const auto* bytes = loader.GetBuffer(fileName))
        ParseConfig(*bytes);
    else
        Log::Error("UI config file load failed, file buffer can not be null. ");
    loader.UnloadText(fileName);
}

void AssetBundleConfig::ParseConfig(std::span<const uint8_t> bytes)
{
    if (bytes.size() > kMaxManifestBytes) {
        Log::Error("AssetBundleConfig manifest too large, skipped : {} bytes", bytes.size());
        return;
    }
    // The lines, groups and entries below are views into this string, so it has to outlive the
    // whole parse.
    const std::string text = Common::DecodeUtf8(bytes);
    KindMaps* section = nullptr;
    size_t sections = 0;
    size_t entries = 0;
    ForEachPiece(text, '\n', [&](std::string_view raw) {
        std::string_view line = Trim(raw);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string name(line.substr(1, line.size() - 2));
            // Counts just the names not yet held, afresh for each call: reopening a known section
            // is free, and the 1025th new one ends the parse before it is created.
            if (!FindSection(name) && ++sections > kMaxSections) {
                Log::Error("AssetBundleConfig too many sections, the rest skipped from : {}", name);
                return false;
            }
            // Section may grow m_ConfigData and move its elements, so the old pointer is replaced
            // here in the same step and not used again.
            section = &Section(name);
            return true;
        }
        if (!section)
            return true; // lines before the first section
        bool more = true;
        ForEachPiece(line, ';', [&](std::string_view group) {
            if (!group.empty())
                ParseGroup(*section, group, entries);
            // ParseGroup leaves entries at kMaxEntries + 1 when it refuses one, and that value
            // stops both the group loop and the line loop. Exactly 65536 entries still pass.
            more = entries <= kMaxEntries;
            return more;
        });
        if (!more)
            Log::Error("AssetBundleConfig too many entries, the rest skipped after {}", kMaxEntries);
        return more;
    });
}

// Reads one group such as "Sound:0=sea,1=bell": the kind before the colon picks the depth map,
// then "sea" is filed under depth 0 and "bell" under depth 1. A damaged entry is skipped without
// losing its neighbours.
void AssetBundleConfig::ParseGroup(KindMaps& section, std::string_view group, size_t& entries)
{
    size_t colon = group.find(':');
    if (colon == std::string_view::npos) {
        Log::Error("Load assetBundle error,{}", group);
        return;
    }
    // A kind that matches no member drops the whole group without a log line.
    auto kind = MatchKind(group.substr(0, colon));
    if (!kind)
        return;
    auto& depths = section[static_cast<size_t>(*kind)];
    ForEachPiece(group.substr(colon + 1), ',', [&](std::string_view raw) {
        // WriteConfig puts a comma after the last entry too, so an empty piece is normal and not
        // an error.
        std::string_view entry = Trim(raw);
        if (entry.empty())
            return true;
        size_t eq = entry.find('=');
        std::string_view name = eq == std::string_view::npos ? std::string_view{} : Trim(entry.substr(eq + 1));
        // Rejects "5", "5=" and "5=a=b" alike. Rejected entries do not count towards the limit, as
        // the counter is raised further down.
        if (name.empty() || name.find('=') != std::string_view::npos) {
            Log::Error("Load assetBundle error,{}", group);
            return true;
        }
        if (++entries > kMaxEntries)
            return false;
        // A depth that cannot be read does not lose the pack: it is warned about and filed under
        // depth 0.
        auto depth = ParseDepth(Trim(entry.substr(0, eq)));
        if (!depth)
            Log::Warning("Load uiconfig filed warning, Invailde asset index,{}", name);
        DependencyAsset asset;
        asset.AssetName = std::string(name);
        asset.AssetType = *kind;
        asset.Depth = depth.value_or(0);
        depths[asset.Depth].push_back(std::move(asset));
        return true;
    });
}

// Gives text that ParseConfig can read, for example "[ui]", then a tabbed line
// "Sound:0=sea,1=bell,;". Kinds without packs are left out, and depths come out in ascending order
// because DepthMap is a sorted map.
std::string AssetBundleConfig::WriteConfig() const
{
    std::string out;
    for (const auto& [name, kinds] : m_ConfigData) {
        out += "[" + name + "]\n\t";
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].empty())
                continue;
            out += Common::EnumName(static_cast<AssetBundleType>(k)) + ":";
            for (const auto& [depth, assets] : kinds[k]) {
                for (const auto& asset : assets)
                    out += std::to_string(depth) + "=" + asset.AssetName + ",";
            }
            out += ";";
        }
        out += "\n";
    }
    return out;
}

bool AssetBundleConfig::SaveConfig(const std::string& strFilePath) const
{
    const std::string text = WriteConfig();
    std::ofstream out(strFilePath, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered text, so the stream is tested after it; a failed open, write or
    // flush all show up in that one test.
    out.close();
    if (!out) {
        Log::Error("AssetBundleConfig SaveConfig failed : {}", strFilePath);
        return false;
    }
    return true;
}

void AssetBundleConfig::ClearSection(const std::string& sectionName)
{
    auto it = m_SectionIndex.find(sectionName);
    if (it == m_SectionIndex.end())
        return;
    m_ConfigData.erase(m_ConfigData.begin() + static_cast<std::ptrdiff_t>(it->second));
    // The erase moves later sections down by one, so their stored positions are stale. With three
    // sections, removing position 1 moves the last from 2 to 1.
    m_SectionIndex.clear();
    for (size_t i = 0; i < m_ConfigData.size(); ++i)
        m_SectionIndex.emplace(m_ConfigData[i].first, i);
}

void AssetBundleConfig::AddConfig(const std::string& sectionName, AssetBundleType subType,
                                  const std::string& assetName, int assetIndex)
{
    // Max equals the array size, so letting it or anything above it through would index past the
    // end of KindMaps.
    if (static_cast<size_t>(subType) >= kAssetBundleTypeCount) {
        Log::Error("AssetBundleConfig AddConfig, invalid asset type : {}", static_cast<int>(subType));
        return;
    }
    DependencyAsset asset;
    asset.AssetName = assetName;
    asset.AssetType = subType;
    asset.Depth = assetIndex;
    // Creates the section when it is new. Nothing is checked for duplicates: adding the same pack
    // twice at one depth keeps it twice.
    Section(sectionName)[static_cast<size_t>(subType)][assetIndex].push_back(std::move(asset));
}

// Null means an unknown section or kind; a known section without packs of that kind gives an empty
// map. The pointer leads into m_ConfigData, so do not keep it across a call that adds or clears a
// section.
const AssetBundleConfig::DepthMap* AssetBundleConfig::GetConfig(const std::string& sectionName,
                                                               AssetBundleType subType) const
{
    const KindMaps* section = FindSection(sectionName);
    if (!section || static_cast<size_t>(subType) >= kAssetBundleTypeCount)
        return nullptr;
    return &(*section)[static_cast<size_t>(subType)];
}

std::optional<AssetBundleConfig::DepthMap> AssetBundleConfig::GetConfig(const std::string& sectionName) const
{
    const KindMaps* section = FindSection(sectionName);
    if (!section)
        return std::nullopt;
    DepthMap merged;
    // Going by kind on the outside sets the order within a depth: a Sound pack (1) at depth 2
    // comes before a UI pack (2) at depth 2.
    for (const auto& depths : *section) {
        for (const auto& [depth, assets] : depths) {
            auto& into = merged[depth];
            into.insert(into.end(), assets.begin(), assets.end());
        }
    }
    return merged;
}

std::vector<std::string> AssetBundleConfig::SectionNames() const
{
    std::vector<std::string> names;
    for (const auto& section : m_ConfigData)
        names.push_back(section.first);
    return names;
}

const AssetBundleConfig::KindMaps* AssetBundleConfig::FindSection(const std::string& sectionName) const
{
    auto it = m_SectionIndex.find(sectionName);
    return it == m_SectionIndex.end() ? nullptr : &m_ConfigData[it->second].second;
}

AssetBundleConfig::KindMaps& AssetBundleConfig::Section(const std::string& sectionName)
{
    // The current size is the position a new section will get. For a known name emplace changes
    // nothing and returns the stored position. The reference returned lasts until the next section
    // is added or cleared.
    auto [it, added] = m_SectionIndex.emplace(sectionName, m_ConfigData.size());
    if (added)
        m_ConfigData.emplace_back(sectionName, KindMaps{});
    return m_ConfigData[it->second].second;
}

} // namespace Kestrola::Vexo::Loader
