// libcurl's entry points as this program uses them, each forwarding to the library opened on the first call
// (SharedLibrary): a run that never makes a request does not load libcurl and the TLS, LDAP, SSH and
// Kerberos libraries it pulls in. Http.cpp calls them as it would call the linked library; the program is
// not linked with libcurl. Without the library every call fails the way libcurl reports failure.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <chrono>
#include <cstdarg>
#include <thread>

#include "Engine/Platform/SharedLibrary.h"

namespace {
Velmora::Engine::SharedLibrary& Curl() {
    static Velmora::Engine::SharedLibrary library("libcurl.so.4");
    return library;
}

template <typename F> F Entry(const char* name) {
    return reinterpret_cast<F>(Curl().Symbol(name));
}
} // namespace

#define VELMORA_CURL_ENTRY(name) static const auto real = Entry<decltype(&name)>(#name)

// libcurl declares its option and information parameters as enums (ints), which va_start takes as they are.
#pragma clang diagnostic ignored "-Wvarargs"

extern "C" {

CURLcode curl_global_init(long flags) {
    VELMORA_CURL_ENTRY(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    VELMORA_CURL_ENTRY(curl_easy_init);
    return real ? real() : nullptr;
}

// The one argument after the option, read as the option's type says (libcurl's own numbering of options).
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    VELMORA_CURL_ENTRY(curl_easy_setopt);
    if (!real) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) result = real(curl, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_OFF_T) result = real(curl, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_BLOB) result = real(curl, option, va_arg(args, curl_off_t));
    else result = real(curl, option, va_arg(args, void*));
    va_end(args);
    return result;
}

CURLcode curl_easy_perform(CURL* curl) {
    VELMORA_CURL_ENTRY(curl_easy_perform);
    return real ? real(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl) {
    VELMORA_CURL_ENTRY(curl_easy_cleanup);
    if (real) real(curl);
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    VELMORA_CURL_ENTRY(curl_easy_getinfo);
    if (!real) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    const CURLcode result = real(curl, info, va_arg(args, void*));
    va_end(args);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    VELMORA_CURL_ENTRY(curl_easy_strerror);
    return real ? real(code) : "libcurl is not available";
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* data) {
    VELMORA_CURL_ENTRY(curl_slist_append);
    return real ? real(list, data) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list) {
    if (!list) return; // nothing was appended: no need to load the library to free nothing
    VELMORA_CURL_ENTRY(curl_slist_free_all);
    if (real) real(list);
}

int curl_strequal(const char* a, const char* b) {
    VELMORA_CURL_ENTRY(curl_strequal);
    return real ? real(a, b) : 0;
}

int curl_strnequal(const char* a, const char* b, size_t n) {
    VELMORA_CURL_ENTRY(curl_strnequal);
    return real ? real(a, b, n) : 0;
}

CURLM* curl_multi_init(void) {
    VELMORA_CURL_ENTRY(curl_multi_init);
    return real ? real() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    VELMORA_CURL_ENTRY(curl_multi_add_handle);
    return real ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    VELMORA_CURL_ENTRY(curl_multi_remove_handle);
    return real ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    VELMORA_CURL_ENTRY(curl_multi_perform);
    if (!real && running) *running = 0;
    return real ? real(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    VELMORA_CURL_ENTRY(curl_multi_cleanup);
    return real ? real(multi) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    VELMORA_CURL_ENTRY(curl_multi_info_read);
    if (!real && left) *left = 0;
    return real ? real(multi, left) : nullptr;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs, int* ready) {
    VELMORA_CURL_ENTRY(curl_multi_poll);
    if (real) return real(multi, extra, count, timeoutMs, ready);
    // Without the library the worker's loop still waits between rounds instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0));
    if (ready) *ready = 0;
    return CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    VELMORA_CURL_ENTRY(curl_multi_wakeup);
    return real ? real(multi) : CURLM_BAD_HANDLE;
}

} // extern "C"
