/*
 * Exercises engine::KeyValueStore at three levels: its text format through parse and serialise,
 * its behaviour in memory, and its saving to a real file in a throwaway folder. The save tests put
 * a FileOps subclass between the store and the system, so they can read the exact order of calls
 * and make a chosen one fail while the others still reach the disk. Problems the store meets are
 * observed as lines on the engine's trace channels. Tests that use such a subclass install it
 * before opening the store, so that it is in place for whatever the store does next.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

// Texts of the trace lines on one channel.
std::vector<std::string> linesOn(engine::Engine& engine, const std::string& channel) {
    return engine.trace().textsOn(channel);
}

// A path that cannot be opened gives an empty string, the same as an empty file, so tests that
// care whether a file exists ask fs::exists or namesIn as well. Binary mode keeps line ends and
// NUL bytes as they are stored.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that is closed at the end of the statement, so the bytes are in the
// file before the store under test looks at it. Earlier contents are truncated, and NUL bytes are
// written too because the string's length decides how much goes out.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting lets a test compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh engine and an empty folder that holds the store's file.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, and only afterwards does pattern hold the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "save.txt";
    }
    // Takes along whatever a test left behind, such as .corrupt copies, temporaries, or a folder
    // standing where the file should be.
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> errors() { return linesOn(engine, "error"); }

    // The stores that tests declare as locals are never handed this engine, yet their messages
    // arrive in its trace, so it has to live as long as the test does.
    engine::Engine engine;
    fs::path folder;
    fs::path file;
};

// Records every call of a save, naming descriptors by the path they were
// opened with, and can make one call fail.
class RecordingOps : public KeyValueStore::FileOps {
public:
    // Calls are recorded before it is decided whether they fail, so a refused call is in the list
    // too.
    std::vector<std::string> calls;
    std::string failing;  // "open", "write", "fsync", "close" or "rename"
    int failingErrno = EIO;
    // Counts down and strikes once. With 2, the first matching call leaves 1 and passes, the
    // second reaches 0 and fails, and a third goes to -1 and passes again. To provoke another
    // failure a test has to set it anew.
    int failOnNth = 1;  // the n-th call of that name fails

    int open(const char* path, int flags, int mode) override {
        calls.push_back(std::string("open ") + path);
        if (shouldFail("open")) return -1;
        const int fd = FileOps::open(path, flags, mode);
        // The system reuses descriptor numbers, so a later open overwrites the name of an earlier
        // file. A failed open has no descriptor to name.
        if (fd >= 0) names[fd] = path;
        return fd;
    }
    long write(int fd, const void* data, unsigned long size) override {
        calls.push_back("write " + names[fd]);
        // Returning before the base call means that none of the data reaches the file.
        if (shouldFail("write")) return -1;
        return FileOps::write(fd, data, size);
    }
    int fsync(int fd) override {
        calls.push_back("fsync " + names[fd]);
        if (shouldFail("fsync")) return -1;
        return FileOps::fsync(fd);
    }
    int close(int fd) override {
        calls.push_back("close " + names[fd]);
        // The descriptor is released either way, as the system does.
        const int result = FileOps::close(fd);
        // Asked after the real close, so the injected errno is the last one set and is what the
        // store sees.
        if (shouldFail("close")) return -1;
        return result;
    }
    int rename(const char* from, const char* to) override {
        calls.push_back(std::string("rename ") + from + " " + to);
        if (shouldFail("rename")) return -1;
        return FileOps::rename(from, to);
    }
    // Never made to fail: shouldFail is not consulted here, so cleaning up after another failed
    // call really happens.
    int unlink(const char* path) override {
        calls.push_back(std::string("unlink ") + path);
        return FileOps::unlink(path);
    }

private:
    bool shouldFail(const std::string& call) {
        // The order of the two tests matters: the countdown moves only for calls of the chosen
        // name. An empty failing string matches none of the names, which switches failures off.
        if (call != failing || --failOnNth != 0) return false;
        errno = failingErrno;
        return true;
    }
    std::map<int, std::string> names;
};

// One bad line makes parse refuse the whole text, while an empty text is a valid store without
// values. The two cases with a NUL byte pass an explicit length of 9, since a plain literal would
// end the string at that byte and test something else.
TEST(KeyValueStoreFormat, ParsesOnlyWholeKeyIntegerLines) {
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"coins=0\n", true},
        {"min=-2147483648\nmax=2147483647\n", true},
        {"level 3 stars=2\n", true},
        {"\xc3\xa9tage=3\n", true},  // UTF-8 key
        {"coins=007\n", true},
        {"coins=12", false},            // cut short: no line end
        {"a=1\nb=2", false},            // last line cut short
        {"a=1\nlev", false},
        {"coins=\n", false},
        {"=5\n", false},
        {"coins\n", false},
        {"\n", false},
        {"coins=12x\n", false},
        {"coins=+12\n", false},
        {"coins= 12\n", false},
        {"coins=1=2\n", false},
        {"coins=-\n", false},
        {"coins=1\r\n", false},
        {"coins=2147483648\n", false},
        {"coins=-2147483649\n", false},
        {"coins=99999999999999999999\n", false},
        {std::string("co\0ins=1\n", 9), false},
        {std::string("coins=1\n\0", 9), false},
        {"\xff\xfe=1\n", false},        // not UTF-8
        {"\xc0\xaf=1\n", false},        // overlong encoding
        {"coins=1\ncoins=2\n", false},  // which one holds?
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyValueStore::parse(c.text).has_value(), c.valid) << '"' << c.text << '"';
    }
}

// INT_MIN is the value to watch: its magnitude does not fit an int, so code that parses the digits
// first and negates afterwards would overflow.
TEST(KeyValueStoreFormat, SerialisedValuesParseBackUnchanged) {
    const std::map<std::string, int> values = {
        {"coins", 12}, {"debt", -7}, {"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0},
        {"level 3 stars", 2}, {"\xc3\xa9tage", 4}};
    const auto parsed = KeyValueStore::parse(KeyValueStore::serialise(values));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, values);
}

TEST(KeyValueStoreMemory, AbsentKeyReadsAsZeroOrTheGivenDefault) {
    engine::Engine engine;
    KeyValueStore& store = engine.store();
    EXPECT_EQ(store.getIntegerForKey("never-set"), 0);
    EXPECT_EQ(store.getIntegerForKey("never-set", 42), 42);
    store.setIntegerForKey("coins", 0);
    // A stored 0 must not be mistaken for an absent key, so the default of 42 is not used.
    EXPECT_EQ(store.getIntegerForKey("coins", 42), 0);
}

// This store was never given a path. A flush then counts as a success and is traced, but makes no
// file call at all.
TEST(KeyValueStoreMemory, TracesEveryWriteAndFlushAndSavesNothing) {
    engine::Engine engine;
    RecordingOps ops;
    KeyValueStore& store = engine.store();
    store.setFileOps(&ops);
    store.setIntegerForKey("coins", 5);
    store.setIntegerForKey("debt", -3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(linesOn(engine, "store"),
              (std::vector<std::string>{"set coins 5", "set debt -3", "flush"}));
    EXPECT_TRUE(ops.calls.empty());
    EXPECT_EQ(store.getIntegerForKey("debt"), -3);
}

// Each key would produce a line that parse rejects: the empty one gives "=1", "a=b" gives a second
// equals sign, and a line break splits the entry in two. Refusing them on entry keeps one bad key
// from making the whole saved file unreadable.
TEST(KeyValueStoreMemory, RefusesKeysTheFileCannotHold) {
    engine::Engine engine;
    KeyValueStore& store = engine.store();
    const std::string keys[] = {"", "a=b", "two\nlines", std::string("nul\0", 4),
                                std::string("\xff\xfe")};
    for (const std::string& key : keys) {
        // Cleared for each key, so the count of one error belongs to this key alone.
        engine.trace().clear();
        store.setIntegerForKey(key, 1);
        EXPECT_EQ(linesOn(engine, "error").size(), 1u) << key;
    }
    EXPECT_TRUE(store.values().empty());
}

TEST_F(StoreFileTest, ValuesSurviveAFlushAndAReopen) {
    KeyValueStore store;
    store.open(file.string());
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(fs::exists(file));  // a missing file is no error and is not created by reading
    store.setIntegerForKey("coins", 12);
    store.setIntegerForKey("debt", -7);
    store.setIntegerForKey("max", INT_MAX);
    // The second write replaces the first, leaving one line for the key. Two lines with the same
    // key would make the file invalid on the next open.
    store.setIntegerForKey("coins", 13);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readBytes(file), "coins=13\ndebt=-7\nmax=2147483647\n");

    // A second store shares no memory with the first, so what it holds must have come from the
    // file.
    KeyValueStore again;
    again.open(file.string());
    EXPECT_EQ(again.values(), store.values());
    EXPECT_EQ(again.getIntegerForKey("coins"), 13);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"save.txt"});
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(linesOn(engine, "store").back(), "flush");
}

TEST_F(StoreFileTest, AFlushReplacesTheFileThroughATemporaryInTheSameFolder) {
    writeBytes(file, "coins=1\n");
    KeyValueStore store;
    RecordingOps ops;
    store.setFileOps(&ops);
    store.open(file.string());
    store.setIntegerForKey("coins", 2);
    ASSERT_TRUE(store.flush());

    const std::string temp = file.string() + ".tmp." + std::to_string(::getpid());
    const std::string dir = folder.string();
    // The order carries the guarantee. The data is synced before the rename, so the real name
    // never points at contents that may still be lost; the rename swaps the files in one step;
    // syncing the folder then makes the rename itself lasting. The list also shows that loading
    // the old file makes no call through these hooks.
    EXPECT_EQ(ops.calls, (std::vector<std::string>{
                             "open " + temp, "write " + temp, "fsync " + temp, "close " + temp,
                             "rename " + temp + " " + file.string(), "open " + dir, "fsync " + dir,
                             "close " + dir}));
    EXPECT_EQ(readBytes(file), "coins=2\n");
}

// The five cases stop the save at successive stages. After a failed open there is no temporary to
// remove; after the other four there is one, and the store has to unlink it.
TEST_F(StoreFileTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    const struct Case {
        const char* failing;
        int failingErrno;
    } cases[] = {{"open", EACCES}, {"write", ENOSPC}, {"fsync", EIO}, {"close", EIO},
                 {"rename", EXDEV}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        writeBytes(file, "coins=1\n");
        KeyValueStore store;
        RecordingOps ops;
        ops.failing = c.failing;
        ops.failingErrno = c.failingErrno;
        store.setFileOps(&ops);
        store.open(file.string());
        store.setIntegerForKey("coins", 2);
        // Drops earlier lines, so the one error counted below comes from the flush.
        engine.trace().clear();

        EXPECT_FALSE(store.flush());
        const auto lines = errors();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_EQ(readBytes(file), "coins=1\n");
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"save.txt"});
        EXPECT_EQ(store.getIntegerForKey("coins"), 2);

        // Once the trouble is gone the same values save.
        ops.failing.clear();
        // No value is set between the two flushes, so a failed save must not mark the store as
        // saved.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readBytes(file), "coins=2\n");
    }
}

// By the time the folder is synced the rename has already happened and is not undone. The flush
// therefore reports failure although the file holds the new value: what is uncertain is whether
// the rename would survive a crash.
TEST_F(StoreFileTest, AFailedFolderSyncIsReportedAfterTheRename) {
    writeBytes(file, "coins=1\n");
    KeyValueStore store;
    RecordingOps ops;
    ops.failing = "fsync";
    ops.failOnNth = 2;  // the first is the temporary's, the second the folder's
    store.setFileOps(&ops);
    store.open(file.string());
    store.setIntegerForKey("coins", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(ops.calls.back(), "close " + folder.string());  // the folder is not left open
    EXPECT_EQ(readBytes(file), "coins=2\n");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"save.txt"});
}

// Writes that take a few bytes at a time, or are interrupted, still save it all.
class TrickleOps : public RecordingOps {
public:
    long write(int fd, const void* data, unsigned long size) override {
        if (interruptNext) {
            interruptNext = false;
            errno = EINTR;
            return -1;
        }
        // Set before forwarding, so interruptions and short writes alternate. The 22 bytes of the
        // test below, offered in one go, need eight writes of at most 3 bytes and meet eight
        // interruptions. A writer that started over instead of advancing would repeat bytes.
        interruptNext = true;
        return RecordingOps::write(fd, data, std::min(size, 3ul));
    }
    bool interruptNext = true;
};

TEST_F(StoreFileTest, ShortAndInterruptedWritesStillSaveEverything) {
    KeyValueStore store;
    TrickleOps ops;
    store.setFileOps(&ops);
    store.open(file.string());
    store.setIntegerForKey("coins", 123456);
    store.setIntegerForKey("level", -9);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readBytes(file), "coins=123456\nlevel=-9\n");
}

TEST_F(StoreFileTest, ACorruptFileIsReportedAndMovedAsideAtTheFirstWrite) {
    const std::string cases[] = {
        "coins=12\nlev",                                // torn by a crash mid-write
        std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),     // some other file
        "coins=12\nlevel=4294967296\n",                 // out of range
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        // A copy left from the previous round would defeat the check that reading moves nothing.
        fs::remove(fs::path(file.string() + ".corrupt"));
        writeBytes(file, bytes);
        engine.trace().clear();
        KeyValueStore store;
        store.open(file.string());

        const auto lines = errors();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_TRUE(store.values().empty());
        EXPECT_EQ(store.getIntegerForKey("coins"), 0);
        // Reading moves nothing.
        EXPECT_EQ(readBytes(file), bytes);
        EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));

        // The move happens in this call and not in the flush. Until the flush there is no file
        // under the real name, and the old bytes exist only in the .corrupt copy.
        store.setIntegerForKey("coins", 3);
        EXPECT_EQ(readBytes(file.string() + ".corrupt"), bytes);
        EXPECT_FALSE(fs::exists(file));
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readBytes(file), "coins=3\n");
        EXPECT_EQ(readBytes(file.string() + ".corrupt"), bytes);
        // Still the one error from opening: a successful move adds no second one.
        EXPECT_EQ(errors().size(), 1u);
    }
}

TEST_F(StoreFileTest, AFlushOfACorruptStoreMovesTheFileAsideFirst) {
    writeBytes(file, "garbage");
    KeyValueStore store;
    store.open(file.string());
    // No value was set, so the flush itself has to move the file away before it writes the empty
    // store.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readBytes(file.string() + ".corrupt"), "garbage");
    EXPECT_EQ(readBytes(file), "");
}

TEST_F(StoreFileTest, ACorruptFileThatCannotBeMovedAsideIsNeverOverwritten) {
    writeBytes(file, "garbage");
    KeyValueStore store;
    RecordingOps ops;
    ops.failing = "rename";
    store.setFileOps(&ops);
    store.open(file.string());
    // Removes the error reported by open, so that the next count sees just the failed move.
    engine.trace().clear();
    store.setIntegerForKey("coins", 3);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(store.getIntegerForKey("coins"), 3);

    // The failure was used up by the write above. Arming it again makes the flush's own attempt to
    // move the file fail too; the flush must then give up, because replacing the file would
    // destroy the one copy of its bytes.
    ops.failing = "rename";
    ops.failOnNth = 1;
    engine.trace().clear();
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(readBytes(file), "garbage");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"save.txt"});
}

TEST_F(StoreFileTest, AnUnreadableFileIsReportedAndStartsEmpty) {
    fs::create_directory(file);  // reading a folder fails whoever runs the test
    KeyValueStore store;
    store.open(file.string());
    const auto lines = errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    EXPECT_TRUE(store.values().empty());
}

}  // namespace

namespace {

// A killed save leaves FILE.tmp.PID; the next open clears those of processes
// that are gone, and leaves a running process's save and other files alone.
TEST_F(StoreFileTest, OpeningRemovesTemporariesOfProcessesThatAreGone) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // _exit skips exit handlers and the flushing of inherited buffers, so the child cannot repeat
    // the parent's output or run its cleanup.
    if (gone == 0) ::_exit(0);
    // Until it is waited for, an ended child remains as a zombie whose pid still counts as
    // existing.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);  // reaped: that pid no longer runs

    const std::string stale = file.string() + ".tmp." + std::to_string(gone);
    const std::string running = file.string() + ".tmp." + std::to_string(::getpid());
    // The suffix is not a number, so no process can be matched to it and the file has to stay.
    const std::string other = file.string() + ".tmp.notapid";
    for (const std::string& path : {stale, running, other}) std::ofstream(path) << "get_Hin";

    engine.store().open(file.string());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(errors().empty());
}

}  // namespace
