#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The packaged assets: one folder, found (in this order) as set by --assets, through $VELMORA_ASSETS,
// or as "Assets" beside the executable. Asset paths are relative, '/'-separated, and resolve under the
// root only: absolute paths, ".." and symbolic links leading outside are refused.
class AssetRoot {
public:
    // Uses folder as the root; false (with an error) when it is not a readable folder.
    static bool SetRoot(const std::string& folder);
    // Looks for the root through $VELMORA_ASSETS, then beside the executable; logs one clear error
    // when neither exists.
    static bool FindDefault();
    // True once a root is known; the first asset access without one runs FindDefault.
    static bool HasRoot();
    static std::string Root();
    // Forgets the root (tests).
    static void Reset();

    // No packaged file is read whole beyond this size.
    static constexpr std::size_t MAX_ASSET_BYTES = 16u * 1024u * 1024u;

    // The real path of an asset confined to the root, or none (missing, escaping, or malformed).
    static std::optional<std::string> Resolve(std::string_view path);
    static bool Exists(std::string_view path);
    // The whole file, or none; `reason` (when given) then says why in a few words: "missing", "not a file",
    // "outside the asset folder", "not a relative asset path", "larger than N bytes", "unreadable",
    // "no asset folder".
    static std::optional<std::string> ReadText(std::string_view path, std::string* reason = nullptr);
    // The same confinement under another folder than the root (tools and tests that read a folder of
    // packaged files of their own).
    static std::optional<std::string> ReadTextUnder(const std::string& folder, std::string_view path,
                                                    std::string* reason = nullptr);
    // Every file under folder (recursively) whose name ends in extension ("json" or ".json"; empty: all),
    // as asset paths relative to the root, sorted.
    static std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension);
    // The asset parsed as JSON within the bounds of BoundedJson; "name" without an extension also finds
    // "name.json". None when missing (quietly), or unreadable, too large, too deep or not valid JSON (with
    // an error naming the asset and the reason).
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
};

} // namespace Velmora::Engine
