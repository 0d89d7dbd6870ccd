// A player's phone can kill the game in the middle of a save at any moment.
// Here a child process saves in a loop and is killed with SIGKILL again and
// again, each time after a random delay; the save file must come through
// every kill whole: it parses, it holds one save (never a mix of two), and
// that save is the last one the child finished or the one it was making.
//
// DETECTIVE_STORE_KILLS sets the number of kills (1000 by default) and
// DETECTIVE_STORE_KILL_SEED the seed of the delays.

#include <dirent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "tests/durability/ChildProcess.h"
#include "tests/durability/SaveFolder.h"

namespace {

using namespace durability;
using engine::KeyValueStore;

constexpr int kLongestDelayMicros = 4000;
constexpr int kStartTimeoutMs = 10000;

enum ReportKind : std::int32_t { Opened = 1, OpenedWithError, Flushed, FlushFailed };

int settingOr(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::stoi(text);
}

bool isErrorLine(const std::string& line) {
    // "FRAME CHANNEL TEXT"
    const size_t first = line.find(' ');
    return first != std::string::npos && line.compare(first + 1, 6, "error ") == 0;
}

// The child: a fresh engine whose store opens the file, then saves round
// after round until it is killed. It reports what it found at open, and each
// save once flush() has returned.
[[noreturn]] void saveUntilKilled(const std::string& path, int reports) {
    engine::Engine engine;
    bool sawError = false;
    engine.trace().setRecording(false);  // the loop would fill memory with lines
    engine.trace().setWriter([&](const std::string& line) { sawError = sawError || isErrorLine(line); });
    KeyValueStore& store = engine.store();
    store.open(path);
    const int start = store.getIntegerForKey("get_Hints");
    sendReport(reports, {sawError ? OpenedWithError : Opened, start});
    for (int n = start + 1;; ++n) {
        for (const auto& [key, value] : savedValuesFor(n)) store.setIntegerForKey(key, value);
        if (!store.flush()) {
            sendReport(reports, {FlushFailed, n});
            ::_exit(1);
        }
        sendReport(reports, {Flushed, n});
    }
}

struct Round {
    int openedWith = 0;
    std::optional<int> lastFlushed;
    int flushes = 0;
};

class StoreKilledWhileSaving : public ::testing::Test {
protected:
    // One child, killed delayMicros after it has opened the store.
    ::testing::AssertionResult killOnce(int delayMicros, Round& round) {
        ChildProcess child([&](int reports) { saveUntilKilled(file.string(), reports); });
        const std::optional<Report> opened = child.nextReport(kStartTimeoutMs);
        if (!opened) return ::testing::AssertionFailure() << "the child never opened the store";
        if (opened->kind != Opened)
            return ::testing::AssertionFailure() << "opening the store after a kill reported an error";
        round.openedWith = opened->value;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        child.killNow();
        const int status = child.wait();
        for (const Report& report : child.remainingReports()) {
            if (report.kind == FlushFailed)
                return ::testing::AssertionFailure() << "save " << report.value << " failed";
            if (report.kind == Flushed) {
                round.lastFlushed = report.value;
                ++round.flushes;
            }
        }
        if (!killedBySigkill(status)) return ::testing::AssertionFailure() << "the child ended by itself, status " << status;
        return ::testing::AssertionSuccess();
    }

    // The file against what the child said; returns the hint count it holds.
    ::testing::AssertionResult checkFile(const Round& round, int& onDisk) {
        if (round.openedWith != onDisk)
            return ::testing::AssertionFailure() << "the child read " << round.openedWith << ", the file held " << onDisk;
        if (!fs::exists(file)) {
            if (everSaved || round.lastFlushed)
                return ::testing::AssertionFailure() << "the file is gone after a save had completed";
            return ::testing::AssertionSuccess();
        }
        const std::string text = readBytes(file);
        if (text.empty()) return ::testing::AssertionFailure() << "the file is empty after a kill";
        const auto values = KeyValueStore::parse(text);
        if (!values) return ::testing::AssertionFailure() << "the file does not parse: \"" << text << '"';
        const auto hints = values->find("get_Hints");
        if (hints == values->end() || *values != savedValuesFor(hints->second))
            return ::testing::AssertionFailure() << "the file is not one whole save: \"" << text << '"';
        const int finished = std::max(onDisk, round.lastFlushed.value_or(onDisk));
        if (hints->second != finished && hints->second != finished + 1)
            return ::testing::AssertionFailure() << "the file holds save " << hints->second << ", the last finished was "
                                                 << finished;
        onDisk = hints->second;
        everSaved = true;
        return ::testing::AssertionSuccess();
    }

    // The killed child's temporary may stay until the next open; nothing else
    // may appear. (Read
    // without allocating: under AddressSanitizer every freed block lingers in
    // quarantine, and a bigger parent makes every later fork slower.)
    ::testing::AssertionResult checkFolder(int& strays) {
        strays = 0;
        DIR* dir = ::opendir(folder.path().c_str());
        if (!dir) return ::testing::AssertionFailure() << "cannot list the folder";
        const char* unexpected = nullptr;
        for (const dirent* entry; !unexpected && (entry = ::readdir(dir));) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == ".." || name == "save.txt") continue;
            if (name.rfind("save.txt.tmp.", 0) == 0) {
                ++strays;
                continue;
            }
            unexpected = entry->d_name;
        }
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        if (unexpected) result = ::testing::AssertionFailure() << "unexpected file " << unexpected;
        ::closedir(dir);
        return result;
    }

    SaveFolder folder;
    fs::path file = folder.file("save.txt");
    bool everSaved = false;
};

TEST_F(StoreKilledWhileSaving, TheFileAlwaysHoldsTheLastFinishedSaveOrTheNext) {
    const int kills = settingOr("DETECTIVE_STORE_KILLS", 1000);
    const int seed = settingOr("DETECTIVE_STORE_KILL_SEED", 1);
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> delay(0, kLongestDelayMicros);
    const auto began = std::chrono::steady_clock::now();

    int onDisk = 0;
    int flushes = 0;
    int strays = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const int delayMicros = delay(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(seed) + ", " +
                     std::to_string(delayMicros) + " us after the open");
        Round round;
        ASSERT_TRUE(killOnce(delayMicros, round));
        ASSERT_TRUE(checkFile(round, onDisk));
        ASSERT_TRUE(checkFolder(strays));
        // Each child's open removes what the killed ones before it left.
        ASSERT_LE(strays, 2) << "temporaries of killed saves pile up";
        flushes += round.flushes;
    }

    // The game's own next start: a fresh engine opens what the kills left.
    engine::Engine engine;
    KeyValueStore& store = engine.store();
    store.open(file.string());
    for (const std::string& line : engine.trace().lines()) EXPECT_FALSE(isErrorLine(line)) << line;
    EXPECT_EQ(store.values(), savedValuesFor(onDisk));
    EXPECT_GT(flushes, 0) << "no child ever finished a save: the kills test nothing";

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "[ figures  ] " << kills << " kills survived in " << seconds << " s, " << flushes
              << " saves finished, last save " << onDisk << ", " << strays << " temporary files left behind\n";
    RecordProperty("kills", kills);
    RecordProperty("saves", flushes);
    RecordProperty("strays", strays);
}

}  // namespace
