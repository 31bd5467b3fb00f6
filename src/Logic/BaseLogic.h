#pragma once

namespace Kestrola::Vexo::Logic {

// Base of every logic singleton: a per-frame step and the reset at a game's end.
class BaseLogic {
public:
    virtual ~BaseLogic() = default;
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
};

} // namespace Kestrola::Vexo::Logic
