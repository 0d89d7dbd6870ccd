/*
 * Holds integers in a map and saves them as checked text. Opening reads the whole file and either
 * accepts all of it or sets corrupt_ and starts empty; while that flag is set, the file must be
 * moved aside before a save may replace it. A flush writes a temporary file, syncs and closes it,
 * renames it over the real one and then syncs the folder, and this order is what makes the save
 * survive a crash. Save steps go through ops_, and failures are reported from errno, so errno has
 * to be kept intact until the message is built.
 */
#include "engine/core/KeyValueStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Without a running engine there is nowhere to report to, so the store works silently.
void trace(std::string_view text) {
    if (Engine::hasCurrent()) Engine::current().trace().emit("store", text);
}

void error(const std::string& text) {
    if (Engine::hasCurrent()) reportError(text);
}

std::string lastError() { return std::strerror(errno); }

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed
// (truncated, overlong, a surrogate or beyond U+10FFFF).
size_t utf8SequenceLength(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length;
    // The smallest code point that needs this length; a lower result is an overlong form. The
    // bytes C0 80 decode to 0, below 0x80, and are refused.
    unsigned min;
    unsigned code;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts at 3 and gives 3 * 64 + 41 = 233, or
        // U+00E9.
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Byte offset of the first byte that is not valid UTF-8 text (a NUL counts as
// invalid: no key holds one), or npos.
size_t firstInvalidByte(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t length = s[i] == '\0' ? 0 : utf8SequenceLength(s, i);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::optional<int> parseInteger(std::string_view digits) {
    // from_chars takes a leading '-' and nothing else before the digits.
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up and fit an int: "007" gives 7, while "12x" stops early and
    // "2147483648" is out of range.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The folder to sync after a rename: "save/a.txt" gives "save", "a.txt" gives "." and "/a.txt"
// gives "/".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A save writes FILE.tmp.PID; a process killed in the middle of one leaves
// its temporary behind. Those of processes no longer running are removed, so
// crashes do not pile files up; a live process's save is left alone.
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp.";
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Cleaning up is best effort: an error while listing the folder ends the loop and is not
    // reported.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        const auto [end_, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The suffix must be a plain positive number, since kill treats zero and negative ids as
        // process groups.
        if (failed != std::errc() || end_ != digits.data() + digits.size() || pid <= 0) continue;
        // Signal 0 only tests whether the process exists. Just ESRCH proves it gone; a refusal
        // such as EPERM means it is running under another user.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to judge
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace

// The leading :: in these forwarders picks the system call; without it the name would find the
// member itself.
int KeyValueStore::FileOps::open(const char* path, int flags, int mode) {
    return ::open(path, flags, mode);
}
long KeyValueStore::FileOps::write(int fd, const void* data, unsigned long size) {
    return ::write(fd, data, size);
}
int KeyValueStore::FileOps::fsync(int fd) { return ::fsync(fd); }
int KeyValueStore::FileOps::close(int fd) { return ::close(fd); }
int KeyValueStore::FileOps::rename(const char* from, const char* to) { return ::rename(from, to); }
int KeyValueStore::FileOps::unlink(const char* path) { return ::unlink(path); }

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

std::optional<std::map<std::string, int>> KeyValueStore::parse(const std::string& text) {
    return parseWithReason(text, nullptr);
}

// Walks the text line by line and gives up at the first fault, so a damaged file never yields part
// of its values. Empty text gives an empty map. The reason is written only if the caller passed a
// place for it.
std::optional<std::map<std::string, int>> KeyValueStore::parseWithReason(const std::string& text,
                                                                         std::string* why) {
    const auto reject = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (const size_t bad = firstInvalidByte(text); bad != std::string_view::npos) {
        return reject("byte " + std::to_string(bad) + " is not UTF-8 text");
    }
    std::map<std::string, int> values;
    const std::string_view all(text);
    size_t lineNumber = 0;
    for (size_t start = 0; start < all.size();) {
        ++lineNumber;
        const std::string line = "line " + std::to_string(lineNumber);
        const size_t newline = all.find('\n', start);
        if (newline == std::string_view::npos) return reject(line + " is cut short (no line end)");
        const std::string_view entry = all.substr(start, newline - start);
        start = newline + 1;
        // The split is at the first '=', so "a=b=3" has the key "a" and fails on the value "b=3".
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos) return reject(line + " has no '='");
        if (equals == 0) return reject(line + " has an empty key");
        const std::optional<int> value = parseInteger(entry.substr(equals + 1));
        if (!value) return reject(line + " has no integer within 32 bits after '='");
        // emplace leaves an existing key untouched and reports false, which is how a repeat is
        // noticed.
        if (!values.emplace(std::string(entry.substr(0, equals)), *value).second) {
            return reject(line + " repeats the key " + std::string(entry.substr(0, equals)));
        }
    }
    return values;
}

std::string KeyValueStore::serialise(const std::map<std::string, int>& values) {
    std::string text;
    // The map is sorted by key, so equal contents give equal bytes: b=2 and a=-1 are written as
    // "a=-1", then "b=2".
    for (const auto& [key, value] : values) {
        text += key;
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

bool KeyValueStore::isStorableKey(const std::string& key) {
    // The length 3 is given because the literal contains a NUL, where a length taken from the C
    // string would stop. Refusing these characters keeps everything serialise writes readable by
    // parse.
    return !key.empty() && key.find_first_of(std::string_view("=\n\0", 3)) == std::string::npos &&
           firstInvalidByte(key) == std::string_view::npos;
}

void KeyValueStore::openInMemory() {
    // An empty path is what marks the store as memory only; flush then succeeds without touching
    // the disk.
    path_.clear();
    values_.clear();
    corrupt_ = false;
}

void KeyValueStore::open(const std::string& path) {
    // Resetting first means every early return below leaves an empty store, not the values of the
    // file opened before.
    openInMemory();
    if (path.empty()) return;
    path_ = path;
    removeStaleTemporaries(path);

    // Loading reads directly: FileOps stands for the calls a save makes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;  // first run: nothing saved yet
        // A file that exists but cannot be opened is treated like a damaged one, so a later save
        // does not overwrite it unseen.
        corrupt_ = true;
        error("store " + path + ": cannot be read (" + lastError() + "), starting empty");
        return;
    }
    std::string text;
    char buffer[4096];
    long got;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    // The text is taken before close, which may change errno; if it is not empty, the read failed.
    const std::string readError = got < 0 ? lastError() : std::string();
    ::close(fd);
    if (!readError.empty()) {
        corrupt_ = true;
        error("store " + path + ": cannot be read (" + readError + "), starting empty");
        return;
    }
    std::string why;
    if (auto values = parseWithReason(text, &why)) {
        values_ = std::move(*values);
        return;
    }
    corrupt_ = true;
    error("store " + path + ": corrupt, " + why + "; starting empty, the file will be kept as " +
          path + ".corrupt");
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    trace("set " + key + " " + std::to_string(value));
    if (!isStorableKey(key)) {
        error("store: the key \"" + key + "\" cannot be saved (empty, or holds '=', a line end or "
              "a byte that is not UTF-8)");
        return;
    }
    // The result is not needed here: memory changes even if the move fails, and flush tries the
    // move again and refuses to save until it works.
    moveCorruptAside();
    values_[key] = value;
}

bool KeyValueStore::moveCorruptAside() {
    if (!corrupt_) return true;
    const std::string aside = path_ + ".corrupt";
    // A file that has gone meanwhile has nothing left to keep.
    if (ops_->rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
        error("store " + path_ + ": cannot move the corrupt file to " + aside + " (" + lastError() +
              "), it is left in place and not overwritten");
        return false;
    }
    corrupt_ = false;
    return true;
}

void KeyValueStore::fail(const std::string& what) {
    error("store " + path_ + ": not saved, " + what + " (" + lastError() + ")");
}

bool KeyValueStore::writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
        // offset 4 with 6 left.
        const long wrote = ops_->write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;  // no progress: give up rather than spin
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

bool KeyValueStore::syncFolder() {
    const std::string folder = folderOf(path_);
    const int fd = ops_->open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        fail("cannot open the folder " + folder + " to sync the rename");
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL): the rename is then as
    // durable as they make it.
    const bool synced = ops_->fsync(fd) == 0 || errno == EINVAL;
    // Closing the folder may change errno, so the cause of a failed sync is kept for the message.
    const int syncErrno = errno;
    ops_->close(fd);
    if (!synced) {
        errno = syncErrno;
        fail("cannot sync the folder " + folder);
    }
    return synced;
}

bool KeyValueStore::flush() {
    trace("flush");
    if (path_.empty()) return true;
    if (!moveCorruptAside()) return false;

    // The process id keeps two processes from writing the same temporary, and lets
    // removeStaleTemporaries tell whose it was.
    const std::string temp = path_ + ".tmp." + std::to_string(::getpid());
    const int fd = ops_->open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("cannot create " + temp);
        return false;
    }
    // Cleans up after a failed step and keeps the errno of that step, which close and unlink could
    // overwrite. Pass open as false once close has been called, so the descriptor is not closed
    // twice.
    const auto abandon = [&](const std::string& what, bool open) {
        const int cause = errno;
        if (open) ops_->close(fd);
        ops_->unlink(temp.c_str());
        errno = cause;
        fail(what);
        return false;
    };
    if (!writeAll(fd, serialise(values_))) return abandon("cannot write " + temp, true);
    if (ops_->fsync(fd) != 0) return abandon("cannot sync " + temp, true);
    if (ops_->close(fd) != 0) return abandon("cannot close " + temp, false);
    // Until this point the old file is untouched, so each failure above leaves the last save in
    // place.
    if (ops_->rename(temp.c_str(), path_.c_str()) != 0) {
        return abandon("cannot rename " + temp + " over it", false);
    }
    // The new content is already under the real name here; false means only that the rename may
    // not outlast a crash.
    return syncFolder();
}

}  // namespace engine
