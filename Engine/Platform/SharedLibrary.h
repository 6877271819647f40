#pragma once
#include <string>

namespace Velmora::Engine {

// A system library opened when it is first needed rather than at start-up, so a run that never uses it
// (a headless run never plays sound) does not map it and everything it pulls in. Opened by its fixed soname
// through the system's loader, like a linked library; never by a path read from anywhere.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : m_soname(soname) {}
    // The address of `name` in the library, opening it on the first call; null (logged once) when the
    // library or the symbol is missing.
    void* Symbol(const char* name);

private:
    const char* m_soname;
    void* m_handle = nullptr;
    bool m_tried = false;
};

} // namespace Velmora::Engine
