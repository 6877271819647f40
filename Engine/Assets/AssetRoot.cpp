/*
 * Finds the one folder that holds packaged assets and turns relative asset paths into real files
 * beneath it. The root and the search flag share one static object, and the first access without a
 * root triggers a default search. A read checks the path's text with WellFormed, obtains the root,
 * then resolves links and checks the real location before type and size. ReadTextUnder takes the
 * same route with its own folder and leaves the shared state alone. LoadJson adds the bounded
 * parse and decides which failures are logged.
 */
#include "Engine/Assets/AssetRoot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"

namespace Velmora::Engine {
namespace fs = std::filesystem;
namespace {
struct RootState {
    std::optional<fs::path> root; // canonical
    bool searched = false;        // FindDefault ran (its error is reported once)
};
RootState& State() {
    static RootState s;
    return s;
}

// Relative, '/'-separated, without ".." parts or NUL bytes. "." parts are harmless and allowed.
bool WellFormed(std::string_view path) {
    // The NUL check matters because a C file call would stop reading the name there, so the name
    // checked and the name opened could differ.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // `<=` lets the part after a trailing '/' be visited too, as an empty string. Parts are
    // compared whole: "a/../b" is refused, while "a..b" passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Compares whole path components, not characters, so "/data/Assets2" does not count as under
// "/data/Assets". Both paths must already be canonical, since a leftover link or ".." would make
// the comparison meaningless. The root itself counts as under the root.
bool IsUnder(const fs::path& candidate, const fs::path& root) {
    auto [rootEnd, candidateIt] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end();
}

// After one failed search this returns false without searching again, which keeps the error from
// repeating on each asset access. A later successful SetRoot still takes effect, because the root
// is tested before the flag.
bool EnsureRoot() {
    auto& s = State();
    if (s.root) return true;
    if (s.searched) return false;
    return AssetRoot::FindDefault();
}

// Lets a caller record the reason and return "none" in one statement, since nullopt converts to
// any optional type. A null `reason` is allowed and drops the text.
std::nullopt_t Refuse(std::string* reason, std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
}

// The real path of `path` under `root`, following links, or none (with the reason) when it does not exist or
// leads outside.
std::optional<std::string> ConfinedPath(const fs::path& root, std::string_view path, std::string* reason) {
    std::error_code ec;
    // Links are resolved before the IsUnder check; testing the unresolved path would accept a link
    // under the root that points elsewhere.
    const fs::path real = fs::canonical(root / fs::path(path), ec);
    if (ec) return Refuse(reason, "missing");
    if (!IsUnder(real, root)) return Refuse(reason, "outside the asset folder");
    return real.string();
}

std::optional<std::string> ReadConfined(const fs::path& root, std::string_view path, std::string* reason) {
    auto real = ConfinedPath(root, path, reason);
    if (!real) return std::nullopt;
    std::error_code ec;
    // Folders resolve successfully too, so they are turned away here before the size is asked for.
    if (!fs::is_regular_file(*real, ec)) return Refuse(reason, "not a file");
    const auto size = fs::file_size(*real, ec);
    if (ec) return Refuse(reason, "unreadable (" + ec.message() + ")");
    // A file of exactly MAX_ASSET_BYTES is still accepted. The size is tested before any content
    // is loaded, and the same limit is handed to the read itself.
    if (size > AssetRoot::MAX_ASSET_BYTES)
        return Refuse(reason, "larger than " + std::to_string(AssetRoot::MAX_ASSET_BYTES) + " bytes");
    auto text = Files::ReadAll(*real, AssetRoot::MAX_ASSET_BYTES);
    if (!text) return Refuse(reason, "unreadable");
    return text;
}

// "json" and ".json" both give ".json". An empty extension stays empty, which ListFolder relies on
// to match each file name.
std::string WithDot(std::string_view extension) {
    if (extension.empty() || extension.front() == '.') return std::string(extension);
    return "." + std::string(extension);
}
} // namespace

bool AssetRoot::SetRoot(const std::string& folder) {
    std::error_code ec;
    fs::path canonical = fs::canonical(folder, ec);
    // On failure the previous root, if there was one, stays in use.
    if (ec || !fs::is_directory(canonical, ec)) {
        Log::Error("[Assets] the asset folder '" + folder + "' does not exist or is not a folder");
        return false;
    }
    State().root = canonical;
    return true;
}

bool AssetRoot::FindDefault() {
    auto& s = State();
    s.searched = true;
    std::error_code ec;
    const std::string variable = AppInfo::EnvironmentVariable("ASSETS");
    if (const char* env = std::getenv(variable.c_str()); env && *env) {
        // A variable that is set but wrong ends the search here instead of falling back to the
        // folder beside the executable, so a mistyped setting is reported rather than hidden.
        if (fs::is_directory(env, ec)) return SetRoot(env);
        Log::Error("[Assets] " + variable + " names '" + env + "', which is not a folder");
        return false;
    }
    const fs::path beside = fs::path(Paths::ExecutableFolder()) / "Assets";
    if (fs::is_directory(beside, ec)) return SetRoot(beside.string());
    Log::Error("[Assets] no asset folder: none beside the executable ('" + beside.string() +
               "'), " + variable + " unset, no --assets given");
    return false;
}

bool AssetRoot::HasRoot() { return State().root.has_value(); }
std::string AssetRoot::Root() { return State().root ? State().root->string() : std::string(); }
// Clears the search flag along with the root, so the next access searches again.
void AssetRoot::Reset() { State() = RootState{}; }

std::optional<std::string> AssetRoot::Resolve(std::string_view path) {
    if (!WellFormed(path) || !EnsureRoot()) return std::nullopt;
    // The root is certain to be set here, because EnsureRoot returned true.
    return ConfinedPath(*State().root, path, nullptr);
}

bool AssetRoot::Exists(std::string_view path) {
    auto real = Resolve(path);
    std::error_code ec;
    return real && fs::is_regular_file(*real, ec);
}

std::optional<std::string> AssetRoot::ReadText(std::string_view path, std::string* reason) {
    if (!WellFormed(path)) return Refuse(reason, "not a relative asset path");
    if (!EnsureRoot()) return Refuse(reason, "no asset folder");
    return ReadConfined(*State().root, path, reason);
}

std::optional<std::string> AssetRoot::ReadTextUnder(const std::string& folder, std::string_view path, std::string* reason) {
    if (!WellFormed(path)) return Refuse(reason, "not a relative asset path");
    std::error_code ec;
    // IsUnder needs a canonical root, and this folder comes straight from the caller, unlike the
    // stored root that SetRoot has already resolved.
    const fs::path root = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(root, ec)) return Refuse(reason, "no asset folder");
    return ReadConfined(root, path, reason);
}

std::vector<std::string> AssetRoot::ListFolder(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    std::optional<std::string> base;
    // These spellings of the root are handled apart because WellFormed refuses an empty path and a
    // leading '/'.
    if (folder.empty() || folder == "." || folder == "/") {
        if (EnsureRoot()) base = State().root->string();
    } else {
        std::string trimmed(folder);
        while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
        base = Resolve(trimmed);
    }
    std::error_code ec;
    if (!base || !fs::is_directory(*base, ec)) return out;
    const std::string suffix = WithDot(extension);
    // The error_code forms keep the walk from throwing on a file system error; the first such
    // error ends it, and what was found so far is returned.
    for (fs::recursive_directory_iterator it(*base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // The listed path is checked like any other: a link inside the folder may point outside the root.
        const std::string relative = it->path().lexically_relative(*State().root).generic_string();
        // Exists accepts regular files only, so a folder named "old.json" is left out as well.
        if (Exists(relative)) out.push_back(relative);
    }
    // Directory iteration has no specified order, so sorting gives callers a stable one.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<nlohmann::json> AssetRoot::LoadJson(std::string_view path) {
    std::string found(path);
    // "levels/one" becomes "levels/one.json" only when no file has the bare name. A name that
    // already has an extension is left as it is.
    if (!Exists(found) && fs::path(found).extension().empty()) found += ".json";
    std::string why;
    const std::optional<std::string> text = ReadText(found, &why);
    if (!text) {
        // A missing asset is the caller's to judge (some are optional); any other failure is a damaged one.
        if (why != "missing") Log::Error("[Assets] the asset '" + found + "' cannot be read: " + why);
        return std::nullopt;
    }
    auto json = BoundedJson::Parse(*text, why);
    if (!json) Log::Error("[Assets] the asset '" + found + "' is " + why);
    return json;
}

} // namespace Velmora::Engine
