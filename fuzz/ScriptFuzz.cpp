// The automation script reader: every line's command and words are checked
// as they would be before a script runs; nothing is run.
#include <cstdint>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "fuzz/GameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BeginFuzzInput();
    eng::ScriptRunner runner;
    runner.CheckText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
