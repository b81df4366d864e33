/*
 * Takes the player from sign-in to the stage map. Start sets up the service pump and the back key,
 * then runs StartUp, which waits for the sign-in, loads the game state, connects the start button
 * and fetches the profile. A tap on the button asks the compliance service, and its answer comes
 * back to OnComplianceResult, which jumps to the map, or to OnComplianceFailure, which shows a
 * message.
 */
#include "game/flow/LogoManager.h"

#include "engine/ui/BackStack.h"
#include "game/flow/QuitDialogScript.h"

#include <exception>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/SceneHelper.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/services/ComplianceService.h"
#include "game/services/ServiceQueue.h"
#include "game/services/SignInService.h"
#include "game/state/GameManager.h"

namespace {

// Service replies are delivered once per frame, on the main thread.
void EnsureServicePump() {
    // The static makes the hook go in once per process, however often this screen starts. It
    // captures nothing, so it may outlive the screen.
    static const int hook = eng::Engine::Instance().AddFrameHook([] { ServiceQueue::Pump(); });
    (void)hook;
}

// Accepts null, so a scene may leave out the button or the message.
void SetShown(eng::Component* c, bool shown) {
    if (c) c->SetActive(shown);
}

void LogServiceFailure(const ServiceFailure& failure) {
    eng::Log::Info("encounter exception:" + std::to_string(failure.code) + " message:" + failure.message);
    // A cancelled sign-in gets an extra log line but is otherwise handled like any other failure.
    if (failure.code == SignInService::CancelledCode) eng::Log::Info("登录取消");
}

}  // namespace

void LogoManager::Start() {
    // Must come before StartUp, whose waits end only once the pump has delivered the replies.
    EnsureServicePump();
    // Escape and the back key on the start screen ask whether to quit.
    eng::BackStack::Push(
        this,
        [this] {
            QuitDialogScript::Open(gameObject());
            return true;
        },
        eng::BackStack::ScreenLevel);
    StartRoutine(StartUp());
}

eng::Routine LogoManager::StartUp() {
    const SignInConfig config = SignInConfig::FromSettings();
    SignInService::Initialise(config);
    // Both stay hidden until the sign-in has an outcome.
    SetShown(btnStart, false);
    SetShown(errorMsg, false);

    ComplianceService::Config compliance;
    compliance.gameId = config.clientId;
    compliance.playTimeLimit = true;
    compliance.paymentLimit = false;
    compliance.showSwitchAccount = false;
    compliance.onResult = eng::Bind(this, &LogoManager::OnComplianceResult);
    compliance.onFailure = eng::Bind(this, [this](const std::string&) { OnComplianceFailure(); });
    // The callbacks are registered before the button gets its listener, so a tap cannot come
    // before them.
    ComplianceService::Initialise(std::move(compliance));

    auto signIn = SignInService::SignIn();
    // g++ 12 destroys temporaries of a co_await expression twice (a captured
    // shared pointer loses a reference each time), so the waits are named.
    auto signedIn = eng::Until([signIn] { return signIn->Done(); });
    co_await signedIn;
    // A failed sign-in ends the routine: no game state is loaded, and nothing here tries again.
    if (!signIn->Succeeded()) {
        ShowError();
        LogServiceFailure(signIn->Failure());
        co_return;
    }
    eng::Log::Info("登录成功");
    SetShown(btnStart, true);

    try {
        // The background follows the game manager before Init runs, and its main music starts only
        // after Init has succeeded.
        if (auto* back = MainBackHelper::GetMainBack()) back->Follow(GameManager::Instance());
        GameManager::Instance().Init();
        GameManager::Instance().DevelopVersion = DevelopVersion;
        if (auto* back = MainBackHelper::GetMainBack()) back->PlayMain();
    } catch (const std::exception&) {
        ShowError();
        co_return;
    }
    if (auto* b = btnStart.Get()) {
        // Added only once the game state has loaded, so a tap cannot start the game without it.
        b->AddListener([this] { start(); }, this);
    }

    auto profile = SignInService::FetchProfile();
    auto fetched = eng::Until([profile] { return profile->Done(); });
    co_await fetched;
    if (!profile->Succeeded()) {
        ShowError();
        LogServiceFailure(profile->Failure());
        co_return;
    }
    // This is the identity that start passes to the compliance check.
    openID = profile->Value().openid;
    at = signIn->Value().Text();
}

void LogoManager::start() { ComplianceService::StartUp(false, openID, ""); }

void LogoManager::OnComplianceResult(int code) {
    // Any other code leaves the player on this screen without a message.
    if (code != ComplianceService::PlayAllowedCode) return;
    ComplianceService::EnterGame();
    eng::Log::Info("玩家登录后判断当前玩家可以进行游戏");
    // The background carries out the scene change; without one the player stays here.
    if (auto* back = MainBackHelper::GetMainBack()) back->Jump(SceneHelper::StageSceneName);
}

void LogoManager::OnComplianceFailure() {
    SetShown(errorMsg, true);
    // Replaces the message's text, whereas ShowError only reveals the text already there.
    if (auto* t = errorMsg.Get()) t->SetText(ComplianceFailedText);
}

void LogoManager::ShowError() { SetShown(errorMsg, true); }

void LogoManager::Fields(eng::FieldIO& io) {
    io("DevelopVersion", DevelopVersion);
    io("btnStart", btnStart);
    io("errorMsg", errorMsg);
}

LIUYAN_COMPONENT(LogoManager)
