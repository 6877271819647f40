#include "Engine/Platform/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace {
std::atomic<bool> g_loaded{false};

template <typename F>
bool Resolve(void* handle, const char* name, F& slot, std::string& missing) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot) missing = name;
    return slot != nullptr;
}

CurlLibrary* Load() {
    void* handle = nullptr;
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        const char* why = dlerror();
        Log::Error(std::string("[Http] cannot load libcurl (") + (why ? why : "not found") + "): network requests fail");
        return nullptr;
    }
    static CurlLibrary lib;
    std::string missing;
    const bool ok = Resolve(handle, "curl_global_init", lib.global_init, missing) &&
                    Resolve(handle, "curl_easy_init", lib.easy_init, missing) &&
                    Resolve(handle, "curl_easy_setopt", lib.easy_setopt, missing) &&
                    Resolve(handle, "curl_easy_perform", lib.easy_perform, missing) &&
                    Resolve(handle, "curl_easy_getinfo", lib.easy_getinfo, missing) &&
                    Resolve(handle, "curl_easy_cleanup", lib.easy_cleanup, missing) &&
                    Resolve(handle, "curl_easy_strerror", lib.easy_strerror, missing) &&
                    Resolve(handle, "curl_multi_init", lib.multi_init, missing) &&
                    Resolve(handle, "curl_multi_add_handle", lib.multi_add_handle, missing) &&
                    Resolve(handle, "curl_multi_remove_handle", lib.multi_remove_handle, missing) &&
                    Resolve(handle, "curl_multi_perform", lib.multi_perform, missing) &&
                    Resolve(handle, "curl_multi_info_read", lib.multi_info_read, missing) &&
                    Resolve(handle, "curl_multi_poll", lib.multi_poll, missing) &&
                    Resolve(handle, "curl_multi_wakeup", lib.multi_wakeup, missing) &&
                    Resolve(handle, "curl_multi_cleanup", lib.multi_cleanup, missing) &&
                    Resolve(handle, "curl_slist_append", lib.slist_append, missing) &&
                    Resolve(handle, "curl_slist_free_all", lib.slist_free_all, missing);
    if (!ok) {
        Log::Error("[Http] libcurl lacks " + missing + " (too old?): network requests fail");
        return nullptr; // the handle stays open: nothing it resolved is used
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
    std::call_once(once, [] { lib = Load(); });
    return lib;
}

bool CurlLibrary::Loaded() { return g_loaded; }

} // namespace Velmora::Engine
