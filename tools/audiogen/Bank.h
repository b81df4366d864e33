/*
 * Turns a JSON document into checked synthesiser recipes. ReadBankFile parses the file and passes
 * the result to ReadBank, which reads the shared instruments first and then sends the sounds one
 * by one through ReadEntry. JSON objects inside an entry are wrapped in a Fields reader that
 * remembers the keys asked for, so its Finish has to come after the last getter. Problems found on
 * the way down are thrown as FieldError with a dotted field path, and ReadBank turns them into
 * BankError. The first problem ends the whole read, so a caller gets either the complete list or
 * an exception.
 */
#pragma once
// The sound bank: every sound of the game as a resource path and its recipe.
// Header-only, so any test or tool that has the synthesiser can read it.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/synth/Synth.h"

namespace audiogen {

// An entry that cannot be rendered; the message names the entry and the field.
class BankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Paths are unique within a list that ReadBank returns. The recipe holds its own copy of the
// instruments, so an entry stays usable after the JSON is gone.
struct BankEntry {
    std::string path;  // resource path, e.g. "Audio/UI/ButtonClick"
    std::string kind;  // "effect" or "music"
    eng::synth::Recipe recipe;
};

namespace bankdetail {
namespace synth = eng::synth;
using nlohmann::json;

// Thrown inside one entry; the entry's name is added on the way out.
struct FieldError {
    // Path of the field within the entry, such as "tracks[0].notes".
    std::string field;
    std::string message;
};

// An empty base gives the bare key, so a field at the top of an entry is reported as "tempo" and
// not ".tempo".
inline std::string Join(const std::string& base, const std::string& key) {
    return base.empty() ? key : base + "." + key;
}

// Positions count from zero: "tones[2]" is the third tone.
inline std::string Index(const std::string& base, std::size_t i) { return base + "[" + std::to_string(i) + "]"; }

// One JSON object read strictly: a field nobody reads is an error, which
// catches misspelt names that would otherwise fall back silently to defaults.
class Fields {
public:
    // Refusing anything but an object here lets the getters look up keys without checking again.
    // The top level of an entry has an empty `where`, so "(entry)" stands in for it in the
    // message.
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) throw FieldError{where_.empty() ? "(entry)" : where_, "expected an object"};
    }

    bool Has(const std::string& key) const { return object_.contains(key); }
    std::string Where(const std::string& key) const { return Join(where_, key); }

    // Marks the key as known even when it is absent, and returns null then. An explicit JSON null
    // counts as present, so the typed getters refuse it instead of using their fallback. The
    // pointer leads into the JSON value and does not depend on this reader.
    const json* Get(const std::string& key) {
        seen_.insert(key);
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // The fallback is returned without a range check, so a default may lie outside the range on
    // purpose. ReadFilter's cutoffEnd relies on this: it is 0 when left out, while a written value
    // must be from 10 to 20000.
    double Number(const std::string& key, double fallback, double lo, double hi) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number()) throw FieldError{Where(key), "expected a number"};
        return CheckRange(key, v->get<double>(), lo, hi);
    }

    // Both bounds are allowed values. The finite test is needed because NaN compares false with
    // both bounds and would otherwise pass.
    double CheckRange(const std::string& key, double value, double lo, double hi) const {
        if (!std::isfinite(value) || value < lo || value > hi)
            throw FieldError{Where(key), "must be from " + Format(lo) + " to " + Format(hi) + ", not " + Format(value)};
        return value;
    }

    // 2.0 is refused, since the JSON library keeps it as a floating-point number. The range is
    // checked before narrowing to int, so 5000000000 is reported and not cut down to some other
    // number.
    int Integer(const std::string& key, int fallback, int lo, int hi) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number_integer()) throw FieldError{Where(key), "expected a whole number"};
        return int(CheckRange(key, double(v->get<long long>()), lo, hi));
    }

    // Strict about the type: 0, 1 and "true" are refused.
    bool Bool(const std::string& key, bool fallback) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) throw FieldError{Where(key), "expected true or false"};
        return v->get<bool>();
    }

    // `required` concerns a missing key only; an empty text passes here and has to be caught by
    // the caller.
    std::string String(const std::string& key, const std::string& fallback, bool required = false) {
        const json* v = Get(key);
        if (!v) {
            if (required) throw FieldError{Where(key), "is missing"};
            return fallback;
        }
        if (!v->is_string()) throw FieldError{Where(key), "expected a text"};
        return v->get<std::string>();
    }

    // Names must match exactly, including case. The list for the message grows as names fail to
    // match, so it is complete by the time the throw is reached; a value that is not a text falls
    // through to the same message.
    template <class E>
    E Choice(const std::string& key, E fallback, const std::vector<std::pair<const char*, E>>& names) {
        const json* v = Get(key);
        if (!v) return fallback;
        std::string list;
        for (const auto& [name, value] : names) {
            if (v->is_string() && v->get<std::string>() == name) return value;
            list += std::string(list.empty() ? "" : ", ") + name;
        }
        throw FieldError{Where(key), "expected one of " + list};
    }

    // Call it after the last getter: a key not yet asked for is taken for a misspelling.
    void Finish() const {
        for (const auto& [key, value] : object_.items())
            if (!seen_.count(key)) throw FieldError{Where(key), "is not a known field"};
    }

private:
    // std::to_string writes six decimals, so 0.05 arrives as "0.050000" and leaves as "0.05". For
    // 20000 the loop stops at the point, which is then dropped, so the zeros of the whole part
    // stay.
    static std::string Format(double v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    // Held by reference, so the JSON value must outlive the reader.
    const json& object_;
    std::string where_;
    std::set<std::string> seen_;
};

inline const std::vector<std::pair<const char*, synth::Wave>> WaveNames = {{"sine", synth::Wave::Sine},
                                                                           {"square", synth::Wave::Square},
                                                                           {"triangle", synth::Wave::Triangle},
                                                                           {"saw", synth::Wave::Saw},
                                                                           {"noise", synth::Wave::Noise}};

inline const std::vector<std::pair<const char*, synth::FilterMode>> FilterNames = {
    {"lowpass", synth::FilterMode::LowPass},
    {"highpass", synth::FilterMode::HighPass},
    {"bandpass", synth::FilterMode::BandPass}};

// A frequency written in Hz or as a note name ("A4").
inline double Frequency(Fields& fields, const std::string& key, double fallback) {
    const json* v = fields.Get(key);
    if (!v) return fallback;
    if (v->is_string()) {
        const std::string name = v->get<std::string>();
        // A notation error is swallowed here so that bad names, several notes and unpitched hits
        // all end in the one message below.
        try {
            const synth::Sequence seq = synth::ParseNotes(name);
            // The notation can hold a whole phrase, but a frequency needs exactly one pitched
            // note: "A4" passes, "A4 C5" does not.
            if (seq.notes.size() == 1 && seq.notes[0].midi != synth::HitPitch)
                return synth::MidiToHz(seq.notes[0].midi);
        } catch (const synth::NotationError&) {}
        throw FieldError{fields.Where(key), "'" + name + "' is not a note name such as A4 or C#5"};
    }
    if (!v->is_number()) throw FieldError{fields.Where(key), "expected Hz or a note name"};
    return fields.CheckRange(key, v->get<double>(), 0.0, 22050.0);
}

// Takes two forms. A list replaces all four values, while an object changes just the fields it
// names and keeps the rest of `env`: {"release": 0.5} leaves attack, decay and sustain as they
// were passed in.
inline synth::Envelope ReadEnvelope(Fields& parent, const std::string& key, synth::Envelope env) {
    const json* v = parent.Get(key);
    if (!v) return env;
    const std::string where = parent.Where(key);
    if (v->is_array()) {
        if (v->size() != 4) throw FieldError{where, "expected [attack, decay, sustain, release]"};
        double parts[4];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(*v)[i].is_number()) throw FieldError{Index(where, i), "expected a number"};
            parts[i] = (*v)[i].get<double>();
            // The third part is the sustain level, capped at 1; the other three share the cap of
            // 60 used by the object form.
            const double hi = i == 2 ? 1.0 : 60.0;
            if (!std::isfinite(parts[i]) || parts[i] < 0 || parts[i] > hi)
                throw FieldError{Index(where, i), "must be from 0 to " + std::to_string(int(hi))};
        }
        return synth::Envelope{parts[0], parts[1], parts[2], parts[3]};
    }
    Fields f(*v, where);
    env.attack = f.Number("attack", env.attack, 0, 60);
    env.decay = f.Number("decay", env.decay, 0, 60);
    env.sustain = f.Number("sustain", env.sustain, 0, 1);
    env.release = f.Number("release", env.release, 0, 60);
    f.Finish();
    return env;
}

// Without a "filter" field the synthesiser's default Filter comes back unchanged; an empty object
// already selects lowpass.
inline synth::Filter ReadFilter(Fields& parent) {
    synth::Filter filter;
    const json* v = parent.Get("filter");
    if (!v) return filter;
    Fields f(*v, parent.Where("filter"));
    filter.mode = f.Choice("type", synth::FilterMode::LowPass, FilterNames);
    filter.cutoff = f.Number("cutoff", filter.cutoff, 10, 20000);
    filter.cutoffEnd = f.Number("cutoffEnd", 0, 10, 20000);
    filter.q = f.Number("q", filter.q, 0.1, 20);
    f.Finish();
    return filter;
}

// Leaves both values alone when the field is absent. An empty object is enough to switch to the
// defaults, rate 5 and depth 0.2.
inline void ReadVibrato(Fields& parent, double& rate, double& depth) {
    const json* v = parent.Get("vibrato");
    if (!v) return;
    Fields f(*v, parent.Where("vibrato"));
    rate = f.Number("rate", 5.0, 0, 50);
    depth = f.Number("depth", 0.2, 0, 24);
    f.Finish();
}

inline void ReadTones(const json& list, const std::string& where, std::uint64_t seed, std::vector<synth::Tone>& out) {
    if (!list.is_array()) throw FieldError{where, "expected a list"};
    // One generator serves the whole list. Its seed comes from the recipe's seed and not from a
    // clock, so rendering the same bank again starts from the same state.
    synth::Rng rng(seed ^ 0x5EEDull);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Fields f(list[i], Index(where, i));
        synth::Tone tone;
        tone.wave = f.Choice("wave", synth::Wave::Sine, WaveNames);
        // The default depends on the wave, so "wave" has to be read first.
        tone.freq = Frequency(f, "freq", tone.wave == synth::Wave::Noise ? 0.0 : 440.0);
        tone.freqEnd = Frequency(f, "freqEnd", 0.0);
        tone.slideTime = f.Number("slideTime", 0, 0, 60);
        tone.duty = f.Number("duty", tone.duty, 0.05, 0.95);
        tone.start = f.Number("start", 0, 0, 600);
        tone.hold = f.Number("hold", tone.hold, 0, 600);
        tone.env = ReadEnvelope(f, "env", tone.env);
        tone.gain = f.Number("gain", 1, 0, 16);
        tone.pan = f.Number("pan", 0, -1, 1);
        ReadVibrato(f, tone.vibratoRate, tone.vibratoDepth);
        tone.filter = ReadFilter(f);
        // Negative seeds are refused by the range, so the cast to unsigned cannot wrap.
        tone.seed = std::uint64_t(f.Integer("seed", 0, 0, std::numeric_limits<int>::max()));
        // A tone without "repeat" takes the same path, with the defaults of synth::Repeat.
        synth::Repeat repeat;
        if (const json* r = f.Get("repeat")) {
            Fields rf(*r, f.Where("repeat"));
            repeat.count = rf.Integer("count", 1, 1, 1000);
            repeat.every = rf.Number("every", repeat.every, 0, 60);
            repeat.pitchStep = rf.Number("pitchStep", 0, -48, 48);
            repeat.gainStep = rf.Number("gainStep", 1, 0, 4);
            repeat.pitchJitter = rf.Number("pitchJitter", 0, 0, 24);
            repeat.timeJitter = rf.Number("timeJitter", 0, 0, 10);
            rf.Finish();
        }
        f.Finish();
        synth::AppendRepeated(out, tone, repeat, rng);
    }
}

inline synth::Instrument ReadInstrument(const json& value, const std::string& where) {
    Fields f(value, where);
    synth::Instrument instrument;
    const json* layers = f.Get("layers");
    if (!layers) throw FieldError{f.Where("layers"), "is missing"};
    if (!layers->is_array() || layers->empty()) throw FieldError{f.Where("layers"), "expected a list of layers"};
    // Read for its side effect: the text is dropped, but the key becomes known and Finish accepts
    // it.
    f.String("about", "");
    f.Finish();
    for (std::size_t i = 0; i < layers->size(); ++i) {
        Fields lf((*layers)[i], Index(f.Where("layers"), i));
        synth::Layer layer;
        layer.wave = lf.Choice("wave", synth::Wave::Sine, WaveNames);
        layer.semitones = lf.Number("semitones", 0, -96, 96);
        layer.detune = lf.Number("detune", 0, -100, 100);
        layer.fixedFreq = Frequency(lf, "freq", 0.0);
        layer.slideFrom = lf.Number("slideFrom", 0, -96, 96);
        layer.slideTime = lf.Number("slideTime", layer.slideTime, 0, 60);
        layer.duty = lf.Number("duty", layer.duty, 0.05, 0.95);
        layer.env = ReadEnvelope(lf, "env", layer.env);
        layer.gain = lf.Number("gain", 1, 0, 16);
        layer.pan = lf.Number("pan", 0, -1, 1);
        ReadVibrato(lf, layer.vibratoRate, layer.vibratoDepth);
        layer.filter = ReadFilter(lf);
        lf.Finish();
        instrument.layers.push_back(layer);
    }
    return instrument;
}

// A name already in `out` is replaced whole, with no merging of layers. This is how an entry's own
// instrument overrides a shared one of the same name.
inline void ReadInstruments(const json& value, const std::string& where,
                            std::map<std::string, synth::Instrument>& out) {
    if (!value.is_object()) throw FieldError{where, "expected an object of named instruments"};
    for (const auto& [name, body] : value.items()) out[name] = ReadInstrument(body, Join(where, name));
}

// Notes are one text or a list of texts (one per phrase), read as one text.
inline synth::Sequence ReadNotes(const json& value, const std::string& where) {
    std::vector<std::string> parts;
    if (value.is_string()) {
        parts.push_back(value.get<std::string>());
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_string()) throw FieldError{Index(where, i), "expected a text"};
            parts.push_back(value[i].get<std::string>());
        }
    } else {
        throw FieldError{where, "expected a text or a list of texts"};
    }
    std::string text;
    std::vector<std::size_t> starts;
    for (const std::string& part : parts) {
        starts.push_back(text.size());
        text += part;
        // The space keeps the last note of one phrase from running into the first of the next.
        text += ' ';
    }
    try {
        return synth::ParseNotes(text);
    } catch (const synth::NotationError& error) {
        // Maps the position in the joined text back to its phrase. For "C4 D4" and "E4 X" the
        // starts are 0 and 6; an error at position 9 belongs to phrase 1 and is reported as
        // character 9 - 6 + 1 = 4 of notes[1].
        std::size_t part = 0;
        while (part + 1 < starts.size() && starts[part + 1] <= error.Position()) ++part;
        const std::string field = value.is_array() ? Index(where, part) : where;
        const std::size_t at = error.Position() - starts[part] + 1;
        throw FieldError{field, "at character " + std::to_string(at) + ": " + error.Reason()};
    }
}

inline BankEntry ReadEntry(const json& value, const std::map<std::string, synth::Instrument>& shared) {
    Fields f(value, "");
    BankEntry entry;
    entry.path = f.String("path", "", true);
    entry.kind = f.String("kind", "", true);
    if (entry.kind != "effect" && entry.kind != "music") throw FieldError{"kind", "expected effect or music"};
    // "Audio/UI/ButtonClick" passes and "Audio/UI/ButtonClick.wav" does not; a dot in a folder
    // name is allowed because that search starts at the last slash. An empty path fails the first
    // test, so back() is not reached on an empty text.
    if (entry.path.rfind("Audio/", 0) != 0 || entry.path.find("..") != std::string::npos ||
        entry.path.find('\\') != std::string::npos || entry.path.back() == '/' ||
        entry.path.find('.', entry.path.rfind('/')) != std::string::npos)
        throw FieldError{"path", "expected a resource path under Audio/ without extension"};

    // The kind sets just the defaults for channels and peakDb; an entry of either kind may
    // override them, and an effect may loop too.
    const bool music = entry.kind == "music";
    synth::Recipe& r = entry.recipe;
    f.String("about", "");
    r.channels = f.Integer("channels", music ? 2 : 1, 1, 2);
    r.peakDb = f.Number("peakDb", music ? -9.0 : -6.0, -40, -0.1);
    r.knee = f.Number("knee", r.knee, 0.05, 1);
    r.seed = std::uint64_t(f.Integer("seed", 1, 0, std::numeric_limits<int>::max()));
    r.tempo = f.Number("tempo", r.tempo, 20, 2000);
    r.loop = f.Bool("loop", false);
    r.loopBeats = f.Number("loopBeats", 0, 0, 4096);
    r.length = f.Number("length", 0, 0, 600);
    r.fadeIn = f.Number("fadeIn", r.fadeIn, 0, 10);
    r.fadeOut = f.Number("fadeOut", r.fadeOut, 0, 10);
    if (const json* echo = f.Get("echo")) {
        Fields ef(*echo, "echo");
        r.echo.time = ef.Number("time", 0.25, 0.01, 4);
        r.echo.feedback = ef.Number("feedback", r.echo.feedback, 0, 0.95);
        r.echo.mix = ef.Number("mix", r.echo.mix, 0, 2);
        ef.Finish();
    }
    // Needs r.seed, which is why the seed is read above.
    if (const json* tones = f.Get("tones")) ReadTones(*tones, "tones", r.seed, r.tones);
    // Starts from a copy, so instruments defined in this entry do not leak into later ones. Both
    // sources must be in place before the tracks, whose instrument names are looked up here.
    r.instruments = shared;
    if (const json* local = f.Get("instruments")) ReadInstruments(*local, "instruments", r.instruments);
    if (const json* tracks = f.Get("tracks")) {
        if (!tracks->is_array()) throw FieldError{"tracks", "expected a list"};
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            Fields tf((*tracks)[i], Index("tracks", i));
            synth::Track track;
            track.instrument = tf.String("instrument", "", true);
            if (!r.instruments.count(track.instrument))
                throw FieldError{tf.Where("instrument"), "no instrument is named '" + track.instrument + "'"};
            const json* notes = tf.Get("notes");
            if (!notes) throw FieldError{tf.Where("notes"), "is missing"};
            track.sequence = ReadNotes(*notes, tf.Where("notes"));
            track.gain = tf.Number("gain", 1, 0, 16);
            track.pan = tf.Number("pan", 0, -1, 1);
            track.transpose = tf.Integer("transpose", 0, -48, 48);
            track.gate = tf.Number("gate", track.gate, 0.01, 4);
            tf.Finish();
            // With loopBeats at 16, a track of 16.5 beats is refused and one of 12 is accepted.
            // The small slack absorbs rounding when fractional beats are summed. loop and
            // loopBeats must have been read by now.
            if (r.loop && r.loopBeats > 0 && track.sequence.beats > r.loopBeats + 1e-9)
                throw FieldError{tf.Where("notes"),
                                 "runs " + std::to_string(track.sequence.beats) + " beats, past loopBeats"};
            r.tracks.push_back(std::move(track));
        }
    }
    f.Finish();
    // Empty lists count as nothing, so "tones": [] without tracks is refused as well.
    if (r.tones.empty() && r.tracks.empty()) throw FieldError{"tones", "an entry needs tones or tracks"};
    // Tones carry no beat count to take a length from, so a loop made of tones alone has to state
    // loopBeats.
    if (r.loop && r.tracks.empty() && r.loopBeats <= 0) throw FieldError{"loopBeats", "a loop needs its length"};
    return entry;
}

}  // namespace bankdetail

// Reads every entry strictly; throws BankError naming the entry and the field.
inline std::vector<BankEntry> ReadBank(const nlohmann::json& bank) {
    using namespace bankdetail;
    if (!bank.is_object()) throw BankError("the bank must be an object with \"sounds\"");
    std::map<std::string, synth::Instrument> shared;
    // Unknown names at the top are refused before any instrument or sound is read.
    for (const auto& [key, value] : bank.items())
        if (key != "instruments" && key != "sounds" && key != "about")
            throw BankError("field '" + key + "' of the bank is not a known field");
    // Shared instruments belong to no entry, so their errors are translated here without an entry
    // name.
    if (bank.contains("instruments")) {
        try {
            ReadInstruments(bank["instruments"], "instruments", shared);
        } catch (const FieldError& e) {
            throw BankError("field '" + e.field + "': " + e.message);
        }
    }
    if (!bank.contains("sounds") || !bank["sounds"].is_array()) throw BankError("the bank needs a list \"sounds\"");
    std::vector<BankEntry> entries;
    std::set<std::string> paths;
    const json& sounds = bank["sounds"];
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // The position is known even when the path is missing or not a text. With a path, the
        // message reads like 'Audio/UI/ButtonClick' (sounds[3]).
        std::string name = "sounds[" + std::to_string(i) + "]";
        if (sounds[i].is_object() && sounds[i].contains("path") && sounds[i]["path"].is_string())
            name = "'" + sounds[i]["path"].get<std::string>() + "' (" + name + ")";
        try {
            BankEntry entry = ReadEntry(sounds[i], shared);
            // Thrown inside the try so that a duplicate is reported with its entry's name, like
            // any other field error. The set keeps its own copy of the path, so moving the entry
            // afterwards does no harm.
            if (!paths.insert(entry.path).second) throw FieldError{"path", "is already used by an earlier entry"};
            entries.push_back(std::move(entry));
        } catch (const FieldError& e) {
            throw BankError("entry " + name + ", field '" + e.field + "': " + e.message);
        }
    }
    return entries;
}

// The messages made here do not name the file, so a caller that wants it shown has to add it.
inline std::vector<BankEntry> ReadBankFile(const std::filesystem::path& file) {
    using nlohmann::json;
    std::ifstream in(file);
    if (!in) throw BankError("cannot be read");
    json bank;
    // Covers the parsing alone; a BankError from ReadBank reaches the caller unchanged.
    try {
        in >> bank;
    } catch (const json::exception& e) {
        throw BankError(std::string("is not valid JSON: ") + e.what());
    }
    return ReadBank(bank);
}

}  // namespace audiogen
