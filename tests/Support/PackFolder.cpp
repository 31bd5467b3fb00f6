/*
 * Packs named texts in memory with the game's pack writer, then writes the bytes to the folder as
 * one file.
 */
#include "Support/PackFolder.h"

#include "Loader/PackWriter.h"

#include <gtest/gtest.h>

namespace Kestrola::Vexo::Testing {

void PackFolder::WritePack(const std::string& relativePath,
                           const std::vector<std::pair<std::string, std::string>>& objects) const
{
    Loader::PackWriter writer;
    // A refused entry fails the test and returns, so no file is written.
    for (const auto& [name, text] : objects)
        ASSERT_TRUE(writer.Add(name, std::vector<uint8_t>(text.begin(), text.end())));
    auto bytes = writer.Bytes();
    ASSERT_TRUE(bytes);
    WriteFile(relativePath, std::string(bytes->begin(), bytes->end()));
}

} // namespace Kestrola::Vexo::Testing
