#pragma once
#include "Toolkit/Object.h"

namespace Kestrola::Vexo::Toolkit {

// A named set of siblings shown and hidden together: a member is visible only while its
// group is. The group itself draws nothing and catches no touch.
class Group final : public Object {
public:
    Group() { SetTouchable(false); }
    const char* TypeName() const override { return "group"; }
};

} // namespace Kestrola::Vexo::Toolkit
