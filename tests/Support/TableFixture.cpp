/*
 * Runs a writer callback on a newly opened stream and returns the result as plain bytes.
 */
#include "Support/TableFixture.h"

namespace Kestrola::Vexo::Testing {

std::vector<uint8_t> WrittenBytes(const std::function<void(Common::FileStreamEx&)>& write)
{
    Common::FileStreamEx fs;
    fs.Open();
    write(fs);
    auto data = fs.GetStream();
    return {data.begin(), data.end()};
}

} // namespace Kestrola::Vexo::Testing
