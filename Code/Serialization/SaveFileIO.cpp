#include "Code/Serialization/SaveFileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

struct InjectedFault {
    SaveFileIO::Fault fault = SaveFileIO::Fault::None;
    int error = 0;
};
InjectedFault& Injected() {
    static InjectedFault fault;
    return fault;
}
bool Failing(SaveFileIO::Fault which) { return Injected().fault == which; }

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

// The save file being written beside the old one: it goes again when the write does not get to the rename.
class PendingSaveFile {
public:
    explicit PendingSaveFile(fs::path path) : m_Path(std::move(path)) {}
    ~PendingSaveFile() {
        if (!m_Path.empty()) ::unlink(m_Path.c_str());
    }
    PendingSaveFile(const PendingSaveFile&) = delete;
    PendingSaveFile& operator=(const PendingSaveFile&) = delete;
    void Keep() { m_Path.clear(); }

private:
    fs::path m_Path;
};

void WriteAll(int fd, const uint8_t* data, size_t count, const fs::path& path) {
    while (count > 0) {
        if (Failing(SaveFileIO::Fault::Write)) Throw("cannot write the save file", path, Injected().error);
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
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        Throw("not a regular file, so it is not replaced", path, EEXIST);
    // A file left by an earlier run (or anything else under that name) is not written through: a new
    // file is made, and one that cannot be made is an error like any other.
    ::unlink(temporary.c_str());
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0) Throw("cannot create the save file", temporary, errno);
    PendingSaveFile made(temporary);
    const size_t half = bytes.size() / 2;
    WriteAll(file.Get(), bytes.data(), half, temporary);
    if (hook) hook(Stage::PartlyWritten);
    WriteAll(file.Get(), bytes.data() + half, bytes.size() - half, temporary);
    if (::fsync(file.Get()) != 0) Throw("cannot flush the save file", temporary, errno);
    if (::close(file.Release()) != 0) Throw("cannot close the save file", temporary, errno);
    if (hook) hook(Stage::WrittenBeforeRename);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Throw("cannot replace the save file", path, errno);
    made.Keep();
    // The rename is durable only once the folder is flushed; a folder that cannot be opened is not an error
    // of the save itself.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
}

std::vector<uint8_t> SaveFileIO::ReadCapped(const fs::path& path, size_t maxBytes) {
    // Opened without waiting (a named pipe would wait for a writer), then refused unless it is a file.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) Throw("cannot open the save file", path, errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) Throw("cannot open the save file", path, errno);
    if (!S_ISREG(status.st_mode)) Throw("not a regular file", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (Failing(Fault::Read)) Throw("cannot read the save file", path, Injected().error);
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

void SaveFileIO::SetFaultForTests(Fault fault, int error) { Injected() = {fault, error}; }

fs::path SaveFileIO::KeepAside(const fs::path& path) {
    const fs::path aside = Engine::Files::FreeAsideName(path.string());
    fs::rename(path, aside);
    return aside;
}

} // namespace Velmora::Serialization
