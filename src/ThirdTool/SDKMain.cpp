/*
 * Connects the game to the app's Java part for adverts and to the store SDK for accounts. OnInit
 * links the advert listener, which ShowRewardAd then loads with a completion before starting an
 * advert. CheckLoginEvent asks the store for a current user and falls through to OnTapLogin when
 * there is none; both end in the completion that OnLoginEvent stored.
 */
#include "ThirdTool/SDKMain.h"

#include "Engine/Log.h"
#include "ThirdTool/TTRewardAdHandle.h"

namespace Kestrola::Vexo::ThirdTool {

SDKMain::SDKMain(std::shared_ptr<IStoreSdk> store) : m_Store(std::move(store))
{
    // The first object keeps the role, and a later one neither replaces it nor clears it when
    // destroyed.
    if (!m_Instance)
        m_Instance = this;
}

SDKMain::~SDKMain()
{
    *m_Alive = false;
    if (m_Instance == this)
        m_Instance = nullptr;
}

void SDKMain::OnInit()
{
    // Without a Java part the activity is empty and nothing follows the text.
    Engine::Log::Debug("SDKMain onInit + ");
    OnInitTTAd();
}

void SDKMain::OnInitTTAd()
{
    if (!activity)
        return;
    activity->OnInit();
    listener = std::make_shared<TTAdListener>();
    activity->OnInitTTAd(std::make_shared<TTRewardAdHandle>(listener));
}

void SDKMain::ShowRewardAd(Common::Callback<> complete)
{
    // The listener is also missing when the activity was set after OnInit; the reward is then
    // granted at once.
    if (!activity || !listener) {
        complete();
        return;
    }
    // The completion must be in place before the advert starts, since reports come from another
    // thread.
    listener->OnInit(std::move(complete));
    activity->ShowRewardAd();
}

void SDKMain::CancelRewardAd()
{
    if (listener)
        listener->CancelReward();
}

void SDKMain::OnLoginEvent(Common::Callback<> complete)
{
    m_LoginComplete = std::move(complete);
    if (m_LoginComplete)
        m_LoginComplete();
}

StoreSdkConfig SDKMain::TapConfig()
{
    return {"vexo-store-client", "vexo-store-token", "https://store.vexo.example", "CN"};
}

IStoreSdk* SDKMain::Store(const char* operation) const
{
    if (!m_Store)
        Engine::Log::Warning("SDKMain {}: no store SDK", operation);
    return m_Store.get();
}

void SDKMain::OnInitTap()
{
    if (IStoreSdk* store = Store("OnInitTap"))
        store->Initialize(TapConfig());
}

void SDKMain::CheckLoginEvent()
{
    IStoreSdk* store = Store("CheckLoginEvent");
    if (!store)
        return;
    // Held weakly so that it expires with the component; the callback tests it before touching
    // this.
    std::weak_ptr<bool> alive = m_Alive;
    store->GetCurrentUser([this, alive](std::optional<StoreUser> user) {
        if (alive.expired())
            return;
        if (user) {
            Engine::Log::Debug("已登录");
            m_LoginComplete();
            return;
        }
        Engine::Log::Debug("当前未登录");
        OnTapLogin();
    });
}

void SDKMain::OnTapLogin()
{
    IStoreSdk* store = Store("OnTapLogin");
    if (!store)
        return;
    std::weak_ptr<bool> alive = m_Alive;
    store->LoginWithStoreAccount([this, alive](StoreLoginResult result) {
        if (alive.expired())
            return;
        if (const auto* user = std::get_if<StoreUser>(&result)) {
            // The account's id, nickname and avatar are not kept: the game has no use for them.
            Engine::Log::Debug("login success:{}", user->ToString());
            m_LoginComplete();
            return;
        }
        const auto& error = std::get<StoreSdkError>(result);
        Engine::Log::Debug("encounter exception:{} message:{}", error.code, error.message);
        // A cancelled login, like other errors, leaves the completion uncalled.
        if (error.code == kLoginCancelled)
            Engine::Log::Debug("登录取消");
    });
}

} // namespace Kestrola::Vexo::ThirdTool
