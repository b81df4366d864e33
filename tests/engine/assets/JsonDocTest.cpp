/*
 * Holds JsonDoc to the behaviour of nlohmann::json by parsing the same text with both and
 * comparing the outcome. ExpectAsNlohmann runs the two parsers; when both accept, ToJson rebuilds
 * the JsonDoc tree as an nlohmann value through FieldReader, and ExpectSame walks the two values
 * side by side. The texts come from a table of edge cases, from generated objects with repeated
 * names, and from the .json files under the asset folder. The last test covers lookups that find
 * nothing and a write to a parsed document.
 */
#include "engine/assets/JsonDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldIO.h"

using namespace eng;

namespace {

// The document as nlohmann would hold it, kinds of number included.
nlohmann::json ToJson(FieldReader r) {
    // The reader's own kind picks the branch, so a number stored under the wrong kind comes out as
    // the wrong nlohmann type, and ExpectSame then sees it.
    switch (r.Kind()) {
        case FieldKind::Null:
            return nullptr;
        case FieldKind::Bool:
            return r.Bool();
        case FieldKind::Integer:
            return r.Format().Integer(r.Node());
        case FieldKind::Unsigned:
            return r.Format().Unsigned(r.Node());
        case FieldKind::Float:
            return r.Format().Float(r.Node());
        case FieldKind::String:
            return r.Text();
        case FieldKind::Array: {
            auto a = nlohmann::json::array();
            for (size_t i = 0; i < r.Size(); ++i) a.push_back(ToJson(r[i]));
            return a;
        }
        case FieldKind::Object: {
            auto o = nlohmann::json::object();
            for (auto& name : r.Names()) {
                // A name listed by Names must also be found by Find, so the two ways into an
                // object are checked against each other.
                EXPECT_TRUE(r.Find(name).Exists()) << name;
                o[name] = ToJson(r.Find(name));
            }
            return o;
        }
    }
    return nullptr;
}

// Same value, same kind of every number, same order of members.
void ExpectSame(const nlohmann::json& want, const nlohmann::json& got, const std::string& where) {
    // nlohmann's own comparison takes 1 and 1.0 as equal, so the types are compared first. A
    // failed ASSERT leaves only this call; the loop of the calling level goes on with its other
    // members.
    ASSERT_EQ(want.type(), got.type()) << where << ": " << want.dump() << " vs " << got.dump();
    ASSERT_EQ(want.dump(), got.dump()) << where;
    if (want.is_number_float()) {
        ASSERT_EQ(want.get<double>(), got.get<double>()) << where;
    }
    // The dumps matched above, so got has the same size and keys as want, and the lookups below
    // stay in range.
    if (want.is_array())
        for (size_t i = 0; i < want.size(); ++i) ExpectSame(want[i], got[i], where + "[" + std::to_string(i) + "]");
    if (want.is_object())
        for (auto& [k, v] : want.items()) ExpectSame(v, got.at(k), where + "." + k);
}

// Accepted and rejected alike, and equal where accepted.
void ExpectAsNlohmann(const std::string& text) {
    bool nlohmannAccepts = true;
    nlohmann::json want;
    try {
        want = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        nlohmannAccepts = false;
    }
    std::shared_ptr<const JsonDoc> doc;
    try {
        doc = JsonDoc::Parse(text);
    } catch (const ContentError& e) {
        EXPECT_FALSE(nlohmannAccepts) << "rejected what nlohmann reads: " << text << ": " << e.what();
        // A rejection has to be a ContentError that tells the line. Another exception type is not
        // caught here and fails the test.
        EXPECT_NE(std::string(e.what()).find("malformed JSON: line "), std::string::npos) << e.what();
        return;
    }
    ASSERT_TRUE(nlohmannAccepts) << "accepted what nlohmann rejects: " << text;
    ExpectSame(want, ToJson(doc->Root()), text);
}

TEST(JsonDocTest, ReadsAndRejectsAsNlohmann) {
    const char* cases[] = {
        // values and nesting
        R"({"b": 1, "a": [true, false, null, "x", {"z": {}, "y": []}], "c": -2})", "[]", "{}", "  7  ", "\"\"", "null",
        "[[[[[]]]]]", R"({"a": 1, "a": 2, "b": {"a": 3}, "a": 4})", R"({"": 1, "é": 2, "e": 3, "E": 4})",
        // numbers: signed, unsigned, floating, and where each ends
        "0", "-0", "1.5", "-1.25e-3", "1E2", "1e+2", "18446744073709551615", "18446744073709551616",
        "9223372036854775807", "-9223372036854775808", "-9223372036854775809", "0.1", "3.4028235e38", "1e400", "-1e400",
        "1e-400", "01", "-", "1.", ".5", "+1", "1e", "--1", "0x10", "NaN", "Infinity", "1 2",
        // texts: escapes, surrogates, UTF-8
        R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u0041\u00e9\u4e2d")", R"("\ud83d\ude00")", R"("\u0000")", R"("\ud83d")",
        R"("\ude00")", R"("\ud83d\u0041")", R"("\x")", R"("\u12")", "\"琉岩秘窟\"", "\"\xC3\xA9\"", "\"\xC3\"",
        "\"\xC0\x80\"", "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF0\x9F\x98\x80\"",
        "\"\xFF\"", "\"a\tb\"", "\"a\nb\"", "\"\x7F\"",
        // structure
        "", "   ", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{a: 1}", "{\"a\":}", "[", "{", "]", "[1]]", "tru",
        "nul", "falsey", "// c\n1", "\xEF\xBB\xBF{\"a\": 1}", "\xEF\xBB{}", " \xEF\xBB\xBF{}", "\xEF\xBB\xBF",
        "[\"a\" , 1 ,\r\n\t{ } ]"};
    for (const char* c : cases) ExpectAsNlohmann(c);
    // The explicit length keeps the zero byte inside the text; taken as a plain C string it would
    // end right after the letter a.
    ExpectAsNlohmann(std::string("\"a\0b\"", 5));
    // Four bytes, the last of them a zero after the closing bracket.
    ExpectAsNlohmann(std::string("[1]\0", 4));
    // Members out of order and repeated, in objects sorted either way (few
    // members in place, many by a stable sort).
    for (int n : {15, 16, 17, 40}) {
        // The names run m0, m7, m3, m10 and so on, and repeat from k = 11, so even n = 15 has
        // duplicates. The value is k itself, which shows which of the repeated members was kept:
        // with n = 15, m0 is written as 0 and as 11, and nlohmann keeps the later 11.
        std::string o = "{";
        for (int k = 0; k < n; ++k)
            o += (k ? ", \"m" : "\"m") + std::to_string((k * 7) % 11) + "\": " + std::to_string(k);
        ExpectAsNlohmann(o + "}");
    }
    // Deep nesting is refused with a message, not by running out of stack.
    EXPECT_THROW(JsonDoc::Parse(std::string(100000, '[') + std::string(100000, ']')), ContentError);
}

// Every authored file reads the same both ways.
TEST(JsonDocTest, EveryAssetReadsAsNlohmann) {
    int files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(LIUYAN_ASSET_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Binary mode hands the parsers the exact bytes of the file, line ends included.
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        ExpectAsNlohmann(ss.str());
        ++files;
    }
    // With a wrong or empty folder the loop would pass without having compared anything.
    EXPECT_GT(files, 100);
}

TEST(JsonDocTest, MissingMembersAndOtherKindsReadAsNothing) {
    auto doc = JsonDoc::Parse(R"({"a": [1, 2], "s": "t"})");
    FieldReader root = doc->Root();
    EXPECT_FALSE(root.Find("b").Exists());
    // A member asked of an array, or an index past its end, gives a reader that does not exist, so
    // lookups can be chained without a check at each step.
    EXPECT_FALSE(root.Find("a").Find("x").Exists());
    EXPECT_FALSE(root.Find("a")[2].Exists());
    EXPECT_EQ(root.Find("a").Text(), "");
    EXPECT_EQ(root.Find("s").Size(), 1U);
    // The cast is needed only to hand a const node to the writer. Set must throw, so a parsed
    // document stays as it was read.
    EXPECT_THROW(FieldWriter(*doc, const_cast<void*>(root.Node())).Set(1), std::logic_error);
}

}  // namespace
