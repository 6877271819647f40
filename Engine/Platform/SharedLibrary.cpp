/*
 * Loads the library on the first request and looks names up in it; the tried flag is set before
 * the attempt, so a failed load is not repeated.
 */
#include "Engine/Platform/SharedLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

void* SharedLibrary::Symbol(const char* name) {
    // Threads other than the main one may ask first.
    static std::mutex mutex;
    // One lock serves all SharedLibrary objects, and it covers m_tried and m_handle.
    std::lock_guard lock(mutex);
    if (!m_tried) {
        m_tried = true;
        m_handle = dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char* why = dlerror();
            Log::Error(std::string("[Platform] cannot load ") + m_soname + ": " + (why ? why : "unknown error"));
        }
    }
    if (!m_handle) return nullptr;
    void* symbol = dlsym(m_handle, name);
    if (!symbol) Log::Error(std::string("[Platform] ") + m_soname + " has no " + name);
    return symbol;
}

} // namespace Velmora::Engine
