#pragma once
#include "Common/Callback.h"
#include "ThirdTool/IJavaActivity.h"
#include "ThirdTool/IStoreSdk.h"
#include "ThirdTool/TTAdListener.h"

#include <memory>

namespace Kestrola::Vexo::ThirdTool {

// The one scene component through which the game talks to the platform: the app's own
// part and the store's account SDK. The login asked for by the login window completes at
// once; the store's login check and login flow are here for a build that uses them.
class SDKMain {
public:
    // The store's error code for a login the player cancelled.
    static constexpr int32_t kLoginCancelled = 80002;

    // Becomes the instance unless one exists. Without a store SDK the store's operations
    // log that there is none and do nothing.
    explicit SDKMain(std::shared_ptr<IStoreSdk> store = nullptr);
    ~SDKMain();
    SDKMain(const SDKMain&) = delete;
    SDKMain& operator=(const SDKMain&) = delete;

    static SDKMain* Instance() { return m_Instance; }

    // Before the first frame: the advert link.
    void OnInit();
    // Keeps the completion for the store's flow and calls it at once.
    void OnLoginEvent(Common::Callback<> complete);

    // The store SDK's configuration and set-up.
    void OnInitTap();
    // Logged in already: the completion; otherwise the login.
    void CheckLoginEvent();
    // The store login; the completion runs only on success.
    void OnTapLogin();

    static StoreSdkConfig TapConfig();

    // The app's Java part; none in this desktop build, where an advert counts as watched
    // at once. A platform build (or a test) sets it before OnInit.
    static IJavaActivity* CurActivity() { return activity.get(); }
    static void SetActivity(std::shared_ptr<IJavaActivity> javaPart) { activity = std::move(javaPart); }

    // With a Java part: it is initialised and handed the advert listener's handle.
    void OnInitTTAd();
    // Plays a rewarded advert; complete runs on the main thread once it has been watched,
    // at most once. Without a Java part it runs at once.
    void ShowRewardAd(Common::Callback<> complete);
    // The advert's window has gone: a later report of that advert pays nothing.
    void CancelRewardAd();
    const std::shared_ptr<TTAdListener>& Listener() const { return listener; }

private:
    IStoreSdk* Store(const char* operation) const;

    static inline SDKMain* m_Instance = nullptr;
    static inline std::shared_ptr<IJavaActivity> activity;
    std::shared_ptr<TTAdListener> listener;
    std::shared_ptr<IStoreSdk> m_Store;
    Common::Callback<> m_LoginComplete;
    // Answers that arrive after the component is gone do nothing.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Kestrola::Vexo::ThirdTool
