#pragma once
#include <string>

namespace Kestrola::Vexo::UI {

// Names a full-screen view: its UI package and the view's component in it.
class ViewInfo {
public:
    ViewInfo(std::string pkgName, std::string viewName) : m_pkgName(std::move(pkgName)), m_viewName(std::move(viewName)) {}

    const std::string& PkgName() const { return m_pkgName; }
    const std::string& ViewName() const { return m_viewName; }

    friend bool operator==(const ViewInfo&, const ViewInfo&) = default;

private:
    std::string m_pkgName;
    std::string m_viewName;
};

} // namespace Kestrola::Vexo::UI
