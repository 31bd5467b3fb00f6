/*
 * Points the global instance at the runner constructed last; destroying an older one leaves it
 * alone.
 */
#include "Loader/MainTaskRunner.h"

namespace Kestrola::Vexo::Common {

MainTaskRunner::MainTaskRunner() { m_Instance = this; }

MainTaskRunner::~MainTaskRunner()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

} // namespace Kestrola::Vexo::Common
