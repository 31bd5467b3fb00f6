#pragma once
#include "Toolkit/Object.h"
#include "Toolkit/PackageDef.h"

namespace Kestrola::Vexo::Toolkit {

class Package;

// Makes the objects a package defines. Components may instance other components (also
// of other packages); a chain deeper than MaxNesting is cut off and logged, so a cycle
// of components cannot recurse without end.
class ObjectFactory {
public:
    static constexpr int MaxNesting = 16;
    static ObjectPtr MakeComponent(const Package& package, const ComponentDef& def, int depth = 0);
    static ObjectPtr MakeImage(const Package& package, const ImageDefPtr& image);

private:
    static ObjectPtr MakeChild(const Package& package, const ChildDef& def, int depth);
    static ObjectPtr MakeInstance(const Package& package, const ChildDef& def, int depth);
    static void ApplyCommon(Object& object, const ChildDef& def);
};

} // namespace Kestrola::Vexo::Toolkit
