/*
 * Exercises the shared text loader, which keeps a file's bytes under its name and counts loads
 * against unloads. The fixture points the loader at a temporary folder with one file, tips.txt,
 * and puts the old path back afterwards. Because the loader outlives each test, a test has to
 * unload as often as it loads.
 */
#include "Engine/Log.h"
#include "Loader/TextLoader.h"
#include "Support/PackFolder.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::TextLoader;

namespace {

// The colon is the full-width character, so the text must be kept byte for byte to match the log.
const char kNotRegistered[] = "TextLoader UnloadText, m_dicTxtAssetPack not ContainsKey ： ";

class TextLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Before = m_Text.m_strBundlePath;
        m_Text.InitTextLoader(m_Folder.Path());
        m_Folder.WriteFile("tips.txt", "key=text");
    }
    // Runs before m_Folder is destroyed, so the loader is not left pointing at it.
    void TearDown() override { m_Text.InitTextLoader(m_Before); }

    std::string Buffer(const std::string& name) const
    {
        const auto* bytes = m_Text.GetBuffer(name);
        // The placeholder keeps a name without a buffer distinct from a file that is empty.
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }

    Testing::PackFolder m_Folder;
    TextLoader& m_Text = TextLoader::Instance();
    std::string m_Before;
};

} // namespace

TEST_F(TextLoaderTest, TwoLoadsAndOneUnloadKeepTheBytes)
{
    m_Text.LoadText("tips", "txt");
    m_Folder.WriteFile("tips.txt", "changed on disk");
    m_Text.LoadText("tips", "txt");
    EXPECT_EQ(Buffer("tips"), "key=text") << "a second load only counts";

    LogCapture log;
    m_Text.UnloadText("tips");
    EXPECT_EQ(Buffer("tips"), "key=text");
    m_Text.UnloadText("tips");
    EXPECT_EQ(Buffer("tips"), "<none>");
    EXPECT_TRUE(log.Lines().empty());
    // The count went 2, 1, 0, so the third unload finds no entry and logs the one error.
    m_Text.UnloadText("tips");
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(kNotRegistered) + "tips"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(TextLoaderTest, AFailedReadStillCountsOneLoad)
{
    LogCapture log;
    m_Text.LoadText("absent", "txt");
    EXPECT_EQ(Buffer("absent"), "<none>");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "TxtAssetPack LoadAssetPack, File not exists : file://" + m_Folder.Path() + "absent.txt"));
    log.Clear();
    // The failed load left an entry with a count of one, so callers can pair loads and unloads
    // without asking whether the read worked.
    m_Text.UnloadText("absent");
    EXPECT_TRUE(log.Lines().empty()) << "the matching unload finds the name";
    m_Text.UnloadText("absent");
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(kNotRegistered) + "absent"));
}

TEST_F(TextLoaderTest, TheStepwiseLoadCostsAFrameUnlessAlreadyLoaded)
{
    Engine::Task first = m_Text.LoadTextSymc("tips", "txt");
    // True means the task has yielded and wants another step; the file is read in the second one.
    EXPECT_TRUE(first.Step());
    EXPECT_EQ(Buffer("tips"), "<none>");
    EXPECT_FALSE(first.Step());
    EXPECT_EQ(Buffer("tips"), "key=text");

    Engine::Task second = m_Text.LoadTextSymc("tips", "txt");
    // The bytes are already there, so the task ends in its first step and just raises the count to
    // two, which the two unloads below bring back to zero.
    EXPECT_FALSE(second.Step());
    m_Text.UnloadText("tips");
    EXPECT_EQ(Buffer("tips"), "key=text");
    m_Text.UnloadText("tips");
    EXPECT_EQ(Buffer("tips"), "<none>");
}

TEST_F(TextLoaderTest, ALoadStoppedBeforeItsReadLeavesTheNextLoadToTheFolderSetSince)
{
    {
        Engine::Task stopped = m_Text.LoadTextSymc("tips", "txt");
        // Leaves the task waiting before its read; the end of the block then destroys it in that
        // state.
        EXPECT_TRUE(stopped.Step());
    }
    Testing::PackFolder other;
    other.WriteFile("tips.txt", "from the other folder");
    m_Text.InitTextLoader(other.Path());
    m_Text.LoadText("tips", "txt");
    EXPECT_EQ(Buffer("tips"), "from the other folder");
    m_Text.UnloadText("tips");
}
