/*
 * Loads packs by name and shares them by counting. The first request registers an AssetPack in
 * m_AllAssets and starts LoadingAsset on a runner; later requests for that name join it and add to
 * its count. When the load ends, the waiting handlers are called and the runner goes to the idle
 * queue for the next load. Releases count down and drop the pack at zero, except for resident
 * packs, which stay. InitLoader must come before the first load, since without it there is no
 * runner.
 */
#include "Loader/AssetLoader.h"

#include "Engine/Log.h"
#include "Loader/RunnerHolder.h"
#include "Loader/SingleTaskRunner.h"

#include <algorithm>

namespace Kestrola::Vexo::Loader {

namespace Log = Engine::Log;

namespace {
// A handler that throws is logged; the others are still called and the load still ends.
void CallHandler(const AssetLoader::AssetCallback& callBack, const std::string& assetName)
{
    try {
        callBack(assetName);
    } catch (const std::exception& e) {
        Log::Error("AssetLoader callback failed, key : {} : {}", assetName, e.what());
    } catch (...) {
        Log::Error("AssetLoader callback failed, key : {}", assetName);
    }
}
} // namespace

AssetLoader::~AssetLoader()
{
    if (m_objLoaderTaskRunner) {
        // The tasks run member code of this loader, while the runners sit in a holder reached
        // through the global one, so they must be stopped before this object goes.
        for (auto* runner : m_objLoaderTaskRunner->Runners())
            runner->StopAllTasks();
    }
}

void AssetLoader::InitLoader(const std::string& strLoaderName, std::string strBundlePath)
{
    // A repeated call still changes the folder, and loads that start afterwards read from the new
    // one.
    m_strAssetDir = std::move(strBundlePath);
    // Once per loader: runners already handed out stay on the first holder.
    if (!m_objLoaderTaskRunner)
        m_objLoaderTaskRunner = &Common::RunnerHolder::Global("AssetLoader").AddChild(strLoaderName);
}

void AssetLoader::LoadAssetAsync(const std::string& assetName, const std::string& strAssetExtension,
                                 bool bResident, const AssetCallback& callBack)
{
    LoadAssetAsync(assetName, strAssetExtension, std::string(), bResident, callBack);
}

// The pack name alone is the key. When it is already registered, the extension and childDir of the
// new request are not looked at.
void AssetLoader::LoadAssetAsync(const std::string& assetName, const std::string& strAssetExtension,
                                 const std::string& childDir, bool bResident, const AssetCallback& callBack)
{
    auto it = m_AllAssets.find(assetName);
    if (it == m_AllAssets.end()) {
        auto pack = std::make_shared<AssetPack>(assetName, strAssetExtension, bResident);
        // Registered before the load starts, so another request for the name joins this pack
        // instead of loading it twice.
        m_AllAssets.emplace(assetName, pack);
        if (callBack)
            pack->m_CallBack.push_back(callBack);
        Common::SingleTaskRunner* runner = GetTaskRunner(*pack);
        if (!runner) {
            // Not left registered: a pack that never loads would keep every waiter waiting.
            Log::Error("AssetLoader LoadAssetAsync, task runner is missing, key : {}", assetName);
            m_AllAssets.erase(assetName);
            CallHandler(callBack, assetName);
            return;
        }
        runner->Start(LoadingAsset(pack, childDir));
        return;
    }
    AssetPack& pack = *it->second;
    if (!pack.m_IsResident) {
        // Becoming resident is one-way and ends the counting: a pack with 3 users drops to 0, and
        // later requests and releases leave that count alone.
        if (bResident) {
            pack.m_IsResident = true;
            pack.m_AssetRefer = 0;
        } else {
            ++pack.m_AssetRefer;
        }
    }
    if (!callBack)
        return;
    // A pack already loaded has called its handlers: call this one now, and only now.
    if (pack.AssetReady())
        CallHandler(callBack, assetName);
    else
        pack.m_CallBack.push_back(callBack);
}

Engine::Task AssetLoader::LoadAssetSync(std::string assetName, std::string strAssetExtension, bool bResident)
{
    return LoadAssetSync(std::move(assetName), std::move(strAssetExtension), std::string(), bResident);
}

// The strings are taken by value because the coroutine outlives the call, and references to the
// caller's strings could dangle after the first wait.
Engine::Task AssetLoader::LoadAssetSync(std::string assetName, std::string strAssetExtension,
                                        std::string childDir, bool bResident)
{
    LoadAssetAsync(assetName, strAssetExtension, childDir, bResident, {});
    for (;;) {
        // Looked up afresh at each step, since the pack may be released or replaced under the same
        // name while this waits. A failed load also counts as ready, so the wait ends then too.
        auto it = m_AllAssets.find(assetName);
        if (it == m_AllAssets.end() || it->second->AssetReady())
            co_return;
        co_yield {};
    }
}

// Runs one load from start to end. It shares ownership of the pack, which therefore survives being
// dropped from m_AllAssets. Returning the runner comes last because that stops the runner this
// very task is on.
Engine::Task AssetLoader::LoadingAsset(std::shared_ptr<AssetPack> pack, std::string childDir)
{
    co_await pack->LoadAsset(m_strAssetDir + childDir);
    // Also when AssetReady took the request over: the handlers and the runner are still due.
    const auto handlers = pack->m_CallBack;
    for (const auto& handler : handlers)
        CallHandler(handler, pack->Name());
    // Only this pack's own runner: a pack released meanwhile gave it back already, and the
    // name may now belong to a fresh load.
    ReturnTaskRunner(*pack);
}

// Reuses the runner that has been idle longest and adds one when none is idle. Null when
// InitLoader has not been called; the caller has to handle that.
Common::SingleTaskRunner* AssetLoader::GetTaskRunner(AssetPack& pack)
{
    Common::SingleTaskRunner* runner = nullptr;
    if (!m_qTaskRunnerInFree.empty()) {
        runner = m_qTaskRunnerInFree.front();
        m_qTaskRunnerInFree.pop_front();
    } else if (m_objLoaderTaskRunner) {
        runner = &m_objLoaderTaskRunner->AddRunner();
    }
    pack.m_loadTaskRunner = runner;
    return runner;
}

void AssetLoader::ReturnTaskRunner(AssetPack& pack)
{
    // Taking the pointer out makes a second return do nothing. Otherwise a late return could stop
    // a runner that meanwhile serves another pack.
    Common::SingleTaskRunner* runner = std::exchange(pack.m_loadTaskRunner, nullptr);
    if (!runner)
        return;
    runner->StopAllTasks();
    if (std::find(m_qTaskRunnerInFree.begin(), m_qTaskRunnerInFree.end(), runner) == m_qTaskRunnerInFree.end())
        m_qTaskRunnerInFree.push_back(runner);
}

bool AssetLoader::ReleaseAsset(const std::string& assetName, const AssetCallback& callBack, bool)
{
    auto it = m_AllAssets.find(assetName);
    if (it == m_AllAssets.end())
        return false;
    // Keeps the pack alive past the erase from the map below.
    std::shared_ptr<AssetPack> pack = it->second;
    auto& handlers = pack->m_CallBack;
    auto last = std::find(handlers.rbegin(), handlers.rend(), callBack);
    // Removes one registration, the latest that matches. A reverse iterator's base() lies one
    // element further on, so next() comes first: for a match at index 1, last.base() is index 2
    // and this expression is index 1.
    if (callBack && last != handlers.rend())
        handlers.erase(std::next(last).base());
    if (pack->m_IsResident)
        return false;
    // With two users the first release goes from 2 to 1 and returns false; the second reaches 0
    // and releases the pack.
    if (--pack->m_AssetRefer > 0)
        return false;
    handlers.clear();
    // Stops a load that is still under way before the pack's contents are released.
    ReturnTaskRunner(*pack);
    pack->ReleaseAsset(true);
    m_AllAssets.erase(assetName);
    return true;
}

// Drops every pack that is not resident, whatever its count. One user is taken as normal, so a
// count still above 0 after the decrement means others were holding it, and that is logged.
void AssetLoader::ReleaseAllAsset()
{
    for (auto it = m_AllAssets.begin(); it != m_AllAssets.end();) {
        std::shared_ptr<AssetPack> pack = it->second;
        if (pack->m_IsResident) {
            ++it;
            continue;
        }
        ReturnTaskRunner(*pack);
        it = m_AllAssets.erase(it);
        --pack->m_AssetRefer;
        pack->ReleaseAsset(true);
        if (pack->m_AssetRefer > 0)
            Log::Error("AssetLoader ReleaseAllAsset, Release Asset Still Used: {}", pack->FullName());
    }
}

// The shared gate of the getters below: null for an unknown name or a pack still loading. A pack
// whose load failed passes, so its main asset can still be null.
AssetPack* AssetLoader::ReadyPack(const std::string& assetName)
{
    auto it = m_AllAssets.find(assetName);
    if (it == m_AllAssets.end() || !it->second->AssetReady())
        return nullptr;
    return it->second.get();
}

std::shared_ptr<const AssetObject> AssetLoader::GetMainAsset(const std::string& assetName)
{
    AssetPack* pack = ReadyPack(assetName);
    return pack ? pack->GetMainAsset() : nullptr;
}

PackBundle* AssetLoader::GetMainAssetBundle(const std::string& assetName)
{
    AssetPack* pack = ReadyPack(assetName);
    return pack ? pack->GetAssetBundle() : nullptr;
}

// The map belongs to the pack and is emptied when the pack is released, so the pointer must not be
// kept beyond that.
const AssetPack::AssetMap* AssetLoader::GetAllAsset(const std::string& assetName)
{
    AssetPack* pack = ReadyPack(assetName);
    return pack ? &pack->GetAllAsset() : nullptr;
}

AssetPack* AssetLoader::GetAssetPack(const std::string& assetName) { return ReadyPack(assetName); }

void AssetLoader::UnloadAssetBundle(const std::string& assetName)
{
    auto it = m_AllAssets.find(assetName);
    if (it == m_AllAssets.end())
        return;
    // A pack still loading is just forgotten here. Its task owns it too and goes on to finish the
    // load, call the handlers and return the runner.
    if (it->second->AssetReady())
        it->second->UnloadAssetBundle(false);
    m_AllAssets.erase(it);
}

} // namespace Kestrola::Vexo::Loader
