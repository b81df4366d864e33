/*
 * Parses JSON text into flat arrays and answers reads from them by index. Parse() sizes the arrays
 * and runs a recursive-descent parser, which fills the document directly and throws ContentError
 * with a line and column at the first error. Nodes reach their children through ranges of kids_
 * and their strings through indices into texts_, so vectors that grow during the parse break no
 * link. Afterwards the arrays no longer change, and the node pointers the accessors take and
 * return stay good while the document lives.
 */
#include "engine/assets/JsonDoc.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/FieldIO.h"

namespace eng {

// Value() picks the rule by the first character, and containers call it again for each child. The
// node is always made before Value() fills it, and is passed by index: a reference into nodes_
// must not be held across a call that may add nodes, as the vector may move. at_ is the next byte
// to read and steps back just before a failure is reported.
class JsonDocParser {
public:
    // A NUL byte ends the text, as nlohmann's reader takes it for the end.
    JsonDocParser(std::string_view text, JsonDoc& doc) : s_(text.substr(0, text.find('\0'))), doc_(doc) {}

    void Document() {
        // A byte-order mark only at the very start, as nlohmann skips it.
        if (!s_.empty() && static_cast<unsigned char>(s_[0]) == 0xEF) {
            // 0xEF begins no JSON value, so a mark cut short, such as EF BB alone, is refused
            // here.
            if (s_.size() < 3 || static_cast<unsigned char>(s_[1]) != 0xBB || static_cast<unsigned char>(s_[2]) != 0xBF)
                Fail("invalid literal");
            at_ = 3;
        }
        doc_.nodes_.emplace_back();
        Value(0, 0);
        SkipSpace();
        // One value to a text: "1 2" fails at the 2, while white space after the value passes.
        if (at_ != s_.size()) Fail("unexpected text after the value");
    }

private:
    // Bounds the recursion and so the stack. The root has depth 0: 512 containers inside one
    // another pass, the 513th is refused.
    static constexpr int kMaxDepth = 512;

    [[noreturn]] void Fail(const std::string& what) const {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw ContentError("malformed JSON: line " + std::to_string(line) + ", column " + std::to_string(column) +
                           ": " + what);
    }

    void SkipSpace() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }
    int Peek() const { return at_ < s_.size() ? static_cast<unsigned char>(s_[at_]) : -1; }

    // Parses a value into nodes_[index].
    void Value(uint32_t index, int depth) {
        SkipSpace();
        switch (Peek()) {
            case '{':
                return Object(index, depth);
            case '[':
                return Array(index, depth);
            case '"': {
                doc_.texts_.push_back(String());
                JsonDoc::Node& n = doc_.nodes_[index];
                n.kind = FieldKind::String;
                n.text = static_cast<uint32_t>(doc_.texts_.size() - 1);
                return;
            }
            case 't':
                Literal("true");
                doc_.nodes_[index].kind = FieldKind::Bool;
                doc_.nodes_[index].b = true;
                return;
            case 'f':
                Literal("false");
                doc_.nodes_[index].kind = FieldKind::Bool;
                doc_.nodes_[index].b = false;
                return;
            case 'n':
                // A new node already has the kind Null, so nothing is left to set.
                Literal("null");
                return;
            case -1:
                Fail("unexpected end of input");
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number(index);
                Fail("invalid literal");
        }
    }

    void Literal(std::string_view word) {
        // compare() stops at the end of the text, so a word broken off there, like "tru", simply
        // differs. What follows the word is the caller's to check: "truex" fails at the x.
        if (s_.compare(at_, word.size(), word) != 0) Fail("invalid literal");
        at_ += word.size();
    }

    // Child indices wait on scratch_ above `mark` until the array closes, because nested
    // containers write to kids_ in the meantime and each range there must be unbroken. For
    // [1,[2,3]] the inner array puts nodes 3 and 4 at kids_ 0 and 1, then the outer one puts nodes
    // 1 and 2 at kids_ 2 and 3.
    void Array(uint32_t index, int depth) {
        if (depth >= kMaxDepth) Fail("nested too deeply");
        ++at_;
        const size_t mark = scratch_.size();
        SkipSpace();
        if (Peek() == ']') {
            ++at_;
        } else {
            for (;;) {
                auto child = static_cast<uint32_t>(doc_.nodes_.size());
                doc_.nodes_.emplace_back();
                scratch_.push_back(child);
                Value(child, depth + 1);
                SkipSpace();
                if (Peek() == ',') {
                    // A value must follow the comma: in [1,] Value() meets the bracket and fails.
                    ++at_;
                    continue;
                }
                if (Peek() == ']') {
                    ++at_;
                    break;
                }
                Fail("expected ',' or ']'");
            }
        }
        // Fetched only now, since parsing the elements may have moved nodes_.
        JsonDoc::Node& n = doc_.nodes_[index];
        n.kind = FieldKind::Array;
        n.first = static_cast<uint32_t>(doc_.kids_.size());
        n.count = static_cast<uint32_t>(scratch_.size() - mark);
        doc_.kids_.insert(doc_.kids_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end());
        scratch_.resize(mark);
    }

    // Works as Array() does, but a member takes two entries, the name's index in texts_ and the
    // value's node, so the range in kids_ is twice `count` long.
    void Object(uint32_t index, int depth) {
        if (depth >= kMaxDepth) Fail("nested too deeply");
        ++at_;
        const size_t mark = scratch_.size();
        SkipSpace();
        if (Peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                SkipSpace();
                if (Peek() != '"') Fail("expected a member name");
                doc_.texts_.push_back(String());
                scratch_.push_back(static_cast<uint32_t>(doc_.texts_.size() - 1));
                SkipSpace();
                if (Peek() != ':') Fail("expected ':'");
                ++at_;
                auto child = static_cast<uint32_t>(doc_.nodes_.size());
                doc_.nodes_.emplace_back();
                scratch_.push_back(child);
                Value(child, depth + 1);
                SkipSpace();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                if (Peek() == '}') {
                    ++at_;
                    break;
                }
                Fail("expected ',' or '}'");
            }
        }
        // Sorted by name; of a repeated name the last one stays (as a map
        // assigned in order keeps it).
        pairs_.clear();
        // pairs_ is shared by nested objects. It is filled only once this object's members are
        // parsed, so no inner call can overwrite it while it is in use.
        for (size_t k = mark; k < scratch_.size(); k += 2) pairs_.emplace_back(scratch_[k], scratch_[k + 1]);
        const auto& texts = doc_.texts_;
        auto byName = [&](const auto& a, const auto& b) { return texts[a.first] < texts[b.first]; };
        // Stable either way. Most objects have a few members: sorted in place,
        // without the buffer a stable_sort takes for each.
        if (pairs_.size() <= 16) {
            for (size_t k = 1; k < pairs_.size(); ++k) {
                const auto p = pairs_[k];
                size_t j = k;
                // Moves past strictly greater names only, so equal names keep their order in the
                // text, which the choice of the last one below depends on.
                for (; j > 0 && byName(p, pairs_[j - 1]); --j) pairs_[j] = pairs_[j - 1];
                pairs_[j] = p;
            }
        } else {
            std::stable_sort(pairs_.begin(), pairs_.end(), byName);
        }
        JsonDoc::Node& n = doc_.nodes_[index];
        n.kind = FieldKind::Object;
        n.first = static_cast<uint32_t>(doc_.kids_.size());
        for (size_t k = 0; k < pairs_.size(); ++k) {
            // Equal names are neighbours now, so a member is dropped when the next has its name.
            // {"b":1,"a":2,"b":3} sorts to a:2, b:1, b:3 and keeps a:2, b:3.
            if (k + 1 < pairs_.size() && texts[pairs_[k].first] == texts[pairs_[k + 1].first]) continue;
            doc_.kids_.push_back(pairs_[k].first);
            doc_.kids_.push_back(pairs_[k].second);
        }
        n.count = static_cast<uint32_t>((doc_.kids_.size() - n.first) / 2);
        scratch_.resize(mark);
    }

    // Takes exactly four digits, highest first: 20AC grows as 0x2, 0x20, 0x20A, 0x20AC. The length
    // is checked up front so that the loop can index s_ directly.
    unsigned Hex4() {
        if (at_ + 4 > s_.size()) Fail("expected four hexadecimal digits after \\u");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("expected four hexadecimal digits after \\u");
        }
        return v;
    }

    // Splits cp into groups of six bits behind a lead byte that tells the length: 0x20AC becomes
    // E2 82 AC. Surrogates are not checked here; String() has joined or refused them before.
    static void PutUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // The continuation bytes of a UTF-8 sequence: the first within [lo, hi].
    void Continue(int more, unsigned lo, unsigned hi) {
        for (int k = 0; k < more; ++k, lo = 0x80, hi = 0xBF) {
            int c = Peek();
            if (c < 0 || static_cast<unsigned>(c) < lo || static_cast<unsigned>(c) > hi)
                Fail("invalid UTF-8 in a text");
            ++at_;
        }
    }

    // Called with at_ on the opening quote, returns the decoded text with at_ past the closing
    // one. Each turn copies a plain run, then deals with what ended it: the end, a quote, a
    // control character, an escape or a multi-byte sequence.
    std::string String() {
        ++at_;  // the opening quote
        std::string out;
        for (;;) {
            // A plain run is copied at once.
            size_t run = at_;
            while (run < s_.size()) {
                auto c = static_cast<unsigned char>(s_[run]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++run;
            }
            out.append(s_.data() + at_, run - at_);
            at_ = run;
            int c = Peek();
            if (c < 0) Fail("unexpected end of input in a text");
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c < 0x20) Fail("control character in a text");
            if (c == '\\') {
                ++at_;
                int e = Peek();
                // Steps on even at the end of the text, where Peek() gave -1; the default case
                // takes the step back before it fails.
                ++at_;
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        unsigned cp = Hex4();
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            if (s_.compare(at_, 2, "\\u") != 0) Fail("a high surrogate without its low one");
                            at_ += 2;
                            unsigned lo = Hex4();
                            if (lo < 0xDC00 || lo > 0xDFFF) Fail("a high surrogate without its low one");
                            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
                            // 0x200 = 0x1F600.
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                            Fail("a low surrogate without its high one");
                        }
                        PutUtf8(out, cp);
                        break;
                    }
                    default:
                        --at_;
                        Fail("invalid escape in a text");
                }
                continue;
            }
            // A multi-byte UTF-8 sequence, checked as RFC 3629 allows it.
            const size_t start = at_;
            ++at_;
            // The lead byte sets how many bytes follow and the range of the first of them. The
            // narrowed ranges shut out overlong forms (E0, F0), surrogates (ED) and values above
            // 10FFFF (F4). C0, C1, F5 and up, and a stray continuation byte reach the last branch.
            if (c >= 0xC2 && c <= 0xDF)
                Continue(1, 0x80, 0xBF);
            else if (c == 0xE0)
                Continue(2, 0xA0, 0xBF);
            else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
                Continue(2, 0x80, 0xBF);
            else if (c == 0xED)
                Continue(2, 0x80, 0x9F);
            else if (c == 0xF0)
                Continue(3, 0x90, 0xBF);
            else if (c >= 0xF1 && c <= 0xF3)
                Continue(3, 0x80, 0xBF);
            else if (c == 0xF4)
                Continue(3, 0x80, 0x8F);
            else {
                --at_;
                Fail("invalid UTF-8 in a text");
            }
            out.append(s_.data() + start, at_ - start);
        }
    }

    // The grammar is walked by hand first, as the strto functions accept more than JSON does, such
    // as a leading plus, hexadecimal or "inf".
    void Number(uint32_t index) {
        const size_t start = at_;
        bool negative = false, integral = true;
        if (Peek() == '-') {
            negative = true;
            ++at_;
        }
        auto digit = [&] { return Peek() >= '0' && Peek() <= '9'; };
        // A leading zero stands alone: in 01 the 1 is left over, and the caller fails on it.
        if (Peek() == '0') {
            ++at_;
        } else if (digit()) {
            while (digit()) ++at_;
        } else {
            Fail("invalid number");
        }
        if (Peek() == '.') {
            integral = false;
            ++at_;
            if (!digit()) Fail("invalid number");
            while (digit()) ++at_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!digit()) Fail("invalid number");
            while (digit()) ++at_;
        }
        // The strto functions need a closing NUL, which a string_view does not promise.
        const std::string text(s_.substr(start, at_ - start));
        JsonDoc::Node& n = doc_.nodes_[index];
        // As nlohmann: whole numbers as signed or unsigned while they fit,
        // anything else as a double.
        if (integral) {
            // These functions set errno on overflow but do not clear it. 18446744073709551615
            // stays Unsigned; one more sets it and falls through to the double below.
            errno = 0;
            char* end = nullptr;
            if (negative) {
                long long v = std::strtoll(text.c_str(), &end, 10);
                if (errno == 0 && end == text.c_str() + text.size()) {
                    n.kind = FieldKind::Integer;
                    n.i = v;
                    return;
                }
            } else {
                unsigned long long v = std::strtoull(text.c_str(), &end, 10);
                if (errno == 0 && end == text.c_str() + text.size()) {
                    n.kind = FieldKind::Unsigned;
                    n.u = v;
                    return;
                }
            }
        }
        double d = std::strtod(text.c_str(), nullptr);
        if (!std::isfinite(d)) {
            // Back to the first character, so the message names where the number begins; 1e400
            // ends here as infinity.
            at_ = start;
            Fail("number overflow");
        }
        n.kind = FieldKind::Float;
        n.d = d;
    }

    std::string_view s_;
    size_t at_ = 0;
    JsonDoc& doc_;
    // A stack for the containers still open; each owns the part above its mark and cuts it off
    // when it closes.
    std::vector<uint32_t> scratch_;
    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
};

// The reserved sizes are guesses, not limits: 800 bytes of text reserve 101 nodes and 51 texts.
// Strings are copied, so `text` need not outlive the call. On an error the exception drops the
// half-filled document.
std::shared_ptr<const JsonDoc> JsonDoc::Parse(std::string_view text) {
    auto doc = std::make_shared<JsonDoc>();
    doc->nodes_.reserve(text.size() / 8 + 1);
    doc->texts_.reserve(text.size() / 16 + 1);
    JsonDocParser(text, *doc).Document();
    return doc;
}

FieldKind JsonDoc::Kind(const void* node) const { return N(node).kind; }
bool JsonDoc::Bool(const void* node) const { return N(node).kind == FieldKind::Bool && N(node).b; }
// Converts between the two whole-number kinds; a Float gives 0 and is not cut to a whole number.
std::int64_t JsonDoc::Integer(const void* node) const {
    const Node& n = N(node);
    return n.kind == FieldKind::Integer ? n.i : n.kind == FieldKind::Unsigned ? static_cast<std::int64_t>(n.u) : 0;
}
std::uint64_t JsonDoc::Unsigned(const void* node) const {
    const Node& n = N(node);
    return n.kind == FieldKind::Unsigned ? n.u : n.kind == FieldKind::Integer ? static_cast<std::uint64_t>(n.i) : 0;
}
double JsonDoc::Float(const void* node) const {
    const Node& n = N(node);
    switch (n.kind) {
        case FieldKind::Float:
            return n.d;
        case FieldKind::Integer:
            return static_cast<double>(n.i);
        case FieldKind::Unsigned:
            return static_cast<double>(n.u);
        default:
            return 0;
    }
}
// Returns a reference into texts_ or to a static empty string, never to a temporary.
const std::string& JsonDoc::Text(const void* node) const {
    static const std::string none;
    return N(node).kind == FieldKind::String ? texts_[N(node).text] : none;
}
// A scalar counts as 1 and null as 0, as in nlohmann's size().
std::size_t JsonDoc::Size(const void* node) const {
    const Node& n = N(node);
    if (n.kind == FieldKind::Array || n.kind == FieldKind::Object) return n.count;
    return n.kind == FieldKind::Null ? 0 : 1;
}
const void* JsonDoc::At(const void* node, std::size_t i) const {
    const Node& n = N(node);
    if (i >= n.count) return nullptr;
    if (n.kind == FieldKind::Array) return &nodes_[kids_[n.first + i]];
    // The value is the second entry of a pair, so i follows the sorted names, not the order in the
    // text.
    if (n.kind == FieldKind::Object) return &nodes_[kids_[n.first + 2 * i + 1]];
    return nullptr;
}
// Binary search that relies on Object() having sorted the names by the same byte order compare()
// uses. [lo, hi) is the range still possible; in an empty object the loop does not run.
const void* JsonDoc::Find(const void* node, const std::string& name) const {
    const Node& n = N(node);
    if (n.kind != FieldKind::Object) return nullptr;
    std::uint32_t lo = 0, hi = n.count;
    while (lo < hi) {
        std::uint32_t mid = (lo + hi) / 2;
        int c = texts_[kids_[n.first + 2 * mid]].compare(name);
        if (c == 0) return &nodes_[kids_[n.first + 2 * mid + 1]];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}
std::vector<std::string> JsonDoc::Names(const void* node) const {
    std::vector<std::string> out;
    const Node& n = N(node);
    if (n.kind != FieldKind::Object) return out;
    out.reserve(n.count);
    for (std::uint32_t k = 0; k < n.count; ++k) out.push_back(texts_[kids_[n.first + 2 * k]]);
    return out;
}

namespace {
// Being noreturn, it lets the calls below that have a result type do without a return statement.
[[noreturn]] void ReadOnly() { throw std::logic_error("a parsed JSON document is read-only"); }
}  // namespace
void JsonDoc::SetNull(void*) const { ReadOnly(); }
void JsonDoc::SetBool(void*, bool) const { ReadOnly(); }
void JsonDoc::SetInteger(void*, std::int64_t) const { ReadOnly(); }
void JsonDoc::SetUnsigned(void*, std::uint64_t) const { ReadOnly(); }
void JsonDoc::SetFloat(void*, double) const { ReadOnly(); }
void JsonDoc::SetText(void*, const std::string&) const { ReadOnly(); }
void JsonDoc::SetArray(void*) const { ReadOnly(); }
void* JsonDoc::Append(void*) const { ReadOnly(); }
void JsonDoc::SetObject(void*) const { ReadOnly(); }
void* JsonDoc::Member(void*, const std::string&) const { ReadOnly(); }
std::shared_ptr<void> JsonDoc::NewNode() const { ReadOnly(); }

}  // namespace eng
