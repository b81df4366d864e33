/*
 * Clears the service queue and both services before and after each test, so that no callback or
 * static state passes from one test to the next.
 */
#pragma once
#include "game/services/ComplianceService.h"
#include "game/services/ServiceQueue.h"
#include "game/services/SignInService.h"
#include "tests/support/EngineFixture.h"

class ServiceFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Clean();
    }
    void TearDown() override {
        Clean();
        EngineFixture::TearDown();
    }
    static void Clean() {
        ServiceQueue::Clear();
        SignInService::Reset();
        ComplianceService::Reset();
    }
};
