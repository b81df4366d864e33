/*
 * Finds sounds by resource path and takes their length, sample rate and channel count from the
 * file's headers, without decoding samples. Load answers from a cache, then from a .wav or .ogg
 * file, and last from an installed source that can supply the facts for a path with no file. The
 * cache holds for one set of asset roots and one source, and is emptied when either changes. Field
 * reading goes through Load too, so equal paths share one clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
// Reads little-endian bytes: 44 AC 00 00 in hex gives 44100. The top byte is widened first,
// because shifting a value above 127 by 24 bits does not fit an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// A file that cannot be opened gives an empty vector, which both header readers reject as too
// short.
std::vector<unsigned char> ReadAll(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// RIFF/WAVE: "fmt " gives the layout, "data" the sample bytes. `b` may be
// only the head of a file of `fileSize` bytes.
bool WavInfo(const std::vector<unsigned char>& b, size_t fileSize, float& len, int& rate, int& channels) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t blockAlign = 0, dataBytes = 0;
    bool haveFmt = false, haveData = false;
    // Skips "RIFF", the four size bytes and "WAVE"; the first chunk starts here.
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = U32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        // The fields read below lie in the first 16 bytes of the body, so a chunk cut off before
        // that is not used.
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 16 <= b.size()) {
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            blockAlign = U16(body + 12);
            haveFmt = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // The declared size is cut to what the file really holds. With the chunk at 36 in a
            // file of 1044 bytes, a declared 5000 becomes 1000. fileSize must be no smaller than
            // b.size(), or the subtraction would wrap.
            dataBytes = static_cast<uint32_t>(std::min<size_t>(size, fileSize - pos - 8));
            haveData = true;
            if (haveFmt) break;  // the samples follow; nothing after them is needed
        }
        pos += 8 + size + (size & 1);
    }
    if (!haveFmt || !haveData || blockAlign == 0 || rate <= 0) return false;
    auto frames = dataBytes / blockAlign;  // whole frames only
    // For 176400 bytes in blocks of 4 this is 44100 frames, which at a rate of 44100 last one
    // second.
    len = static_cast<float>(static_cast<double>(frames) / rate);
    return true;
}

// Ogg Vorbis: the identification header gives the rate, the last page's
// granule position the number of samples.
bool OggInfo(const std::vector<unsigned char>& b, float& len, int& rate, int& channels) {
    if (b.size() < 64 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    const unsigned char tag[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto it = std::search(b.begin(), b.begin() + std::min<size_t>(b.size(), 512), std::begin(tag), std::end(tag));
    if (it == b.end() || static_cast<size_t>(it - b.begin()) + 16 > b.size()) return false;
    size_t h = static_cast<size_t>(it - b.begin());
    // Offsets count from the tag: 7 bytes of tag and 4 of version come before the channel count.
    channels = b[h + 11];
    rate = static_cast<int>(U32(&b[h + 12]));
    if (rate <= 0) return false;
    // Walks backwards so that the first match is the last page. It starts 14 bytes from the end
    // because the granule position ends 14 bytes into a page, and the 64 byte minimum above keeps
    // the subtraction from wrapping. The page at 0 is not tried, so a file with no later page
    // fails.
    for (size_t p = b.size() - 14; p > 0; --p)
        if (std::memcmp(&b[p], "OggS", 4) == 0) {
            // Two little-endian halves, the low one first. A granule of 88200 at a rate of 44100
            // gives 2 seconds.
            uint64_t granule = U32(&b[p + 6]) | (uint64_t(U32(&b[p + 10])) << 32);
            len = static_cast<float>(static_cast<double>(granule) / rate);
            return true;
        }
    return false;
}

// By resource path.
std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> c;
    return c;
}
// The roots the cache was filled under, compared with the current ones on each Load.
std::vector<std::filesystem::path>& CachedRoots() {
    static std::vector<std::filesystem::path> r;
    return r;
}
AudioClip::Source& ClipSource() {
    static AudioClip::Source s;
    return s;
}
}  // namespace

void AudioClip::SetSource(Source source) {
    ClipSource() = std::move(source);
    // Clips made by the previous source would otherwise still be returned.
    Cache().clear();
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    // Tests and tools switch asset roots; what was found under others is
    // stale. Compared as texts: a path's own comparison walks its parts, and
    // a refill loads the default sounds of every new object.
    const auto& roots = Resources::Roots();
    auto sameText = [](const std::filesystem::path& a, const std::filesystem::path& b) {
        return a.native() == b.native();
    };
    if (!std::equal(CachedRoots().begin(), CachedRoots().end(), roots.begin(), roots.end(), sameText)) {
        cache.clear();
        CachedRoots() = roots;
    }
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // For a .wav the first 4096 bytes usually reach the start of the samples, so the rest need not
    // be read.
    auto found = Resources::Read(path, {".wav", ".ogg"}, 4096);
    const auto& file = found.path;
    if (file.empty()) {
        Facts facts;
        // Such a clip has a path but no file.
        if (ClipSource() && ClipSource()(path, facts)) {
            auto made = std::make_shared<AudioClip>();
            made->path_ = path;
            made->length_ = facts.length;
            made->frequency_ = facts.frequency;
            made->channels_ = facts.channels;
            cache[path] = made;
            return made;
        }
        // A miss is not cached, so the next Load of this path searches again and finds a file
        // added since.
        Log::Error("audio: no sound '" + path + "'");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path_ = path;
    clip->file_ = file;
    bool ok;
    if (file.extension() == ".wav") {
        std::vector<unsigned char> head(found.bytes.begin(), found.bytes.end());
        ok = found.readable &&
             WavInfo(head, static_cast<size_t>(found.size), clip->length_, clip->frequency_, clip->channels_);
        // A header longer than the head read (large tags before the samples).
        if (!ok && found.readable && found.size > head.size()) {
            auto all = ReadAll(file);
            ok = WavInfo(all, all.size(), clip->length_, clip->frequency_, clip->channels_);
        }
    } else {
        // The length stands in the last page, so the whole file is read, not just the head.
        ok = OggInfo(ReadAll(file), clip->length_, clip->frequency_, clip->channels_);
    }
    // An unreadable header is logged, but the clip is still cached and returned; null means only
    // that no sound was found.
    if (!ok) Log::Error("audio: cannot read the header of '" + file.string() + "'");
    cache[path] = clip;
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

// Null clears the reference. A missing sound fails the field, while one with an unreadable header
// passes, since Load returns a clip for it.
void FieldCodec<AudioClipRef>::Read(FieldReader j, AudioClipRef& v, LoadContext& ctx, const std::string& f) {
    if (j.IsNull()) {
        v.reset();
        return;
    }
    if (!j.IsString()) ctx.Fail(f, "expected a sound's resource path");
    std::string path = j.Text();
    v = AudioClip::Load(path);
    if (!v) ctx.Fail(f, "no sound '" + path + "'");
}

}  // namespace eng
