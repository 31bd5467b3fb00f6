/*
 * Carries a building and two callbacks to the research window, which copies them out in OnShown
 * and calls one of them after a research changes.
 */
#pragma once
#include "Common/Callback.h"

namespace Kestrola::Vexo::Logic::Building {
class BuildingData;
}

namespace Kestrola::Vexo::UI::Building {

// What the research window is handed: the building, the refresh of its cell, and the
// refresh of the whole tree window.
class BuildingReaearchData {
public:
    // Both callbacks have the same type, so a swapped pair would compile: the cell's refresh comes
    // first, the whole tree's second.
    BuildingReaearchData(Common::Callback<> callback, Common::Callback<> refreshCallback,
                         Logic::Building::BuildingData* buildingData)
        : m_Callback(std::move(callback)), m_BuildingData(buildingData), m_RefreshAllCallback(std::move(refreshCallback))
    {
    }

    const Common::Callback<>& Callback() const { return m_Callback; }
    void SetCallback(Common::Callback<> callback) { m_Callback = std::move(callback); }
    Logic::Building::BuildingData* BuildingData() const { return m_BuildingData; }
    void SetBuildingData(Logic::Building::BuildingData* data) { m_BuildingData = data; }
    const Common::Callback<>& RefreshAllCallback() const { return m_RefreshAllCallback; }
    void SetRefreshAllCallback(Common::Callback<> callback) { m_RefreshAllCallback = std::move(callback); }

private:
    Common::Callback<> m_Callback;
    // Not owned: the building must outlive the record's use.
    Logic::Building::BuildingData* m_BuildingData;
    Common::Callback<> m_RefreshAllCallback;
};

} // namespace Kestrola::Vexo::UI::Building
