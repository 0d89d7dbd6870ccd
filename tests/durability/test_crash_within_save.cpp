// One save is a handful of file-system calls. A process killed between any two
// of them must leave a file that holds the old save or the new one, never
// less, and the rename over the file is the one moment the new save becomes
// the file. Each point (just before and just after every call) is tried in a
// child killed with SIGKILL exactly there.

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "tests/durability/ChildProcess.h"
#include "tests/durability/SaveFolder.h"

namespace {

using namespace durability;
using engine::KeyValueStore;

// Kills its own process at crash point `killAt` (2i: before call i, 2i + 1:
// after it), and notes each call's name, so that a save that runs to its end
// can tell which call each point stood at.
class KillingOps : public KeyValueStore::FileOps {
public:
    explicit KillingOps(int killAt) : killAt_(killAt) {}
    std::vector<std::string> calls;

    int open(const char* path, int flags, int mode) override {
        enter(std::string("open ") + path);
        const int fd = FileOps::open(path, flags, mode);
        if (fd >= 0) names_[fd] = path;
        leave();
        return fd;
    }
    long write(int fd, const void* data, unsigned long size) override {
        enter("write " + names_[fd]);
        const long wrote = FileOps::write(fd, data, size);
        leave();
        return wrote;
    }
    int fsync(int fd) override {
        enter("fsync " + names_[fd]);
        const int result = FileOps::fsync(fd);
        leave();
        return result;
    }
    int close(int fd) override {
        enter("close " + names_[fd]);
        const int result = FileOps::close(fd);
        leave();
        return result;
    }
    int rename(const char* from, const char* to) override {
        enter(std::string("rename ") + from + " " + to);
        const int result = FileOps::rename(from, to);
        leave();
        return result;
    }
    int unlink(const char* path) override {
        enter(std::string("unlink ") + path);
        const int result = FileOps::unlink(path);
        leave();
        return result;
    }

private:
    void enter(std::string call) {
        calls.push_back(std::move(call));
        point();
    }
    void leave() { point(); }
    void point() {
        if (reached_++ == killAt_) ::raise(SIGKILL);
    }

    int killAt_;
    int reached_ = 0;
    std::map<int, std::string> names_;
};

struct SaveCase {
    const char* name;
    std::optional<std::string> before;  // the file's bytes before the save; nullopt: no file yet
    bool corrupt;                       // `before` is a file the store cannot read
    bool bareFileName;                  // the store is opened as "save.txt" inside its folder
};

// Names the case in a failure message (instead of its bytes).
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const SaveCase saveCases[] = {
    {"over an earlier save", "MUSIC=1\nget_Hints=4\n", false, false},
    {"the first save", std::nullopt, false, false},
    {"over a torn file", "MUSIC=1\nget_Hi", true, false},
    {"by a bare file name", "MUSIC=1\nget_Hints=4\n", false, true},
};

const std::map<std::string, int> newValues = savedValuesFor(5);

// The child: opens the store, sets the new values (which moves a corrupt file
// aside) and flushes, killed at point killAt; a save that gets through writes
// its calls, one a line, to callLog.
void saveOnce(const SaveCase& c, const fs::path& folder, int killAt, const fs::path& callLog) {
    engine::Engine engine;
    if (c.bareFileName && ::chdir(folder.c_str()) != 0) ::_exit(2);
    const std::string path = c.bareFileName ? "save.txt" : (folder / "save.txt").string();
    KillingOps ops(killAt);
    KeyValueStore& store = engine.store();
    store.setFileOps(&ops);
    store.open(path);
    for (const auto& [key, value] : newValues) store.setIntegerForKey(key, value);
    if (!store.flush()) ::_exit(3);
    std::string lines;
    for (const std::string& call : ops.calls) lines += call + "\n";
    writeBytes(callLog, lines);
}

// The calls one save makes, in order, for the child `pid`.
std::vector<std::string> callsOfOneSave(const SaveCase& c, const fs::path& folder, pid_t pid) {
    const std::string file = c.bareFileName ? "save.txt" : (folder / "save.txt").string();
    const std::string temp = file + ".tmp." + std::to_string(pid);
    const std::string dir = c.bareFileName ? "." : folder.string();
    std::vector<std::string> calls;
    if (c.corrupt) calls.push_back("rename " + file + " " + file + ".corrupt");
    for (const std::string& call : {"open " + temp, "write " + temp, "fsync " + temp, "close " + temp,
                                    "rename " + temp + " " + file, "open " + dir, "fsync " + dir, "close " + dir})
        calls.push_back(call);
    return calls;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

size_t indexOf(const std::vector<std::string>& calls, const std::string& call) {
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == call) return i;
    return calls.size();
}

std::vector<std::string> errorLines(engine::Engine& engine) {
    std::vector<std::string> errors;
    for (const std::string& line : engine.trace().lines())
        if (line.find(" error ") != std::string::npos) errors.push_back(line);
    return errors;
}

class CrashWithinSave : public ::testing::TestWithParam<SaveCase> {
protected:
    // Runs the save in a child in a fresh folder; the waitpid status.
    int runSave(int killAt, const SaveFolder& folder, pid_t& pid) {
        const SaveCase& c = GetParam();
        if (c.before) writeBytes(folder.file("save.txt"), *c.before);
        ChildProcess child([&](int) { saveOnce(c, folder.path(), killAt, callLog); });
        pid = child.pid();
        return child.wait();
    }

    // What a kill at `point` must leave, the calls before it having all been made.
    void expectStateAfterKillAt(int point, const SaveFolder& folder, pid_t pid) {
        const SaveCase& c = GetParam();
        const std::vector<std::string> calls = callsOfOneSave(c, folder.path(), pid);
        const auto done = [&](size_t call) { return call < calls.size() && static_cast<int>(call * 2 + 1) <= point; };
        const std::string file = c.bareFileName ? "save.txt" : folder.file("save.txt").string();
        const bool renamed = done(indexOf(calls, "rename " + file + ".tmp." + std::to_string(pid) + " " + file));
        const bool movedAside = c.corrupt && done(0);
        const bool tempLeft = done(indexOf(calls, "open " + file + ".tmp." + std::to_string(pid))) && !renamed;

        std::vector<std::string> names;
        if (renamed || (c.before && !movedAside)) names.push_back("save.txt");
        if (movedAside) names.push_back("save.txt.corrupt");
        if (tempLeft) names.push_back("save.txt.tmp." + std::to_string(pid));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folder.names(), names);
        if (renamed) {
            EXPECT_EQ(readBytes(folder.file("save.txt")), KeyValueStore::serialise(newValues));
        } else if (c.before && !movedAside) {
            EXPECT_EQ(readBytes(folder.file("save.txt")), *c.before);
        }
        if (movedAside) {
            EXPECT_EQ(readBytes(folder.file("save.txt.corrupt")), *c.before);
        }

        // The next start reads the old save or the new one, with the stray temporary still there.
        engine::Engine engine;
        KeyValueStore& store = engine.store();
        store.open(folder.file("save.txt").string());
        const bool oldIsReadable = c.before && !c.corrupt;
        const std::map<std::string, int> expected =
            renamed ? newValues : oldIsReadable ? *KeyValueStore::parse(*c.before) : std::map<std::string, int>{};
        EXPECT_EQ(store.values(), expected);
        EXPECT_EQ(errorLines(engine).size(), c.corrupt && !movedAside && !renamed ? 1u : 0u);
    }

    SaveFolder logs;
    fs::path callLog = logs.file("calls");
};

TEST_P(CrashWithinSave, AKillAtAnyCallLeavesTheOldSaveOrTheNew) {
    const SaveCase& c = GetParam();
    size_t points = 0;
    {
        SCOPED_TRACE("a save that is not killed");
        SaveFolder folder;
        pid_t pid = 0;
        const int status = runSave(-1, folder, pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        const std::vector<std::string> calls = callsOfOneSave(c, folder.path(), pid);
        ASSERT_EQ(linesOf(readBytes(callLog)), calls);
        points = calls.size() * 2;
        expectStateAfterKillAt(static_cast<int>(points), folder, pid);
    }
    for (size_t point = 0; point < points; ++point) {
        SCOPED_TRACE("killed " + std::string(point % 2 ? "after" : "before") + " call " + std::to_string(point / 2));
        SaveFolder folder;
        pid_t pid = 0;
        const int status = runSave(static_cast<int>(point), folder, pid);
        ASSERT_TRUE(killedBySigkill(status)) << "status " << status;
        expectStateAfterKillAt(static_cast<int>(point), folder, pid);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, CrashWithinSave, ::testing::ValuesIn(saveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// A temporary left by a crashed process whose number this process now has
// (numbers come round again) is longer than the new save: the save must
// replace it whole, not write over its start.
TEST(StrayTemporary, OfThisProcessIsReplacedWholeBySave) {
    engine::Engine engine;
    SaveFolder folder;
    const fs::path file = folder.file("save.txt");
    std::string stray;
    for (int i = 0; i < 200; ++i) stray += "stale_key_" + std::to_string(i) + "=1\n";
    writeBytes(file.string() + ".tmp." + std::to_string(::getpid()), stray);
    writeBytes(folder.file("save.txt.tmp.1"), "get_Hin");  // another process's, torn

    KeyValueStore& store = engine.store();
    store.open(file.string());
    for (const auto& [key, value] : newValues) store.setIntegerForKey(key, value);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readBytes(file), KeyValueStore::serialise(newValues));
    EXPECT_TRUE(errorLines(engine).empty());
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"save.txt", "save.txt.tmp.1"}));
}

}  // namespace
