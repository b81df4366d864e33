/*
 * Checks that a compliance check is answered through the callbacks of its configuration, once and
 * only when ServiceQueue is pumped. ConfigFor ties those callbacks to an Answers object, StartUp
 * queues the answer, and Pump delivers it as a code or a failure. SetTestAnswer and SetTestFailure
 * choose the answer and have to be called before StartUp.
 */
#include "tests/game/services/ServiceFixture.h"

namespace {

struct Answers {
    std::vector<int> codes;
    std::vector<std::string> failures;
};

// The callbacks hold a reference to a, so it has to outlive each Pump that may still deliver an
// answer.
ComplianceService::Config ConfigFor(Answers& a) {
    ComplianceService::Config c;
    c.gameId = "AbcdefghijKLMNOPqr";
    c.onResult = [&a](int code) { a.codes.push_back(code); };
    c.onFailure = [&a](const std::string& f) { a.failures.push_back(f); };
    return c;
}

}  // namespace

using ComplianceServiceTest = ServiceFixture;

TEST_F(ComplianceServiceTest, EachCheckGivesOneAnswerOnTheNextPump) {
    struct Case {
        const char* name;
        std::optional<int> answer;
        std::optional<std::string> failure;
        std::vector<int> codes;
        size_t failures;
    };
    const Case cases[] = {
        {"may play", std::nullopt, std::nullopt, {ComplianceService::PlayAllowedCode}, 0},
        {"other code", 1030, std::nullopt, {1030}, 0},
        {"failure", std::nullopt, "offline", {}, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row clears the service, its test answer and
        // anything still queued for the last row's Answers.
        Clean();
        Answers a;
        ASSERT_TRUE(ComplianceService::Initialise(ConfigFor(a)));
        // Without a set answer the check gives PlayAllowedCode.
        if (c.answer) ComplianceService::SetTestAnswer(*c.answer);
        ComplianceService::SetTestFailure(c.failure);
        ComplianceService::StartUp(false, "", "");
        EXPECT_TRUE(a.codes.empty() && a.failures.empty()) << "answered inline";
        ServiceQueue::Pump();
        EXPECT_EQ(a.codes, c.codes);
        EXPECT_EQ(a.failures.size(), c.failures);
        // A second pump must add nothing, so codes and failures together stay at 1.
        ServiceQueue::Pump();
        EXPECT_EQ(a.codes.size() + a.failures.size(), 1u) << "exactly one answer";
    }
}

TEST_F(ComplianceServiceTest, ChecksRecordTheUserAndTheEntry) {
    Answers a;
    ASSERT_TRUE(ComplianceService::Initialise(ConfigFor(a)));
    ComplianceService::StartUp(false, "", "");
    ComplianceService::StartUp(false, "0123abcd", "");
    EXPECT_EQ(ComplianceService::StartUpCount(), 2);
    EXPECT_EQ(ComplianceService::LastUserId(), "0123abcd");
    ServiceQueue::Pump();
    // Both checks are answered, although the second was started before the first had its answer.
    EXPECT_EQ(a.codes, std::vector<int>({500, 500}));

    EXPECT_FALSE(ComplianceService::Entered());
    ComplianceService::EnterGame();
    EXPECT_TRUE(ComplianceService::Entered());
    ComplianceService::LogOut();
    EXPECT_FALSE(ComplianceService::Entered());
}

TEST_F(ComplianceServiceTest, NoAnswerWithoutInitialisingAndABadGameIdIsRefused) {
    ComplianceService::StartUp(false, "u", "");
    ServiceQueue::Pump();
    EXPECT_EQ(ServiceQueue::Pending(), 0u);

    Answers a;
    auto bad = ConfigFor(a);
    bad.gameId = "short";
    // A refused configuration is not kept: the StartUp after it still gives no answer.
    EXPECT_FALSE(ComplianceService::Initialise(bad));
    ComplianceService::StartUp(false, "u", "");
    ServiceQueue::Pump();
    EXPECT_TRUE(a.codes.empty());
}
