#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ServiceCall.h"

// Deployment settings of the sign-in service. Their values live in the
// settings file, never in the program.
struct SignInConfig {
    std::string clientId;       // 18 ASCII letters; also the compliance game identifier
    std::string clientToken;    // 40 ASCII letters and digits; a credential, never logged
    std::string serverUrl;      // a secure web address of 38 characters
    std::string region = "CN";  // mainland China is the only region served

    // Settings "clientId", "clientToken", "serverUrl" and "region".
    static SignInConfig FromSettings();
    // One line per setting that is set but not of its form; an unset value is
    // allowed, since the local service needs none of them.
    std::vector<std::string> Problems() const;
    bool Configured() const { return !clientId.empty() && !clientToken.empty() && !serverUrl.empty(); }
};

// Checks shared with the compliance service.
bool IsClientIdForm(const std::string& text);

// Proof of a sign-in. Kept in memory only: not logged, not stored.
class AccessToken {
public:
    explicit AccessToken(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

struct SignInProfile {
    std::string openid;
};

// The game-platform sign-in, served locally: a profile on this device whose
// open identifier is made once and kept in the settings file. Sign-in
// succeeds unless a test says otherwise. Results arrive through ServiceQueue.
class SignInService {
public:
    // The player cancelled the sign-in.
    static constexpr int CancelledCode = 80002;
    // Local failures, outside the platform's own codes.
    static constexpr int NotInitialisedCode = 1;
    static constexpr int NotSignedInCode = 2;
    static constexpr int StorageCode = 3;

    static constexpr const char* OpenIdSetting = "localOpenId";

    // Must precede SignIn. False (and logged) when a setting is malformed.
    static bool Initialise(const SignInConfig& config);

    using SignInDone = std::function<void(const ServiceCall<AccessToken>&)>;
    using ProfileDone = std::function<void(const ServiceCall<SignInProfile>&)>;
    static std::shared_ptr<const ServiceCall<AccessToken>> SignIn(SignInDone onDone = {});
    static std::shared_ptr<const ServiceCall<SignInProfile>> FetchProfile(ProfileDone onDone = {});

    // Test hooks: the next sign-ins end with this failure (none: success).
    static void SetTestFailure(std::optional<ServiceFailure> failure);
    static ServiceFailure CancelledFailure();
    static void Reset();
};
