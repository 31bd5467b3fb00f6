#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Kestrola::Vexo::ThirdTool {

// What the store's account SDK is set up with.
struct StoreSdkConfig {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    std::string region;
};

// A store account as the SDK reports it.
struct StoreUser {
    std::string objectId;
    std::map<std::string, std::string> fields;
    // The field's value; empty when the account has none.
    std::string Get(const std::string& field) const;
    std::string ToString() const;
};

// A failure the SDK reports with its own error type.
struct StoreSdkError {
    int32_t code = 0;
    std::string message;
};

using StoreLoginResult = std::variant<StoreUser, StoreSdkError>;

// The store's account SDK: configuration and set-up, the current user and the login with
// the store account. Answers may come later; an implementation delivers them on the main
// thread.
class IStoreSdk {
public:
    virtual ~IStoreSdk() = default;
    virtual void Initialize(const StoreSdkConfig& config) = 0;
    virtual void GetCurrentUser(std::function<void(std::optional<StoreUser>)> done) = 0;
    virtual void LoginWithStoreAccount(std::function<void(StoreLoginResult)> done) = 0;
};

} // namespace Kestrola::Vexo::ThirdTool
