#include "engine/assets/Resources.h"

#include <cxxabi.h>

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
nlohmann::json Template::Json() const { return Resources::LoadJson(path_); }

namespace {
struct ResourceState {
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<const Template>> templates;
    std::map<std::string, std::string> failures;
    std::string lastError;
};
ResourceState& State() {
    static ResourceState s;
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
    ClearCache();
}
const std::vector<std::filesystem::path>& Resources::Roots() { return State().roots; }

std::filesystem::path Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos || path.find('\\') != std::string::npos)
        return {};
    for (auto& root : State().roots)
        for (auto& ext : extensions) {
            auto f = root / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(f, ec)) return f;
        }
    return {};
}

namespace {
// The whole file of a resource path; throws ContentError when there is none.
std::string ReadResource(const std::string& path) {
    auto file = Resources::Resolve(path, {".json"});
    if (file.empty()) throw ContentError(path + ": no such resource");
    std::string text;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) throw ContentError(path + ": cannot be read");
    char buffer[16384];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, n);
    if (std::ferror(in.get())) throw ContentError(path + ": cannot be read");
    return text;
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
        throw ContentError(path + ": " + e.what());
    }
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto& s = State();
    if (auto it = s.templates.find(path); it != s.templates.end()) return it->second;
    if (auto it = s.failures.find(path); it != s.failures.end()) {
        s.lastError = it->second;
        return nullptr;
    }
    try {
        auto tpl = std::make_shared<Template>();
        tpl->path_ = path;
        auto doc = LoadDoc(path);
        tpl->prototype_ = TemplateReader::Build(doc->Root(), path);
        TemplateReader::Compile(*tpl);
        s.templates[path] = tpl;
        return tpl;
    } catch (const ContentError& e) {
        s.lastError = e.what();
        s.failures[path] = e.what();
        if (Resolve(path, {".json"}).empty()) return nullptr;  // a missing template is the caller's to report
        Log::Error(std::string("template rejected: ") + e.what());
        return nullptr;
    }
}

bool Resources::TemplateExists(const std::string& path) { return !Resolve(path, {".json"}).empty(); }
const std::string& Resources::LastError() { return State().lastError; }
void Resources::ClearCache() {
    State().templates.clear();
    State().failures.clear();
}

bool Resources::IsSafeKey(const std::string& key) {
    if (key.empty()) return false;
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
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    if (status != 0 || !plain) return type.name();
    // A class of a file's own (a test's) reads as its plain name.
    std::string text = plain.get();
    const std::string anonymous = "(anonymous namespace)::";
    for (auto at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous))
        text.erase(at, anonymous.size());
    return text;
}

void detail::RequireNamedOnRoot(const Template& tpl, const std::string& path, const std::string& name, LoadContext& ctx,
                                const std::string& f) {
    auto isBase = ComponentRegistry::BaseTest(name);
    if (!isBase && !ComponentRegistry::Has(name)) ctx.Fail(f, "no component or base class is registered as " + name);
    for (const auto& c : tpl.Prototype().Components())
        if (c->TypeName() == name || (isBase && isBase(*c))) return;
    ctx.Fail(f, "template '" + path + "' has no " + name + " on its root");
}

}  // namespace eng
