/*
 * Reads, replaces, appends to and sets aside small files through POSIX calls, reporting failures
 * in return values. Reading and appending open without blocking and then check the type of the
 * opened descriptor. Replacing resolves links first, then writes and flushes a temporary file,
 * renames it over the target and flushes the folder; that order is what keeps a crash from
 * exposing half a text.
 */
#include "engine/data/StoredFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Gives 15 characters, eight for the day, a dash and six for the time, so names built from it sort
// by age. Two calls within one second return the same text.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// write may take only part of the text, so the rest is offered again until none is left. An
// interrupted call is repeated; on any other failure errno is left for the caller to report.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

StoredRead ReadStoredFile(const fs::path& file, size_t maxBytes) {
    StoredRead result;
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // The default status is already MISSING. Other errors, such as denied access, become
        // REFUSED, so a file that exists but cannot be opened is not mistaken for an absent one.
        if (errno == ENOENT) return result;
        result.status = StoredRead::Status::REFUSED;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    // Set before the checks, so each failing branch below has only its reason to fill in; a
    // complete read changes it to READ.
    result.status = StoredRead::Status::REFUSED;
    // Asking the descriptor and not the path means the checks describe the very file that is read,
    // even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result.error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.error = Cat("larger than ", maxBytes, " bytes");
    } else {
        // The size is checked again while reading: the file may grow under us.
        std::string text(static_cast<size_t>(info.st_size), '\0');
        size_t used = 0;
        bool failed = false;
        for (;;) {
            // The buffer may grow to one byte past the limit, which makes an excess visible. With
            // maxBytes 10 and a 10-byte file it grows to 11 and the next read returns 0, so the
            // file is accepted; if an eleventh byte has arrived, used becomes 11 and the file is
            // refused.
            if (used == text.size()) text.resize(std::min(maxBytes + 1, text.size() + 4096));
            const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result.error = std::strerror(errno);
                failed = true;
                break;
            }
            if (got == 0) break;
            used += static_cast<size_t>(got);
            if (used > maxBytes) {
                result.error = Cat("larger than ", maxBytes, " bytes");
                failed = true;
                break;
            }
        }
        if (!failed) {
            text.resize(used);
            result.text = std::move(text);
            result.status = StoredRead::Status::READ;
        }
    }
    ::close(fd);
    return result;
}

fs::path WriteTarget(const fs::path& file) {
    fs::path target = file;
    // A bounded walk: a loop of links is written as the first link itself, which the rename
    // then replaces, rather than followed for ever.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        // A name that does not exist is no link either, so a new file, or the absent target of a
        // dangling link, is returned as the place to write.
        if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
        fs::path next = fs::read_symlink(target, error);
        if (error) return target;
        // A relative link counts from the folder holding it: "conf/a" pointing to "b" leads to
        // "conf/b".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return file;
}

bool WriteFileAtomically(const fs::path& file, std::string_view text, std::string& error,
                         const std::function<bool()>& beforeCommit) {
    const fs::path target = WriteTarget(file);
    // The temporary file sits beside the target because a rename cannot cross file systems. Its
    // name is fixed, so one left by a crash is truncated and reused.
    const fs::path temporary = fs::path(target).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = Cat(temporary.string(), ": ", std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, text);
    // fsync stands before the && so that it runs even after a failed write, and close below does
    // the same so the descriptor is released. The data must reach the disk before the rename makes
    // it visible.
    ok = ::fsync(fd) == 0 && ok;
    if (!ok) error = Cat(temporary.string(), ": ", std::strerror(errno));
    ok = ::close(fd) == 0 && ok;
    std::error_code ignored;
    if (!ok) {
        fs::remove(temporary, ignored);
        // Still empty only when close alone failed.
        if (error.empty()) error = Cat("cannot write ", temporary.string());
        return false;
    }
    if (beforeCommit && !beforeCommit()) {
        fs::remove(temporary, ignored);
        error = "abandoned before the rename";
        return false;
    }
    std::error_code renameError;
    fs::rename(temporary, target, renameError);
    if (renameError) {
        error = Cat("cannot replace ", target.string(), ": ", renameError.message());
        fs::remove(temporary, ignored);
        return false;
    }
    // The new name itself must survive a power cut.
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Failure here does not change the result, since the new file is already in place. The "."
    // above covers a bare file name, whose parent path is empty.
    const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AppendToStoredFile(const fs::path& file, std::string_view text, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // A FIFO nobody reads refuses a non-blocking writer with ENXIO.
        error = errno == ENXIO ? "not a regular file" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    // A FIFO that does have a reader opens without error, so the type is checked again here before
    // a byte is written.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) error = "not a regular file";
    // A failure midway can leave part of the text at the end of the file.
    if (ok && !WriteAll(fd, text)) {
        error = std::strerror(errno);
        ok = false;
    }
    ::close(fd);
    return ok;
}

std::optional<fs::path> MoveDamagedFileAside(const fs::path& file) {
    fs::path stem = file;
    stem += ".corrupt-" + UtcStamp();
    fs::path aside = stem;
    for (int n = 2; n < 1000; ++n) {
        std::error_code existsError;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        // The first try has no counter, the second ends in "-2"; a failed rename ends the search
        // at once.
        if (!fs::exists(fs::symlink_status(aside, existsError))) {
            std::error_code renameError;
            fs::rename(file, aside, renameError);
            if (renameError) return std::nullopt;
            return aside;
        }
        aside = stem;
        aside += "-" + std::to_string(n);
    }
    return std::nullopt;
}

} // namespace engine
