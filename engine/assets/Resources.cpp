/*
 * Finds content files under a list of roots and loads them as text, JSON or templates. Lookups go
 * through the roots in order and the first match wins. LoadTemplate parses a file into a JsonDoc,
 * has TemplateReader build and compile the prototype, and remembers both successes and failures by
 * path in one process-wide state until ClearCache or SetRoots. The helpers at the end serve code
 * that loads components: they report a bad reference through the LoadContext.
 */
#include "engine/assets/Resources.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonDoc.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace eng {

const std::vector<std::unique_ptr<Component>>& Template::RootComponents() const { return prototype_->Components(); }
// Reads the file anew at each call, so it shows what is on disk now, not what the prototype was
// built from, and throws when the file is gone.
nlohmann::json Template::Json() const { return Resources::LoadJson(path_); }

namespace {
// `failures` keeps the message of a template that did not load, so a second request neither reads
// the file nor logs again.
struct ResourceState {
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<const Template>> templates;
    std::map<std::string, std::string> failures;
    std::string lastError;
};
// Never destroyed: freeing every loaded template as the process exits gives
// nothing back and costs as much as half a second of a battle's frames.
ResourceState& State() {
    static auto& s = *new ResourceState;
    // Checked at each call, so setting an empty list of roots brings the built-in ones back.
    if (s.roots.empty()) {
#ifdef LIUYAN_ASSET_DIR
        s.roots.push_back(LIUYAN_ASSET_DIR);
#endif
#ifdef LIUYAN_GENERATED_DIR
        s.roots.push_back(LIUYAN_GENERATED_DIR);
#endif
    }
    return s;
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    State().roots = std::move(roots);
    // The caches are keyed by path without the root, so entries from the old roots would hide
    // files of the new ones.
    ClearCache();
}
const std::vector<std::filesystem::path>& Resources::Roots() { return State().roots; }

namespace {
// A leading slash would make the path replace the root when joined, and ".." could climb out of
// it. The test for ".." is plain text, so "a..b" is refused too.
bool SafeResourcePath(const std::string& path) {
    return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos &&
           path.find('\\') == std::string::npos;
}
}  // namespace

// The root counts before the extension: any extension in the first root beats all of them in the
// second.
std::filesystem::path Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!SafeResourcePath(path)) return {};
    for (auto& root : State().roots)
        for (auto& ext : extensions) {
            auto f = root / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(f, ec)) return f;
        }
    return {};
}

// An empty path in the result means not found; a path with `readable` false means found but not
// read. `size` is the whole file even when `max` cuts `bytes`: for 10 bytes and a max of 4 it is
// 10, with 4 bytes held.
Resources::File Resources::Read(const std::string& path, const std::vector<std::string>& extensions, size_t max) {
    File out;
    if (!SafeResourcePath(path)) return out;
    for (auto& root : State().roots)
        for (auto& ext : extensions) {
            auto f = root / (path + ext);
            // Not blocking: a pipe of that name is passed over, not waited on.
            int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) {
                if (errno == ENOENT || errno == ENOTDIR) continue;
                // There but not to be opened (no right to it): found, unread.
                std::error_code ec;
                if (!std::filesystem::is_regular_file(f, ec)) continue;
                out.path = f;
                return out;
            }
            struct stat st {};
            // Opening a directory for reading succeeds, so the kind is checked on the open
            // descriptor, which also cannot change to another file in between.
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(fd);
                continue;
            }
            out.path = f;
            out.size = static_cast<std::uint64_t>(st.st_size);
            out.readable = true;
            // What the file holds as it is opened: one read for a small one.
            const size_t want = std::min(max, static_cast<size_t>(st.st_size));
            out.bytes.resize(want);
            size_t got = 0;
            // read() may return less than asked or be interrupted by a signal, so it is repeated.
            // A return of 0 means the file got shorter, and resize() below trims to what came.
            while (got < want) {
                ssize_t n = ::read(fd, out.bytes.data() + got, want - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) out.readable = false;
                if (n <= 0) break;
                got += static_cast<size_t>(n);
            }
            out.bytes.resize(got);
            ::close(fd);
            return out;
        }
    return out;
}

namespace {
// The whole file of a resource path; throws ContentError when there is none.
std::string ReadResource(const std::string& path) {
    auto file = Resources::Read(path, {".json"});
    if (file.path.empty()) throw ContentError(path + ": no such resource");
    if (!file.readable) throw ContentError(path + ": cannot be read");
    // A member is not moved by a plain return, so without std::move the text would be copied.
    return std::move(file.bytes);
}
}  // namespace

nlohmann::json Resources::LoadJson(const std::string& path) {
    std::string text = ReadResource(path);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Also a number out of range, which is not a parse error.
        throw ContentError(path + ": malformed JSON: " + e.what());
    }
}

std::shared_ptr<const JsonDoc> Resources::LoadDoc(const std::string& path) {
    std::string text = ReadResource(path);
    try {
        return JsonDoc::Parse(text);
    } catch (const ContentError& e) {
        // Puts the path before the parser's message, which knows just line and column.
        throw ContentError(path + ": " + e.what());
    }
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto& s = State();
    if (auto it = s.templates.find(path); it != s.templates.end()) return it->second;
    if (auto it = s.failures.find(path); it != s.failures.end()) {
        // Set again for a remembered failure, so LastError() tells of this path and not of a later
        // one.
        s.lastError = it->second;
        return nullptr;
    }
    try {
        auto tpl = std::make_shared<Template>();
        tpl->path_ = path;
        auto doc = LoadDoc(path);
        tpl->prototype_ = TemplateReader::Build(doc->Root(), path);
        TemplateReader::Compile(*tpl);
        // Stored only after both building and compiling went through, so the cache holds no
        // half-made template.
        s.templates[path] = tpl;
        return tpl;
    } catch (const ContentError& e) {
        s.lastError = e.what();
        // A missing file is remembered too: one created later is not seen until the cache is
        // cleared, though TemplateExists() finds it at once.
        s.failures[path] = e.what();
        if (Resolve(path, {".json"}).empty()) return nullptr;  // a missing template is the caller's to report
        Log::Error(std::string("template rejected: ") + e.what());
        return nullptr;
    }
}

bool Resources::TemplateExists(const std::string& path) { return !Resolve(path, {".json"}).empty(); }
const std::string& Resources::LastError() { return State().lastError; }
// Templates still held through a shared_ptr live on; lastError is kept.
void Resources::ClearCache() {
    State().templates.clear();
    State().failures.clear();
}

bool Resources::IsSafeKey(const std::string& key) {
    if (key.empty()) return false;
    // As unsigned char, because isalnum is undefined for negative values.
    for (unsigned char c : key)
        if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
    return true;
}

std::shared_ptr<const Template> detail::LoadReferenced(const std::string& path, LoadContext& ctx,
                                                       const std::string& f) {
    auto tpl = Resources::LoadTemplate(path);
    if (!tpl) ctx.Fail(f, "cannot load template '" + path + "': " + Resources::LastError());
    return tpl;
}

std::string detail::ReadableTypeName(const std::type_info& type) {
    std::string name = ComponentRegistry::NameOf(type);
    if (!name.empty()) return name;
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    if (status != 0 || !plain) return type.name();
    // A class of a file's own (a test's) reads as its plain name.
    std::string text = plain.get();
    const std::string anonymous = "(anonymous namespace)::";
    // eng::(anonymous namespace)::Foo becomes eng::Foo.
    for (auto at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous))
        text.erase(at, anonymous.size());
    return text;
}

void detail::RequireNamedOnRoot(const Template& tpl, const std::string& path, const std::string& name, LoadContext& ctx,
                                const std::string& f) {
    auto isBase = ComponentRegistry::BaseTest(name);
    if (!isBase && !ComponentRegistry::Has(name)) ctx.Fail(f, "no component or base class is registered as " + name);
    // Either the exact type name or, for a registered base, its test on the component will do.
    // Only the root's own components are looked at, not those of children.
    for (const auto& c : tpl.Prototype().Components())
        if (c->TypeName() == name || (isBase && isBase(*c))) return;
    ctx.Fail(f, "template '" + path + "' has no " + name + " on its root");
}

}  // namespace eng
