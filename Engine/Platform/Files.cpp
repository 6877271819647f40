/*
 * Reads and replaces whole files and moves damaged ones out of the way. A write goes to a
 * temporary neighbour first and reaches the real name only by a rename, after its bytes are
 * synced. Failures are returned as false or an empty optional and mostly logged, while filesystem
 * queries use error codes.
 */
#include "Engine/Platform/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {
namespace fs = std::filesystem;
namespace {
std::string ErrnoText() { return std::strerror(errno); }

// One write may store only part of the data, so this loops until nothing is left. On false, errno
// still holds the cause for the caller's message.
bool WriteFully(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same piece is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is not fatal (the data is already in place).
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

std::optional<std::string> Files::ReadAll(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    // A missing file is an ordinary case and returns none without a log entry; a folder is treated
    // the same way.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        Log::Error("[Files] cannot read '" + path + "': " + ec.message());
        return std::nullopt;
    }
    if (size > maxBytes) {
        Log::Error("[Files] '" + path + "' is " + std::to_string(size) + " bytes, more than the limit of " +
                   std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Files] cannot open '" + path + "'");
        return std::nullopt;
    }
    std::string content;
    content.resize(static_cast<std::size_t>(size));
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // The file may have shrunk since its size was taken, so the text is cut to the bytes really
    // read. Such a short read sets the fail and end flags but not the bad one, hence the test
    // below.
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        Log::Error("[Files] read error in '" + path + "'");
        return std::nullopt;
    }
    return content;
}

bool Files::WriteAtomic(const std::string& path, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    const fs::path target(path);
    // The process id and the counter keep writers in different processes and threads apart.
    // Staying in the target's folder keeps the rename within one file system.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Files] cannot create '" + temp + "': " + ErrnoText());
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name pointing at
    // incomplete content.
    bool ok = WriteFully(fd, content) && ::fsync(fd) == 0;
    // Taken before close, which may change errno.
    std::string failure = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("[Files] cannot write '" + path + "': " + failure);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::string Files::FreeAsideName(const std::string& path, std::initializer_list<std::string_view> sideSuffixes) {
    std::error_code ec;
    auto taken = [&](const std::string& name) {
        // Looks at the link itself and not its target, so a dangling link also blocks the name.
        if (fs::exists(fs::symlink_status(name, ec))) return true;
        for (std::string_view suffix : sideSuffixes)
            if (fs::exists(fs::symlink_status(name + std::string(suffix), ec))) return true;
        return false;
    };
    std::string aside = path + ".bad";
    // With the suffix "-wal", if "a.db.bad" and "a.db.bad.2-wal" exist, both first names are
    // refused and "a.db.bad.3" is chosen.
    for (int n = 2; taken(aside); ++n) aside = path + ".bad." + std::to_string(n);
    return aside;
}

std::optional<std::string> Files::KeepAside(const std::string& path, std::initializer_list<std::string_view> sideSuffixes) {
    std::error_code ec;
    const std::string aside = FreeAsideName(path, sideSuffixes);
    // The main file moves first; if that fails, the side files have not been touched.
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("[Files] cannot move '" + path + "' aside: " + ec.message());
        return std::nullopt;
    }
    for (std::string_view suffix : sideSuffixes) {
        const std::string side = path + std::string(suffix);
        if (!fs::exists(fs::symlink_status(side, ec))) continue;
        fs::rename(side, aside + std::string(suffix), ec);
        // A side file that will not move is only logged, since the main file has already moved and
        // its new path is still returned.
        if (ec) Log::Error("[Files] cannot move '" + side + "' aside: " + ec.message());
    }
    return aside;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // Follows links, unlike the name search above, and answers false when the check itself fails.
    return fs::exists(path, ec);
}

} // namespace Velmora::Engine
