#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FieldIO.h"

namespace eng {

// A sound file found by resource path ("Audio/UI/ButtonClick" -> .wav or
// .ogg under an asset root). Only its header is read here; the audio device
// loads the samples when it first plays it.
class AudioClip {
public:
    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }
    // Seconds; 0 when the header could not be read.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // Cached by file; null when no such sound exists (the reason is logged).
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    static void ClearCache();

private:
    std::string path_;
    std::filesystem::path file_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// A template field written as the clip's resource path; a missing sound is a
// content error naming the field.
template <>
struct FieldCodec<AudioClipRef> {
    static void Read(FieldReader j, AudioClipRef& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const AudioClipRef& v, LoadContext&) {
        if (v)
            j.Set(v->Path());
        else
            j.SetNull();
    }
};

}  // namespace eng
