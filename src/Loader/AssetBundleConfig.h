#pragma once
#include "Loader/DependencyAsset.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Loader {

// The manifest of resource packs: per section, one depth map per kind, each depth with its
// packs in the order they were added. Read from and written to a small text format.
class AssetBundleConfig {
public:
    using DepthMap = std::map<int, std::vector<DependencyAsset>>;
    using KindMaps = std::array<DepthMap, kAssetBundleTypeCount>;

    // Bounds on outside manifests: a bigger text is skipped whole; past the section or
    // entry limit the rest of the text is skipped. Real manifests hold a few dozen packs.
    static constexpr size_t kMaxManifestBytes = size_t{1} << 20;
    static constexpr size_t kMaxSections = 1024;
    static constexpr size_t kMaxEntries = 65536;

    // Reads "<fileName>.txt" through the text loader and adds what it holds.
    void LoadConfig(const std::string& fileName);
    // Adds what a manifest text holds; damaged parts are logged and skipped.
    void ParseConfig(std::span<const uint8_t> bytes);
    bool SaveConfig(const std::string& strFilePath) const;
    // The text SaveConfig writes.
    std::string WriteConfig() const;

    void ClearSection(const std::string& sectionName);
    void AddConfig(const std::string& sectionName, AssetBundleType subType, const std::string& assetName,
                   int assetIndex);
    const DepthMap* GetConfig(const std::string& sectionName, AssetBundleType subType) const;
    // All kinds of a section merged: for each depth, kind 0's packs first, then kind 1's...
    std::optional<DepthMap> GetConfig(const std::string& sectionName) const;

    std::vector<std::string> SectionNames() const;
    bool operator==(const AssetBundleConfig& other) const { return m_ConfigData == other.m_ConfigData; }

private:
    const KindMaps* FindSection(const std::string& sectionName) const;
    KindMaps& Section(const std::string& sectionName);
    void ParseGroup(KindMaps& section, std::string_view group, size_t& entries);

    // Sections in the order they were created, with an index by name.
    std::vector<std::pair<std::string, KindMaps>> m_ConfigData;
    std::map<std::string, size_t> m_SectionIndex;
};

} // namespace Kestrola::Vexo::Loader
