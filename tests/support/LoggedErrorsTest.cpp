/*
 * Checks LoggedErrors from both sides: EXPECT_NONFATAL_FAILURE catches the failures Check adds for
 * a stray or absent error, then a guard left outside it must stay quiet.
 */
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest-spi.h>

namespace {

// The guard is what makes scene tests fail on errors: it must not pass quietly.
TEST(LoggedErrorsTest, FailsOnUnexpectedAndOnMissingErrors) {
    EXPECT_NONFATAL_FAILURE(
        {
            LoggedErrors errors;
            eng::Log::Error("template rejected: x");
            errors.Check();
        },
        "unexpected error logged: template rejected: x");
    EXPECT_NONFATAL_FAILURE(
        {
            LoggedErrors errors;
            errors.Expect("save failed");
            errors.Check();
        },
        "expected an error with \"save failed\"");
    LoggedErrors errors;
    errors.Expect("save failed");
    // Check sees only the Error line below, whose text contains the fragment, so nothing fails.
    eng::Log::Warning("a warning is not an error");
    eng::Log::Error("save failed: main1.mm: disk full");
    eng::Log::Info("save failed, said as information");
    errors.Check();
}

}  // namespace
