/*
 * Stores the shared listener that the handle's posted calls will reach and logs its name, or
 * "null" without one.
 */
#include "ThirdTool/TTRewardAdHandle.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::ThirdTool {

TTRewardAdHandle::TTRewardAdHandle(std::shared_ptr<ITTAdListener> listener) : m_Listener(std::move(listener))
{
    Engine::Log::Debug("TTRewardAdHandle create +  {}", m_Listener ? m_Listener->ToString() : std::string("null"));
}

} // namespace Kestrola::Vexo::ThirdTool
