#pragma once
#include <functional>
#include <optional>
#include <string>

// Play-time compliance (the rules for minors), served locally: every check
// answers that the player may play now, unless a test says otherwise. The
// callbacks run from ServiceQueue::Pump, on the main thread.
class ComplianceService {
public:
    // The answer meaning "may play now"; other codes are not acted upon.
    static constexpr int PlayAllowedCode = 500;

    struct Config {
        std::string gameId;  // the sign-in client identifier
        bool playTimeLimit = true;
        bool paymentLimit = false;
        bool showSwitchAccount = false;
        std::function<void(int code)> onResult;
        std::function<void(const std::string& failure)> onFailure;
    };

    // False (and logged) when gameId is set but not 18 ASCII letters.
    static bool Initialise(Config config);
    // Leads to exactly one result or one failure callback, later.
    static void StartUp(bool platformLogin, const std::string& userId, const std::string& accessToken);
    static void EnterGame();
    static void LogOut();

    // What the service saw, for tests of the start-up flow.
    static bool Entered();
    static int StartUpCount();
    static const std::string& LastUserId();

    // Test hooks: the code the next checks answer, or a failure instead.
    static void SetTestAnswer(int code);
    static void SetTestFailure(std::optional<std::string> failure);
    static void Reset();
};
