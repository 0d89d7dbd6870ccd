#pragma once
// The persistent key-value store of integers. Read gives 0 for an absent key;
// write changes memory; flush saves. Each write and flush is reported to the
// trace channel "store" ("set KEY VALUE", "flush").
//
// Without a file the store lives in memory. With a file: UTF-8 text, one
// "key=integer" a line. A flush replaces the file atomically (temporary file
// in the same folder, fsync, rename over the old, fsync the folder), so after a
// crash it holds the old or the new content, never a mix. A file that cannot be
// read in that format gives one error line and an empty store, and is moved
// aside to FILE.corrupt before the first write, so nothing is lost silently.
// A failed save reports an error line; memory keeps the values.

#include <map>
#include <optional>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // The file-system calls a save makes, in order; tests replace them to
    // check the order and to inject failures.
    struct FileOps {
        virtual ~FileOps() = default;
        virtual int open(const char* path, int flags, int mode);
        virtual long write(int fd, const void* data, unsigned long size);
        virtual int fsync(int fd);
        virtual int close(int fd);
        virtual int rename(const char* from, const char* to);
        // Removes the temporary file a failed save leaves behind.
        virtual int unlink(const char* path);
    };

    KeyValueStore();
    ~KeyValueStore();

    // Binds the store to a file and loads it (a missing file is an empty
    // store). Temporaries left by killed saves of processes no longer running
    // are removed.
    void open(const std::string& path);
    void openInMemory();
    const std::string& path() const { return path_; }

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    // A key the file cannot hold (empty, or with '=', a line break or a NUL)
    // is refused with an error line.
    void setIntegerForKey(const std::string& key, int value);
    // Returns false when the file could not be saved (memory keeps the values).
    bool flush();

    void setFileOps(FileOps* ops) { ops_ = ops ? ops : &defaultOps_; }
    const std::map<std::string, int>& values() const { return values_; }

    // Parses the file format; nullopt when any line is not "key=integer".
    // Every line ends in a newline (a last line without one was cut short),
    // the text is valid UTF-8 with no NUL, and no key appears twice.
    static std::optional<std::map<std::string, int>> parse(const std::string& text);
    static std::string serialise(const std::map<std::string, int>& values);

private:
    static std::optional<std::map<std::string, int>> parseWithReason(const std::string& text,
                                                                     std::string* why);
    static bool isStorableKey(const std::string& key);
    bool moveCorruptAside();
    bool writeAll(int fd, const std::string& bytes);
    bool syncFolder();
    void fail(const std::string& what);

    std::string path_;
    std::map<std::string, int> values_;
    bool corrupt_ = false;  // the file on disk is unreadable and not yet moved aside
    FileOps defaultOps_;
    FileOps* ops_ = &defaultOps_;
};

}  // namespace engine
