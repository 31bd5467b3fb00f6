#pragma once
#include "ThirdTool/IStoreSdk.h"

#include <functional>
#include <optional>
#include <vector>

namespace Kestrola::Vexo::Testing {

// A store SDK whose answers the test gives: each request is kept until the test answers it.
class FakeStoreSdk final : public ThirdTool::IStoreSdk {
public:
    void Initialize(const ThirdTool::StoreSdkConfig& config) override { configs.push_back(config); }
    void GetCurrentUser(std::function<void(std::optional<ThirdTool::StoreUser>)> done) override
    {
        userRequests.push_back(std::move(done));
    }
    void LoginWithStoreAccount(std::function<void(ThirdTool::StoreLoginResult)> done) override
    {
        loginRequests.push_back(std::move(done));
    }

    std::vector<ThirdTool::StoreSdkConfig> configs;
    std::vector<std::function<void(std::optional<ThirdTool::StoreUser>)>> userRequests;
    std::vector<std::function<void(ThirdTool::StoreLoginResult)>> loginRequests;
};

} // namespace Kestrola::Vexo::Testing
