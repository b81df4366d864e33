// audiogen BANK.json OUTDIR: renders every sound of the bank to
// OUTDIR/<resource path>.wav. A file newer than both the bank and this
// program is kept, so a rebuild renders nothing.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/audiogen/Bank.h"

namespace fs = std::filesystem;
namespace synth = eng::synth;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: audiogen [--force] [--stats] BANK.json OUTDIR\n"
                 "  --force  render every entry even when its file is up to date\n"
                 "  --stats  print length, peak and RMS of every rendered file\n");
    // Exit status 2 marks a wrong command line; a bank or render failure returns 1.
    return 2;
}

// A path whose time cannot be read is skipped. If none can be read the result stays at min(),
// which makes any existing output count as up to date.
fs::file_time_type Newest(const std::vector<fs::path>& inputs) {
    fs::file_time_type newest = fs::file_time_type::min();
    for (const fs::path& p : inputs) {
        std::error_code error;
        const auto t = fs::last_write_time(p, error);
        if (!error) newest = std::max(newest, t);
    }
    return newest;
}

// Zero has no logarithm, so digital silence prints as -120. A peak of one 16-bit step, 1/32768,
// gives about -90.3.
double ToDb(double v) { return v > 0 ? 20.0 * std::log10(v) : -120.0; }

void PrintStats(const std::string& path, const synth::Pcm& pcm) {
    double peak = 0.0, sum = 0.0;
    for (std::int16_t s : pcm.samples) {
        // Dividing by 32768 maps -32768 to exactly -1.0, that is 0 dBFS, while 32767 lands just
        // below it.
        const double v = s / 32768.0;
        peak = std::max(peak, std::abs(v));
        sum += v * v;
    }
    const double rms = pcm.samples.empty() ? 0.0 : std::sqrt(sum / double(pcm.samples.size()));
    // The sample count covers all channels together, so 96000 samples in 2 channels are 48000 per
    // channel.
    const double seconds = double(pcm.samples.size()) / pcm.channels / synth::SampleRate;
    std::printf("%-44s %dch %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", path.c_str(), pcm.channels, seconds,
                ToDb(peak), ToDb(rms));
}

}  // namespace

int main(int argc, char** argv) {
    bool force = false, stats = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options may stand before, between or after the two paths. Any other argument starting
        // with "--" ends in the usage text, so a path cannot begin that way.
        if (arg == "--force")
            force = true;
        else if (arg == "--stats")
            stats = true;
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2) return Usage();
    const fs::path bankFile = positional[0];
    const fs::path outDir = positional[1];

    std::vector<audiogen::BankEntry> entries;
    try {
        entries = audiogen::ReadBankFile(bankFile);
    } catch (const audiogen::BankError& e) {
        std::fprintf(stderr, "audiogen: %s: %s\n", bankFile.string().c_str(), e.what());
        return 1;
    }

    std::error_code error;
    // On Linux this link names the running executable. Its time counts as an input, so a rebuilt
    // program renders everything again.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = argv[0];
    const fs::file_time_type inputsTime = Newest({bankFile, self});

    int rendered = 0, kept = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const audiogen::BankEntry& entry : entries) {
        // The suffix is appended, not swapped in: "ui/click.v2" becomes "ui/click.v2.wav".
        const fs::path out = outDir / (entry.path + ".wav");
        if (!force) {
            const auto t = fs::last_write_time(out, error);
            // A missing output sets the error and gets rendered. An equal time also renders, since
            // coarse file clocks cannot tell which came first.
            if (!error && t > inputsTime) {
                ++kept;
                continue;
            }
        }
        try {
            fs::create_directories(out.parent_path());
            const synth::Pcm pcm = synth::ToPcm(synth::Render(entry.recipe));
            // Thrown before WriteWav, so an empty result does not replace an existing file.
            if (pcm.samples.empty()) throw synth::RecipeError("the recipe renders no samples");
            synth::WriteWav(out, pcm);
            if (stats) PrintStats(entry.path, pcm);
            ++rendered;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "audiogen: %s: entry '%s': %s\n", bankFile.string().c_str(), entry.path.c_str(),
                         e.what());
            // The first failing entry ends the run. Files already written stay, and the next run
            // keeps those still newer than the inputs.
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("audiogen: %d rendered, %d up to date (%.2f s)\n", rendered, kept, seconds);
    return 0;
}
