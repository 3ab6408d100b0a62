/*
 * Replaces a file so that readers see either the old or the new content: the text goes to a
 * temporary file, is flushed to disk and is then renamed over the target.
 */
#include "bridge/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace bridge {

namespace fs = std::filesystem;

namespace {

// One write may take only part of the text: if 4 of 10 bytes go out, the loop continues with the
// other 6. An interrupted call is simply repeated.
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

bool WriteFileAtomically(const fs::path& file, std::string_view text, std::string& error) {
    // Placed beside the target, because a rename cannot cross file systems.
    const fs::path temporary = fs::path(file).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text);
    // fsync comes first in the expression so that it runs even after a failed write; close below
    // follows the same pattern, so the descriptor is released either way.
    ok = ::fsync(fd) == 0 && ok;
    if (!ok) error = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (error.empty()) error = "cannot write the temporary file";
        return false;
    }
    std::error_code renameError;
    fs::rename(temporary, file, renameError);
    if (renameError) {
        error = renameError.message();
        fs::remove(temporary, renameError);
        return false;
    }
    // The new name itself must survive a power cut.
    const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace bridge
