/*
 * Binds libcurl at run time by filling a table of function pointers from the shared library, then
 * initialising it. The first Get does the work under a once flag, and later calls return the same
 * pointer. A table is handed out only when every symbol resolved and the global initialisation
 * succeeded, so callers check one pointer and not each entry.
 */
#include "Engine/Platform/CurlLibrary.h"

#include <atomic>
#include <mutex>

#include "Engine/Log/Log.h"
#include "Engine/Platform/SharedLibrary.h"

namespace Velmora::Engine {
namespace {
std::atomic<bool> g_loaded{false};

template <typename F>
bool Resolve(SharedLibrary& library, const char* name, F& slot) {
    // The slot's own type drives the cast, so the signature declared in the header must match the
    // library's function exactly; nothing checks it here.
    slot = reinterpret_cast<F>(library.Symbol(name)); // a missing library or symbol is logged there
    return slot != nullptr;
}

CurlLibrary* Load() {
    // Both objects are static because callers keep using the returned table and its pointers after
    // this function ends.
    static SharedLibrary library("libcurl.so.4");
    static CurlLibrary lib;
    // The chain stops at the first symbol that does not resolve, leaving later slots null; that
    // half-filled table is never returned.
    const bool ok = Resolve(library, "curl_global_init", lib.global_init) &&
                    Resolve(library, "curl_easy_init", lib.easy_init) &&
                    Resolve(library, "curl_easy_setopt", lib.easy_setopt) &&
                    Resolve(library, "curl_easy_perform", lib.easy_perform) &&
                    Resolve(library, "curl_easy_getinfo", lib.easy_getinfo) &&
                    Resolve(library, "curl_easy_cleanup", lib.easy_cleanup) &&
                    Resolve(library, "curl_easy_strerror", lib.easy_strerror) &&
                    Resolve(library, "curl_multi_init", lib.multi_init) &&
                    Resolve(library, "curl_multi_add_handle", lib.multi_add_handle) &&
                    Resolve(library, "curl_multi_remove_handle", lib.multi_remove_handle) &&
                    Resolve(library, "curl_multi_perform", lib.multi_perform) &&
                    Resolve(library, "curl_multi_info_read", lib.multi_info_read) &&
                    Resolve(library, "curl_multi_poll", lib.multi_poll) &&
                    Resolve(library, "curl_multi_wakeup", lib.multi_wakeup) &&
                    Resolve(library, "curl_multi_cleanup", lib.multi_cleanup) &&
                    Resolve(library, "curl_slist_append", lib.slist_append) &&
                    Resolve(library, "curl_slist_free_all", lib.slist_free_all);
    if (!ok) {
        Log::Error("[Http] libcurl is not usable: network requests fail");
        return nullptr;
    }
    if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("[Http] libcurl did not initialise: network requests fail");
        return nullptr;
    }
    g_loaded = true;
    return &lib;
}
} // namespace

const CurlLibrary* CurlLibrary::Get() {
    static std::once_flag once;
    static const CurlLibrary* lib = nullptr;
    // A null result is kept as well, so a failed load is not tried again in this process.
    std::call_once(once, [] { lib = Load(); });
    return lib;
}

bool CurlLibrary::Loaded() { return g_loaded; }

} // namespace Velmora::Engine
