/*
 * Defines the package and component names that identify the two full-screen views.
 */
#include "UI/UIFlag.h"

#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo::UI {

const ViewInfo UIFlag::VIEW_HOME{UIPkgNames::PKG_HOME, "view_mode"};
const ViewInfo UIFlag::VIEW_GAMING{UIPkgNames::PKG_GAMING, "view_home"};

} // namespace Kestrola::Vexo::UI
