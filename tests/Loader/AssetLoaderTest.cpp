/*
 * Exercises AssetLoader on real pack files, with frames stepped by hand. LoadAssetAsync registers
 * a name at once and reads the pack on a task runner; when a later frame has finished the read,
 * the callback runs and the getters give out the objects. Loads of a pack that is not resident
 * count as users, and the pack goes when the last one releases it. The numbers of runners and idle
 * runners show whether runners are reused and given back.
 */
#include "Engine/Log.h"
#include "Loader/AssetLoader.h"
#include "Loader/RunnerHolder.h"
#include "Loader/SingleTaskRunner.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <stdexcept>

using namespace Kestrola::Vexo;
using Common::SingleTaskRunner;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::AssetLoader;

namespace {

// A null object gives a text of its own, so a missing asset cannot be mistaken for one without
// bytes.
std::string Text(const std::shared_ptr<const Loader::AssetObject>& object)
{
    return object ? std::string(object->Bytes().begin(), object->Bytes().end()) : "<none>";
}

class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GetMainAsset gives the first entry, a_main, while a_more can only be reached by name or
        // through GetAllAsset.
        m_Folder.WritePack("a.ui", {{"a_main", "A"}, {"a_more", "A2"}});
        m_Folder.WritePack("b.ui", {{"b_main", "B"}});
        m_Loader.InitLoader("TestLoader", m_Folder.Path());
    }

    // A callback that records the names it was called with.
    AssetLoader::AssetCallback Recorder(std::vector<std::string>& calls)
    {
        // The vector is held by reference, so it must outlive any call of the callback.
        return [&calls](std::string name) { calls.push_back(name); };
    }

    size_t RunnerCount() const { return m_Loader.RunnerObject()->Runners().size(); }

    // The loader is declared after the folder and the frames, so it is built after them and
    // destroyed before them.
    Testing::PackFolder m_Folder;
    Testing::RunnerFrames m_Frames;
    AssetLoader m_Loader;
    std::vector<std::string> m_Calls;
};

} // namespace

TEST_F(AssetLoaderTest, LoadsOnItsOwnRunnerAndCallsBackAFrameLater)
{
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(m_Calls));
    EXPECT_TRUE(m_Loader.IsRegistered("a"));
    EXPECT_EQ(m_Loader.RunnerObject()->Name(), "TestLoader");
    EXPECT_EQ(RunnerCount(), 1u);
    EXPECT_TRUE(m_Calls.empty());

    // One frame is enough to finish the read, run the callback and make the runner idle.
    m_Frames.Step();
    EXPECT_EQ(m_Calls, std::vector<std::string>{"a"});
    EXPECT_EQ(Text(m_Loader.GetMainAsset("a")), "A");
    EXPECT_EQ(m_Loader.GetMainAssetBundle("a")->Count(), 2u);
    EXPECT_EQ(m_Loader.GetAssetPack("a")->FullName(), "a.ui");
    EXPECT_EQ(m_Loader.IdleRunnerCount(), 1u);

    // The idle runner is taken again for the next pack.
    m_Loader.LoadAssetAsync("b", "ui", false, Recorder(m_Calls));
    EXPECT_EQ(m_Loader.IdleRunnerCount(), 0u);
    m_Frames.Step();
    EXPECT_EQ(RunnerCount(), 1u);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AssetLoaderTest, TwoUsersKeepThePackUntilTheSecondRelease)
{
    m_Loader.LoadAssetAsync("a", "ui", false, {});
    // The name is already registered, so this load only adds a second user to the same pack. An
    // empty function is accepted as a callback.
    m_Loader.LoadAssetAsync("a", "ui", false, {});
    m_Frames.Step();
    EXPECT_EQ(m_Loader.GetAssetPack("a")->RefCount(), 2);
    // Both objects are taken out before the releases, so that the test can still look at them when
    // the loader has dropped the pack.
    auto main = m_Loader.GetMainAsset("a");
    auto more = m_Loader.GetAllAsset("a")->at("a_more");

    EXPECT_FALSE(m_Loader.ReleaseAsset("a"));
    EXPECT_EQ(Text(m_Loader.GetMainAsset("a")), "A");
    EXPECT_TRUE(m_Loader.ReleaseAsset("a"));
    EXPECT_FALSE(m_Loader.IsRegistered("a"));
    EXPECT_EQ(m_Loader.GetMainAsset("a"), nullptr);
    // Releasing unloads what was taken out; holders see empty objects, never freed ones.
    EXPECT_FALSE(main->IsLoaded());
    EXPECT_FALSE(more->IsLoaded());
    // A name that is no longer registered gives false, just as a pack with users left does, so the
    // result alone does not tell the two apart.
    EXPECT_FALSE(m_Loader.ReleaseAsset("a"));
}

TEST_F(AssetLoaderTest, AResidentLoadMakesThePackResidentWithoutUsers)
{
    m_Loader.LoadAssetAsync("a", "ui", false, {});
    // Becoming resident discards the user counted before, and the plain load after it adds none,
    // so the count ends at 0.
    m_Loader.LoadAssetAsync("a", "ui", true, {});
    m_Loader.LoadAssetAsync("a", "ui", false, {});
    m_Frames.Step();
    EXPECT_TRUE(m_Loader.GetAssetPack("a")->IsResident());
    EXPECT_EQ(m_Loader.GetAssetPack("a")->RefCount(), 0);
    // Releasing more often than loading cannot remove a resident pack, and ReleaseAllAsset passes
    // it over as well.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_Loader.ReleaseAsset("a"));
    m_Loader.ReleaseAllAsset();
    EXPECT_EQ(Text(m_Loader.GetMainAsset("a")), "A");
}

TEST_F(AssetLoaderTest, CallbacksOfALoadedPackAreCalledAtOnceAndOnlyOnce)
{
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(m_Calls));
    m_Frames.Step();
    std::vector<std::string> late;
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(late));
    // The callback has already run inside LoadAssetAsync, so a caller must have its own state
    // ready before it asks for a pack that may be loaded.
    EXPECT_EQ(late, std::vector<std::string>{"a"});
    m_Frames.Step(3);
    EXPECT_EQ(late.size(), 1u);
    EXPECT_EQ(m_Calls.size(), 1u);
}

TEST_F(AssetLoaderTest, ReleasingTheLastUserWhileLoadingStopsTheLoad)
{
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(m_Calls));
    // The pack has a single user and its read is not finished. The release drops the pack together
    // with its callback and frees the runner at once, without waiting for a frame.
    EXPECT_TRUE(m_Loader.ReleaseAsset("a"));
    EXPECT_FALSE(m_Loader.IsRegistered("a"));
    EXPECT_EQ(m_Loader.IdleRunnerCount(), 1u);
    m_Frames.Step(2);
    EXPECT_TRUE(m_Calls.empty());

    // A later load starts afresh and reads the file again.
    m_Folder.WritePack("a.ui", {{"a_main", "A, rewritten"}});
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(m_Calls));
    m_Frames.Step();
    EXPECT_EQ(m_Calls, std::vector<std::string>{"a"});
    EXPECT_EQ(Text(m_Loader.GetMainAsset("a")), "A, rewritten");
    EXPECT_EQ(RunnerCount(), 1u);
}

TEST_F(AssetLoaderTest, ReleaseRemovesTheReleasersCallback)
{
    std::vector<std::string> first, second;
    // Kept in a variable because the release has to name the callback that was given to the load.
    auto firstCallback = Recorder(first);
    m_Loader.LoadAssetAsync("a", "ui", false, firstCallback);
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(second));
    EXPECT_FALSE(m_Loader.ReleaseAsset("a", firstCallback));
    m_Frames.Step();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"a"});
    // The release also took away one of the two users, so the pack stays for the second.
    EXPECT_EQ(m_Loader.GetAssetPack("a")->RefCount(), 1);
}

TEST_F(AssetLoaderTest, ATakenOverRequestStillCallsBackAndFreesItsRunner)
{
    // The test takes this runner itself, so the loader does not count it among its own, and the
    // test has to give it back with Respwan.
    SingleTaskRunner& waiter = SingleTaskRunner::Spwan();
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(m_Calls));
    // The waiting load finds the request done and takes the pack over in its first step.
    waiter.Start(m_Loader.LoadAssetSync("a", "ui", false));
    EXPECT_EQ(waiter.TaskCount(), 0u);
    EXPECT_EQ(Text(m_Loader.GetMainAsset("a")), "A");
    std::vector<std::string> late;
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(late));
    EXPECT_EQ(late, std::vector<std::string>{"a"});
    // The first callback still waits for its load task, although the pack is ready and the later
    // callback has already run. Callbacks therefore need not come in the order of the loads.
    EXPECT_TRUE(m_Calls.empty());

    m_Frames.Step();
    EXPECT_EQ(m_Calls, std::vector<std::string>{"a"});
    EXPECT_EQ(late.size(), 1u);
    EXPECT_EQ(m_Loader.IdleRunnerCount(), 1u);
    // The waiting load counts as a user like the two asynchronous ones, which makes 3.
    EXPECT_EQ(m_Loader.GetAssetPack("a")->RefCount(), 3);
    waiter.Respwan();
}

TEST_F(AssetLoaderTest, SyncLoadEndsWhenThePackIsReadyOrUnknown)
{
    SingleTaskRunner& waiter = SingleTaskRunner::Spwan();
    m_Folder.WritePack("sub/c.ui", {{"c_main", "C"}});
    // The third argument is a folder below the loader's own, given with its slash. It is not part
    // of the key, and the pack is registered as plain "c".
    waiter.Start(m_Loader.LoadAssetSync("c", "ui", "sub/", false));
    EXPECT_EQ(waiter.TaskCount(), 0u);
    EXPECT_EQ(Text(m_Loader.GetMainAsset("c")), "C");

    // A missing file finishes a frame later, without a pack.
    waiter.Start(m_Loader.LoadAssetSync("missing", "ui", false));
    EXPECT_EQ(waiter.TaskCount(), 1u);
    m_Frames.Step();
    EXPECT_EQ(waiter.TaskCount(), 1u) << "the waiter sees the pack ready in its next step";
    m_Frames.Step();
    EXPECT_EQ(waiter.TaskCount(), 0u);

    // Forgotten while waited for: the name is unknown, which ends the wait.
    waiter.Start(m_Loader.LoadAssetSync("gone", "ui", false));
    m_Loader.UnloadAssetBundle("gone");
    m_Frames.Step();
    EXPECT_EQ(waiter.TaskCount(), 0u);
    EXPECT_FALSE(m_Loader.IsRegistered("gone"));
    // This includes the runner whose load was cut short by the unload.
    EXPECT_EQ(m_Loader.IdleRunnerCount(), RunnerCount());
    waiter.Respwan();
}

TEST_F(AssetLoaderTest, AnUnreadablePackFinishesEmptyAndStillCallsBack)
{
    m_Folder.WriteFile("bad.ui", "not a pack at all");
    // The link leads to a device without an end, so reading it to the end would never return. The
    // loader has to refuse it because it is not a regular file.
    std::filesystem::create_symlink("/dev/zero", m_Folder.Path() + "endless.ui");
    LogCapture log;
    m_Loader.LoadAssetAsync("missing", "ui", false, Recorder(m_Calls));
    m_Loader.LoadAssetAsync("bad", "ui", false, Recorder(m_Calls));
    m_Loader.LoadAssetAsync("endless", "ui", false, Recorder(m_Calls));
    m_Frames.Step();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"missing", "bad", "endless"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read pack file : file://" + m_Folder.Path() + "missing.ui"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Damaged pack file, not a pack file : file://" + m_Folder.Path() + "bad.ui"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Cannot read pack file (not a regular file) : file://" + m_Folder.Path() + "endless.ui"));

    // A failed pack ends in the same state as a loaded one and stays registered. A callback is
    // therefore no proof of success, and the caller has to check the asset for null.
    ASSERT_NE(m_Loader.GetAssetPack("missing"), nullptr);
    EXPECT_EQ(m_Loader.GetAssetPack("missing")->State(), Loader::AssetState::Finish);
    EXPECT_EQ(m_Loader.GetMainAsset("missing"), nullptr);
    EXPECT_EQ(m_Loader.GetMainAssetBundle("missing"), nullptr);
    log.Clear();
    // Without a bundle the result is an empty map rather than null, and the warning tells why it
    // is empty.
    EXPECT_TRUE(m_Loader.GetAllAsset("missing")->empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
        "AssetPack GetAllAsset failed, assetbundle is null, check logic if not on purpose.missing.ui"));
    // The failed pack still holds its user and needs a release like any other.
    EXPECT_TRUE(m_Loader.ReleaseAsset("missing"));
}

// The lengths passed to std::string keep the zero bytes of the literals, which would otherwise end
// at the first one. Of two assets with the same name the first is kept, here the one with the text
// "1".
TEST_F(AssetLoaderTest, GetAllAssetWarnsWhenFilledAgainAndSkipsRepeatedNames)
{
    // Written by hand: our writer refuses a repeated name, another writer might not.
    const std::string pack = std::string("VXPK\x01\x00\x02\x00\x00\x00", 10) + std::string("\x01\x00x\x20\x00\x00\x00\x01\x00\x00\x00", 11) +
                             std::string("\x01\x00x\x21\x00\x00\x00\x01\x00\x00\x00", 11) + "12";
    m_Folder.WriteFile("dup.ui", pack);
    m_Loader.LoadAssetAsync("dup", "ui", false, {});
    m_Frames.Step();
    LogCapture log;
    const auto* all = m_Loader.GetAllAsset("dup");
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ(Text(all->at("x")), "1");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AssetPack GetAllAsset same asset has been loaded.x"));
    log.Clear();
    // The second call goes over both entries again. As x is already stored, each of them is
    // reported as a repeat, which gives two warnings where the first call gave one.
    m_Loader.GetAllAsset("dup");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
        "AssetPack GetAllAsset some assets have already loaded, check logic if not on purpose.dup.ui"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "AssetPack GetAllAsset same asset has been loaded.x"), 2u);
    // Both getters must lead to the same object, not to a second copy.
    EXPECT_EQ(m_Loader.GetAssetPack("dup")->GetAsset("x"), all->at("x"));
    EXPECT_EQ(m_Loader.GetAssetPack("dup")->GetAsset("y"), nullptr);
}

TEST_F(AssetLoaderTest, UnloadAssetBundleKeepsTheObjectsTakenOut)
{
    m_Loader.LoadAssetAsync("a", "ui", false, {});
    m_Frames.Step();
    auto main = m_Loader.GetMainAsset("a");
    // ReleaseAsset unloads the objects that were handed out; this call forgets the pack but leaves
    // them loaded for their holders.
    m_Loader.UnloadAssetBundle("a");
    EXPECT_FALSE(m_Loader.IsRegistered("a"));
    EXPECT_EQ(Text(main), "A");
    m_Loader.UnloadAssetBundle("never loaded");
}

TEST_F(AssetLoaderTest, ReleaseAllKeepsResidentPacksAndNamesPacksStillUsed)
{
    // Four cases meet in one release: a is resident, b has two users, c has one, and "loading" is
    // still being read.
    m_Loader.LoadAssetAsync("a", "ui", true, {});
    m_Loader.LoadAssetAsync("b", "ui", false, {});
    m_Loader.LoadAssetAsync("b", "ui", false, {});
    m_Folder.WritePack("c.ui", {{"c_main", "C"}});
    m_Loader.LoadAssetAsync("c", "ui", false, Recorder(m_Calls));
    m_Frames.Step();
    m_Loader.LoadAssetAsync("loading", "ui", false, Recorder(m_Calls));
    auto b = m_Loader.GetMainAsset("b");
    LogCapture log;
    m_Loader.ReleaseAllAsset();
    EXPECT_TRUE(m_Loader.IsRegistered("a"));
    EXPECT_FALSE(m_Loader.IsRegistered("b"));
    EXPECT_FALSE(m_Loader.IsRegistered("c"));
    EXPECT_FALSE(m_Loader.IsRegistered("loading"));
    EXPECT_FALSE(b->IsLoaded());
    // Only b is reported, because it had more than one user left. The packs with a single user go
    // without a message.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetLoader ReleaseAllAsset, Release Asset Still Used: b.ui"));
    EXPECT_EQ(m_Loader.IdleRunnerCount(), RunnerCount());
    m_Frames.Step(2);
    // The callback of c ran before the release, and that of the load cut short must not run in
    // later frames.
    EXPECT_EQ(m_Calls, std::vector<std::string>{"c"});
}

TEST_F(AssetLoaderTest, ACallbackMayReleaseAndReloadItsOwnPack)
{
    m_Folder.WritePack("c.ui", {{"c_main", "C"}});
    std::vector<std::string> reloaded;
    // The callback changes the loader's packs and runners while the loader is still in the middle
    // of calling it. When it returns, the old pack is gone and a new one is registered under the
    // same name.
    m_Loader.LoadAssetAsync("a", "ui", false, [&](std::string name) {
        m_Calls.push_back(name);
        EXPECT_TRUE(m_Loader.ReleaseAsset(name));
        m_Loader.LoadAssetAsync(name, "ui", false, Recorder(reloaded));
        m_Loader.LoadAssetAsync("c", "ui", false, Recorder(reloaded));
    });
    m_Frames.Step();
    EXPECT_EQ(m_Calls, std::vector<std::string>{"a"});
    EXPECT_EQ(RunnerCount(), 2u) << "the released runner is reused at once, the second load gets a new one";
    m_Frames.Step();
    EXPECT_EQ(reloaded, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Text(m_Loader.GetMainAsset("a")), "A");
    // The first user went with the release, so only the reload counts.
    EXPECT_EQ(m_Loader.GetAssetPack("a")->RefCount(), 1);
    EXPECT_EQ(m_Loader.IdleRunnerCount(), 2u);
}

TEST_F(AssetLoaderTest, AThrowingCallbackIsLoggedAndTheLoadStillEnds)
{
    LogCapture log;
    // The throwing callback is registered first, which shows that its exception keeps neither the
    // next callback from running nor the runner from becoming idle.
    m_Loader.LoadAssetAsync("a", "ui", false, [](std::string) { throw std::runtime_error("boom"); });
    m_Loader.LoadAssetAsync("a", "ui", false, Recorder(m_Calls));
    m_Frames.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetLoader callback failed, key : a : boom"));
    EXPECT_EQ(m_Calls, std::vector<std::string>{"a"});
    EXPECT_EQ(m_Loader.IdleRunnerCount(), 1u);
}

TEST(AssetLoaderWithoutInit, HasNoRunnerAndSaysSo)
{
    // InitLoader is left out on purpose, so there is no runner to load on. The loader then logs an
    // error, calls back at once and registers nothing.
    AssetLoader loader;
    std::vector<std::string> calls;
    LogCapture log;
    loader.LoadAssetAsync("a", "ui", false, [&](std::string name) { calls.push_back(name); });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetLoader LoadAssetAsync, task runner is missing, key : a"));
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_FALSE(loader.IsRegistered("a"));
    Engine::Task wait = loader.LoadAssetSync("a", "ui", false);
    // Step gives false when a task has ended: with no pack registered there is nothing to wait
    // for.
    EXPECT_FALSE(wait.Step());
}
