#pragma once
#include <string>

namespace Kestrola::Vexo::UI {

// The settings a game window is made with.
class WindowData {
public:
    WindowData(std::string packageName, bool isPause, bool canOperate = false)
        : m_PackageName(std::move(packageName)), m_IsPause(isPause), m_CanOperate(canOperate)
    {
    }

    const std::string& PackageName() const { return m_PackageName; }
    // The calendar is paused while the window is open.
    bool IsPause() const { return m_IsPause; }
    // The map stays operable while the window is open; otherwise the window is modal.
    bool CanOperate() const { return m_CanOperate; }

private:
    std::string m_PackageName;
    bool m_IsPause;
    bool m_CanOperate;
};

} // namespace Kestrola::Vexo::UI
