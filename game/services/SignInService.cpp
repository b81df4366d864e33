/*
 * Answers sign-in requests from a profile kept on the device. Initialise checks the settings and
 * opens the service, SignIn yields a fresh random token and loads or makes the open identifier,
 * and FetchProfile then reports that identifier. Both requests only post a callback to
 * ServiceQueue and return an unfinished call; the outcome is decided from the shared state when
 * the callback runs, not when the request is made.
 */
#include "game/services/SignInService.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Crypto.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/services/ServiceQueue.h"

namespace {

// Shared by all requests. Initialise clears only the two flags; openid and testFailure survive it,
// and testFailure applies to each sign-in until it is replaced or Reset runs.
struct SignInState {
    bool initialised = false;
    bool signedIn = false;
    std::string openid;
    std::optional<ServiceFailure> testFailure;
};
SignInState& State() {
    static SignInState s;
    return s;
}

// Gives two lower-case digits per byte, so 16 bytes make 32 characters, or nothing when the random
// source fails.
std::optional<std::string> RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    if (!eng::Crypto::RandomBytes(reinterpret_cast<unsigned char*>(raw.data()), bytes)) return std::nullopt;
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Read as unsigned, so a byte of 128 or more cannot give a negative index. The byte 0xAF
    // splits into 10 and 15 and is written "af".
    for (unsigned char c : raw) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Plain range tests do not depend on the locale, and bytes outside ASCII never match.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// Accepts codes 33 to 126, so spaces, control characters and bytes outside ASCII fail.
bool IsAsciiVisible(char c) { return c > ' ' && c < 127; }

template <class Pred>
bool AllOf(const std::string& s, Pred pred) {
    for (char c : s)
        if (!pred(c)) return false;
    return true;
}

// Matches exactly what RandomHex(16) produces; upper-case digits are refused, so a stored
// identifier that has them is replaced.
bool IsOpenIdForm(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!IsAsciiDigit(c) && !(c >= 'a' && c <= 'f')) return false;
    return true;
}

// The device's profile: made on the first sign-in, then read back. Drawn
// from the system's random source, not the game's, so sign-in never shifts
// a seeded battle.
std::optional<std::string> LocalOpenId() {
    auto stored = eng::Settings::GetString(SignInService::OpenIdSetting);
    if (stored && IsOpenIdForm(*stored)) return *stored;
    if (stored) eng::Log::Info("local profile identifier in the settings is malformed; a new one is made");
    auto fresh = RandomHex(16);
    if (!fresh) return std::nullopt;
    eng::Settings::Set(SignInService::OpenIdSetting, *fresh);
    // A failed save does not fail the sign-in: the new identifier is still returned and used.
    if (!eng::Settings::Save()) eng::Log::Info("local profile identifier could not be stored; it lasts this run only");
    return fresh;
}

}  // namespace

bool IsClientIdForm(const std::string& text) { return text.size() == 18 && AllOf(text, IsAsciiLetter); }

// Missing settings become empty texts, which Problems accepts, and a missing region becomes "CN",
// the one value it allows.
SignInConfig SignInConfig::FromSettings() {
    SignInConfig c;
    c.clientId = eng::Settings::GetString("clientId").value_or("");
    c.clientToken = eng::Settings::GetString("clientToken").value_or("");
    c.serverUrl = eng::Settings::GetString("serverUrl").value_or("");
    c.region = eng::Settings::GetString("region").value_or("CN");
    return c;
}

std::vector<std::string> SignInConfig::Problems() const {
    std::vector<std::string> out;
    if (!clientId.empty() && !IsClientIdForm(clientId)) out.push_back("clientId is not 18 ASCII letters");
    auto alnum = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); };
    // The message names the setting without its value, so the token stays out of the log that
    // Initialise writes.
    if (!clientToken.empty() && !(clientToken.size() == 40 && AllOf(clientToken, alnum)))
        out.push_back("clientToken is not 40 ASCII letters and digits");
    if (!serverUrl.empty()) {
        bool ok = serverUrl.size() == 38 && serverUrl.rfind("https://", 0) == 0 && serverUrl.size() > 8 &&
                  serverUrl[8] != '/' && AllOf(serverUrl, IsAsciiVisible);
        if (!ok) out.push_back("serverUrl is not a secure web address of 38 characters");
    }
    if (region != "CN") out.push_back("region is not CN (mainland China)");
    return out;
}

bool SignInService::Initialise(const SignInConfig& config) {
    auto& s = State();
    // Cleared before the check, so a failed second Initialise also closes a service that was open
    // and ends its sign-in.
    s.initialised = false;
    s.signedIn = false;
    auto problems = config.Problems();
    for (auto& p : problems) eng::Log::Info("sign-in setting: " + p);
    if (!problems.empty()) return false;
    if (!config.Configured()) eng::Log::Info("sign-in settings not set; signing in with the local profile");
    s.initialised = true;
    return true;
}

std::shared_ptr<const ServiceCall<AccessToken>> SignInService::SignIn(SignInDone onDone) {
    auto call = std::make_shared<ServiceCall<AccessToken>>();
    // The callback shares ownership of the call, so the call stays valid even if the caller drops
    // the returned pointer before the queue is pumped.
    ServiceQueue::Post([call, onDone = std::move(onDone)] {
        auto& s = State();
        if (!s.initialised) {
            call->Fail({NotInitialisedCode, "sign-in service not initialised"});
        } else if (s.testFailure) {
            // A failure set by a test also ends an earlier sign-in, so FetchProfile fails
            // afterwards.
            s.signedIn = false;
            call->Fail(*s.testFailure);
        } else {
            auto openid = LocalOpenId();
            // The token is new for each sign-in, 64 characters from 32 bytes, while the open
            // identifier stays the same.
            auto token = RandomHex(32);
            if (!openid || !token) {
                call->Fail({StorageCode, "no random source for the local profile"});
            } else {
                s.openid = *openid;
                s.signedIn = true;
                call->Succeed(AccessToken(*token));
            }
        }
        // Called last, so the receiver sees a finished call.
        if (onDone) onDone(*call);
    });
    return call;
}

std::shared_ptr<const ServiceCall<SignInProfile>> SignInService::FetchProfile(ProfileDone onDone) {
    auto call = std::make_shared<ServiceCall<SignInProfile>>();
    ServiceQueue::Post([call, onDone = std::move(onDone)] {
        auto& s = State();
        // Tested when the callback runs, so a sign-in completed after the request was posted but
        // before this point still counts.
        if (!s.signedIn)
            call->Fail({NotSignedInCode, "not signed in"});
        else
            call->Succeed(SignInProfile{s.openid});
        if (onDone) onDone(*call);
    });
    return call;
}

void SignInService::SetTestFailure(std::optional<ServiceFailure> failure) { State().testFailure = std::move(failure); }

ServiceFailure SignInService::CancelledFailure() { return {CancelledCode, "sign-in cancelled"}; }

// Leaves the settings alone: the next successful sign-in reads the stored identifier again.
void SignInService::Reset() { State() = SignInState{}; }
