#pragma once
#include "Toolkit/Object.h"
#include "Toolkit/PackageDef.h"

namespace Kestrola::Vexo::Toolkit {

class Package;

// Makes the objects a package defines. Components may instance other components (also
// of other packages, also through loaders). One creation is bounded, so that a cycle or a
// fan-out of components cannot recurse or grow without end: a chain deeper than
// MaxNesting and anything past MaxObjects objects are left out, and that is logged.
class ObjectFactory {
public:
    static constexpr int MaxNesting = 16;
    static constexpr int MaxObjects = 20000;
    static ObjectPtr MakeComponent(const Package& package, const ComponentDef& def);
    static ObjectPtr MakeImage(const Package& package, const ImageDefPtr& image);

private:
    static ObjectPtr MakeChild(const Package& package, const ChildDef& def);
    static ObjectPtr MakeInstance(const Package& package, const ChildDef& def);
    static void ApplyCommon(Object& object, const ChildDef& def);
};

} // namespace Kestrola::Vexo::Toolkit
