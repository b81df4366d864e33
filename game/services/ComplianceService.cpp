/*
 * Answers play-time checks from state held in memory. Initialise stores the configuration with its
 * callbacks; StartUp records the call and posts a reply, which reaches onFailure or onResult when
 * ServiceQueue is pumped. Initialise has to come first, since without a configuration a check is
 * only counted and logged.
 */
#include "game/services/ComplianceService.h"

#include <memory>

#include "engine/platform/Log.h"
#include "game/services/ServiceQueue.h"
#include "game/services/SignInService.h"

namespace {

struct ComplianceState {
    std::shared_ptr<ComplianceService::Config> config;
    bool entered = false;
    int startUps = 0;
    std::string lastUserId;
    int answer = ComplianceService::PlayAllowedCode;
    std::optional<std::string> failure;
};
ComplianceState& State() {
    static ComplianceState s;
    return s;
}

}  // namespace

bool ComplianceService::Initialise(Config config) {
    auto& s = State();
    // The old configuration goes before the new one is checked, so a rejected identifier leaves
    // the service uninitialised instead of running on earlier settings. An empty identifier is
    // accepted.
    s.config.reset();
    if (!config.gameId.empty() && !IsClientIdForm(config.gameId)) {
        eng::Log::Info("compliance setting: game identifier is not 18 ASCII letters");
        return false;
    }
    s.config = std::make_shared<Config>(std::move(config));
    return true;
}

void ComplianceService::StartUp(bool platformLogin, const std::string& userId, const std::string& accessToken) {
    (void)platformLogin;
    (void)accessToken;
    auto& s = State();
    ++s.startUps;
    s.lastUserId = userId;
    if (!s.config) {
        eng::Log::Info("compliance check asked before the service was initialised");
        return;
    }
    // The callbacks of the configuration in force when the check was asked.
    auto config = s.config;
    // Failure and answer are copied now, so a test hook changed after this call affects later
    // checks only. The shared configuration likewise outlives a Reset or a new Initialise until
    // the reply has run.
    auto failure = s.failure;
    int answer = s.answer;
    ServiceQueue::Post([config, failure, answer] {
        if (failure) {
            if (config->onFailure) config->onFailure(*failure);
        } else if (config->onResult) {
            config->onResult(answer);
        }
    });
}

void ComplianceService::EnterGame() { State().entered = true; }

void ComplianceService::LogOut() { State().entered = false; }

bool ComplianceService::Entered() { return State().entered; }
int ComplianceService::StartUpCount() { return State().startUps; }
const std::string& ComplianceService::LastUserId() { return State().lastUserId; }

void ComplianceService::SetTestAnswer(int code) { State().answer = code; }
void ComplianceService::SetTestFailure(std::optional<std::string> failure) { State().failure = std::move(failure); }
void ComplianceService::Reset() { State() = ComplianceState{}; }
