#include "Code/Serialization/SaveFileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "Code/Serialization/SerializationException.h"
#include "Engine/Platform/Files.h"

namespace Velmora::Serialization {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Throw(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_Fd; }
    int Release() {
        const int fd = m_Fd;
        m_Fd = -1;
        return fd;
    }

private:
    int m_Fd;
};

void WriteAll(int fd, const uint8_t* data, size_t count, const fs::path& path) {
    while (count > 0) {
        const ssize_t n = ::write(fd, data, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw("cannot write the save file", path, errno);
        }
        data += n;
        count -= static_cast<size_t>(n);
    }
}

} // namespace

void SaveFileIO::WriteAtomically(const fs::path& path, std::span<const uint8_t> bytes, const StageHook& hook) {
    fs::path temporary = path;
    temporary += ".tmp";
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) Throw("cannot create the save file", temporary, errno);
    const size_t half = bytes.size() / 2;
    WriteAll(file.Get(), bytes.data(), half, temporary);
    if (hook) hook(Stage::PartlyWritten);
    WriteAll(file.Get(), bytes.data() + half, bytes.size() - half, temporary);
    if (::fsync(file.Get()) != 0) Throw("cannot flush the save file", temporary, errno);
    if (::close(file.Release()) != 0) Throw("cannot close the save file", temporary, errno);
    if (hook) hook(Stage::WrittenBeforeRename);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Throw("cannot replace the save file", path, errno);
    // The rename is durable only once the folder is flushed; a folder that cannot be opened is not an error
    // of the save itself.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
}

std::vector<uint8_t> SaveFileIO::ReadCapped(const fs::path& path, size_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) Throw("cannot open the save file", path, errno);
    std::vector<uint8_t> bytes;
    uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw("cannot read the save file", path, errno);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            throw SerializationException("the file is larger than " + std::to_string(maxBytes) + " bytes");
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

fs::path SaveFileIO::KeepAside(const fs::path& path) {
    const fs::path aside = Engine::Files::FreeAsideName(path.string());
    fs::rename(path, aside);
    return aside;
}

} // namespace Velmora::Serialization
