/*
 * Exercises the sign-in service, its configuration and the queue that delivers its answers. A
 * request returns a handle at once and is answered only when ServiceQueue::Pump runs, so the tests
 * initialise, ask, pump and then read the handle. Service, settings, queue and log are static,
 * which is why a test that wants a fresh start has to reset them itself. The access token and the
 * client token are also checked to stay out of the log.
 */
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "tests/game/services/ServiceFixture.h"

namespace {

// Exactly 18 letters and no digit; the form checks below break one such property at a time.
const std::string kClientId = "AbcdefghijKLMNOPqr";
const std::string kClientToken = "0123456789abcdefghijABCDEFGHIJ0123456789";
const std::string kServerUrl = "https://abcdefgh.example-server.cn/api";

SignInConfig GoodConfig() { return {kClientId, kClientToken, kServerUrl, "CN"}; }

// Reads the raw file rather than the settings in memory, to see what really reached the disk. A
// missing file gives an empty string.
std::string SettingsText() {
    std::ifstream in(eng::Settings::FilePath());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

using SignInServiceTest = ServiceFixture;

TEST_F(SignInServiceTest, SignInSucceedsOnTheNextPumpWithAStoredLocalProfile) {
    // The length is part of the required form, so a changed address is noticed here first.
    ASSERT_EQ(kServerUrl.size(), 38u);
    ASSERT_TRUE(SignInService::Initialise(GoodConfig()));
    int calls = 0;
    // The callback refers to a local counter, so the queue has to be pumped before this test
    // returns.
    auto call = SignInService::SignIn([&](const ServiceCall<AccessToken>&) { ++calls; });
    EXPECT_FALSE(call->Done()) << "answered inline";
    EXPECT_EQ(calls, 0);
    ServiceQueue::Pump();
    ASSERT_TRUE(call->Succeeded());
    EXPECT_EQ(calls, 1);
    const std::string token = call->Value().Text();
    EXPECT_FALSE(token.empty());

    auto profile = SignInService::FetchProfile();
    ServiceQueue::Pump();
    ASSERT_TRUE(profile->Succeeded());
    const std::string openid = profile->Value().openid;
    EXPECT_TRUE(std::regex_match(openid, std::regex("[0-9a-f]{32}")));

    // The same device keeps its identifier; a new sign-in gets a new token.
    SignInService::Reset();
    // Dropping the settings from memory forces the next sign-in to read the file, so an equal
    // identifier proves that it was stored.
    eng::Settings::Reset();
    ASSERT_TRUE(SignInService::Initialise(GoodConfig()));
    auto again = SignInService::SignIn();
    // Asked for before the sign-in has been answered. One pump serves both, as the sign-in was
    // posted first.
    auto profile2 = SignInService::FetchProfile();
    ServiceQueue::Pump();
    ASSERT_TRUE(again->Succeeded());
    ASSERT_TRUE(profile2->Succeeded());
    EXPECT_EQ(profile2->Value().openid, openid);
    EXPECT_NE(again->Value().Text(), token);

    EXPECT_EQ(SettingsText().find(token), std::string::npos);
    EXPECT_FALSE(eng::Log::Contains(token));
    EXPECT_FALSE(eng::Log::Contains(kClientToken));
}

TEST_F(SignInServiceTest, FailuresReachTheCallerWithTheirCode) {
    struct Case {
        const char* name;
        bool initialise;
        // Empty means no failure is injected, and the error has to come from the service itself.
        std::optional<ServiceFailure> failure;
        int code;
    };
    const Case cases[] = {
        {"cancelled", true, SignInService::CancelledFailure(), 80002},
        {"service failure", true, ServiceFailure{40101, "bad"}, 40101},
        {"not initialised", false, std::nullopt, SignInService::NotInitialisedCode},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture prepares only once per test, so each row clears what the one before it left
        // behind.
        Clean();
        if (c.initialise) {
            ASSERT_TRUE(SignInService::Initialise(GoodConfig()));
        }
        SignInService::SetTestFailure(c.failure);
        auto call = SignInService::SignIn();
        // Posted behind the failing sign-in and answered in the same pump, so it must fail too.
        auto profile = SignInService::FetchProfile();
        ServiceQueue::Pump();
        ASSERT_TRUE(call->Done());
        EXPECT_FALSE(call->Succeeded());
        EXPECT_EQ(call->Failure().code, c.code);
        EXPECT_FALSE(profile->Succeeded()) << "no profile without a sign-in";
    }
}

TEST_F(SignInServiceTest, SettingsAreCheckedForTheirForm) {
    struct Case {
        const char* name;
        SignInConfig config;
        bool ok;
    };
    // Changes one thing in a copy of the good configuration, so a refusal can be traced to that
    // single rule.
    auto with = [](auto change) {
        SignInConfig c = GoodConfig();
        change(c);
        return c;
    };
    // A configuration with nothing set passes, since the settings are optional as a whole. The
    // insecure address has one more letter in its host to make up for the missing "s": it is still
    // 38 characters long, so only the scheme can be at fault.
    const Case cases[] = {
        {"all good", GoodConfig(), true},
        {"none set", SignInConfig{}, true},
        {"id too short", with([](SignInConfig& c) { c.clientId.pop_back(); }), false},
        {"id with digit", with([](SignInConfig& c) { c.clientId[3] = '7'; }), false},
        {"token too long", with([](SignInConfig& c) { c.clientToken += "x"; }), false},
        {"token with dash", with([](SignInConfig& c) { c.clientToken[0] = '-'; }), false},
        {"insecure address", with([](SignInConfig& c) { c.serverUrl = "http://abcdefghi.example-server.cn/api"; }),
         false},
        {"address length", with([](SignInConfig& c) { c.serverUrl.pop_back(); }), false},
        {"address with space", with([](SignInConfig& c) { c.serverUrl[20] = ' '; }), false},
        {"other region", with([](SignInConfig& c) { c.region = "US"; }), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::Clear();
        EXPECT_EQ(c.config.Problems().empty(), c.ok);
        EXPECT_EQ(SignInService::Initialise(c.config), c.ok);
        // An empty text would be found in any log, so the row without a token is left out.
        if (!c.config.clientToken.empty()) {
            EXPECT_FALSE(eng::Log::Contains(c.config.clientToken));
        }
    }
}

TEST_F(SignInServiceTest, ConfigurationComesFromTheSettingsFile) {
    eng::Settings::Set("clientId", kClientId);
    eng::Settings::Set("clientToken", kClientToken);
    eng::Settings::Set("serverUrl", kServerUrl);
    ASSERT_TRUE(eng::Settings::Save());
    // Without this the values would come from memory and the file would go unchecked.
    eng::Settings::Reset();
    auto c = SignInConfig::FromSettings();
    EXPECT_EQ(c.clientId, kClientId);
    EXPECT_EQ(c.clientToken, kClientToken);
    EXPECT_EQ(c.serverUrl, kServerUrl);
    // Never set above, so this is the default region.
    EXPECT_EQ(c.region, "CN");
    EXPECT_TRUE(c.Configured());
}

TEST_F(SignInServiceTest, PumpRunsOnlyWhatWasPostedBeforeIt) {
    std::vector<int> order;
    ServiceQueue::Post([&] {
        order.push_back(1);
        // Posted while the queue is being pumped. It must wait for the next round, or a callback
        // that posts itself again would keep Pump from ever returning.
        ServiceQueue::Post([&] { order.push_back(3); });
    });
    ServiceQueue::Post([&] { order.push_back(2); });
    ServiceQueue::Pump();
    EXPECT_EQ(order, std::vector<int>({1, 2}));
    // After the first pump 1 and 2 have run and the nested callback is the one left over.
    EXPECT_EQ(ServiceQueue::Pending(), 1u);
    ServiceQueue::Pump();
    EXPECT_EQ(order, std::vector<int>({1, 2, 3}));
}
