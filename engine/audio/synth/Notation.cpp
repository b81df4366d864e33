/*
 * Turns note text into timed notes by recursive descent. Items walks a run of text and calls
 * itself for each group, Event reads one note, chord, rest or hit, and they share one cursor, so
 * each step must leave it just past what it read. Times are in beats, and bad text ends the parse
 * with a NotationError holding the place.
 */
#include <cctype>

#include "engine/audio/synth/Synth.h"

namespace eng::synth {

// The position is kept counting from 0, while the message counts from 1.
NotationError::NotationError(std::size_t position, const std::string& message)
    : std::runtime_error("at character " + std::to_string(position + 1) + ": " + message),
      position_(position),
      reason_(message) {}

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Sequence Run() {
        Sequence seq;
        seq.beats = Items(seq.notes, 0.0, false);
        return seq;
    }

private:
    // Reads items up to the end or a closing parenthesis; returns the beats they span.
    double Items(std::vector<Note>& out, double at, bool inGroup) {
        const double begin = at;
        for (;;) {
            SkipSpace();
            if (pos_ >= text_.size()) {
                if (inGroup) throw NotationError(pos_, "a group opened with '(' is not closed");
                return at - begin;
            }
            const char c = text_[pos_];
            if (c == ')') {
                if (!inGroup) throw NotationError(pos_, "')' without a matching '('");
                return at - begin;
            }
            if (c == '(') {
                const std::size_t open = pos_++;
                // A group is read once with its beats counted from 0, then copied into place. "(C4
                // D4)*2" at beat 4 with one-beat notes has a span of 2 and puts notes at 4, 5, 6
                // and 7.
                std::vector<Note> group;
                const double span = Items(group, 0.0, true);
                // The inner call returns only on a ')', since the end of the text throws there, so
                // the cursor is known to be on it.
                ++pos_;  // the ')'
                int times = 1;
                if (pos_ < text_.size() && text_[pos_] == '*') {
                    ++pos_;
                    const std::size_t numberAt = pos_;
                    // The cast drops a fraction: "*2.5" plays the group twice.
                    times = int(Number());
                    if (times < 1 || times > 1000) throw NotationError(numberAt, "a repeat count must be 1 to 1000");
                }
                if (span <= 0 && !group.empty()) throw NotationError(open, "a group without length");
                for (int k = 0; k < times; ++k)
                    for (Note n : group) {
                        n.beat += at + span * k;
                        out.push_back(n);
                    }
                at += span * times;
                continue;
            }
            at += Event(out, at);
        }
    }

    // One note, chord, rest or hit with its optional length and velocity.
    double Event(std::vector<Note>& out, double at) {
        std::vector<int> pitches;
        const std::size_t start = pos_;
        const char c = text_[pos_];
        // A rest leaves the pitch list empty, so no note is added, but its length still moves time
        // on.
        if (c == 'r') {
            ++pos_;
        } else if (c == 'x') {
            ++pos_;
            pitches.push_back(HitPitch);
        } else {
            pitches.push_back(Pitch());
            while (pos_ < text_.size() && text_[pos_] == '+') {
                ++pos_;
                pitches.push_back(Pitch());
            }
        }
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            const std::size_t lengthAt = pos_;
            // The length is a number or a fraction: ":3/4" gives 0.75 beats.
            double length = Number();
            if (pos_ < text_.size() && text_[pos_] == '/') {
                ++pos_;
                const double divisor = Number();
                if (divisor <= 0) throw NotationError(lengthAt, "a length cannot divide by zero");
                length /= divisor;
            }
            if (length <= 0) throw NotationError(lengthAt, "a length must be above zero");
            // Kept for the items that follow: in "C4:0.5 D4" both notes last half a beat. A rest's
            // length carries over too.
            length_ = length;
        }
        // Unlike the length, the velocity goes back to 1 for each item.
        double velocity = 1.0;
        if (pos_ < text_.size() && text_[pos_] == '@') {
            ++pos_;
            const std::size_t velocityAt = pos_;
            velocity = Number();
            if (velocity < 0 || velocity > 4) throw NotationError(velocityAt, "a velocity must be 0 to 4");
        }
        // An item must end at a space, a bar, a ')' or the end of the text, so "C4D4" is an error
        // and not two notes.
        if (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && text_[pos_] != ')' &&
            text_[pos_] != '|')
            throw NotationError(pos_, "unexpected '" + std::string(1, text_[pos_]) + "' after '" +
                                          std::string(text_.substr(start, pos_ - start)) + "'");
        for (int p : pitches) out.push_back(Note{at, length_, p, velocity});
        return length_;
    }

    int Pitch() {
        static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (pos_ >= text_.size() || text_[pos_] < 'A' || text_[pos_] > 'G')
            throw NotationError(pos_, pos_ >= text_.size()
                                          ? "a note is missing"
                                          : "'" + std::string(1, text_[pos_]) + "' is not a note (A-G, r or x)");
        int step = Steps[text_[pos_] - 'A'];
        ++pos_;
        while (pos_ < text_.size() && (text_[pos_] == '#' || text_[pos_] == 'b')) step += text_[pos_++] == '#' ? 1 : -1;
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
            throw NotationError(pos_, "a note needs an octave digit");
        const int octave = text_[pos_++] - '0';
        // C4 gives (4 + 1) * 12 + 0 = 60. Sharps and flats do not change the octave digit, so Cb4
        // gives 59, the same pitch as B3.
        return (octave + 1) * 12 + step;
    }

    // No sign is accepted, so "-1" fails as a missing number.
    double Number() {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
            ++pos_;
        if (pos_ == begin) throw NotationError(pos_, "a number is missing");
        const std::string_view digits = text_.substr(begin, pos_ - begin);
        // Read by hand: no locale, and libc++ 14 has no from_chars for doubles.
        // Digits as a whole number over a power of ten: one rounding, as
        // from_chars would give for any number written with few digits.
        double whole = 0, scale = 1;
        // "0.25" becomes 25 over 100. The limit of 15 digits keeps the whole number exact in a
        // double, and the count also refuses a lone ".".
        int dots = 0, count = 0;
        for (char c : digits) {
            if (c == '.') {
                ++dots;
                continue;
            }
            whole = whole * 10 + (c - '0');
            if (dots) scale *= 10;
            ++count;
        }
        if (dots > 1 || count == 0 || count > 15)
            throw NotationError(begin, "'" + std::string(digits) + "' is not a number");
        return whole / scale;
    }

    void SkipSpace() {
        // Bar lines are skipped like spaces and have no effect on timing.
        while (pos_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '|'))
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    // Belongs to the whole parse, not to a group: a length set inside parentheses still holds
    // after them.
    double length_ = 1.0;
};

}  // namespace

Sequence ParseNotes(std::string_view text) { return Parser(text).Run(); }

}  // namespace eng::synth
