// randomplay: the game under seeded random touches and application events,
// every rule checked after every frame. See README.md in this folder.
//
//   randomplay [--events N] [--seed N|today] [--part K] [--folder DIR]
//              [--require-all-scenes] [--no-screenshots] [--no-shrink]
//              [--write-scripts]
//
// Exit status: 0 all rules held (and, when asked, every scene class was
// reached), 1 a rule broke or a scene class was never reached, 2 bad options.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tests/randomplay/RandomPlay.h"

namespace {

// The values here are the defaults for options not given; kUsage repeats some of them in words and
// must be kept in step.
struct Arguments {
    long events = 25000;
    std::optional<std::uint64_t> seed;  // nothing: from the date
    std::uint64_t part = 0;
    std::filesystem::path folder = ".";
    bool requireAllScenes = false;
    bool screenshots = true;
    bool shrink = true;
    bool writeScripts = false;
};

const char* const kUsage =
    "usage: randomplay [--events N] [--seed N|today] [--part K] [--folder DIR]\n"
    "                  [--require-all-scenes] [--no-screenshots] [--no-shrink] [--write-scripts]\n"
    "  --events N            events to run (default 25000)\n"
    "  --seed N              the seed; 'today' (the default) takes the day's number, or\n"
    "                        RANDOMPLAY_SEED when set, times 100 plus the part\n"
    "  --part K              with --seed today: which of the day's runs this is (default 0)\n"
    "  --folder DIR          where store files, screenshots and failure scripts go (default .)\n"
    "  --require-all-scenes  fail unless every one of the 32 scene classes was reached\n"
    "  --no-screenshots      no screenshot events\n"
    "  --no-shrink           report a failing session's script as it ran, not cut down\n"
    "  --write-scripts       write every session's script to the folder, to replay or look at\n";

// Takes digits only, so signs, spaces and an empty text are refused. On a bad character the value
// is left half read: "12x" returns false with 12 in it, so callers must not use it after a false.
bool wholeNumber(std::string_view text, std::uint64_t& value) {
    // Nineteen digits reach at most 9999999999999999999, which still fits 64 bits unsigned, so the
    // sum below cannot overflow.
    if (text.empty() || text.size() > 19) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// Reads the options from left to right, a later one overriding an earlier one of the same name.
// Nothing is returned after an error, which has already been printed by then, and main turns that
// into exit status 2.
std::optional<Arguments> parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Steps i onto the value, so the loop does not take it for an option next. At the end of
        // the line i stays put and nothing is returned, which each caller reports as its own
        // error.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        std::uint64_t number = 0;
        if (option == "--events") {
            auto v = value();
            if (!v || !wholeNumber(*v, number) || number == 0) {
                std::cerr << "randomplay: --events needs a whole number above 0\n";
                return std::nullopt;
            }
            args.events = static_cast<long>(number);
        } else if (option == "--seed") {
            auto v = value();
            if (v && *v == "today") {
                // Clears a number set by an earlier --seed, so "--seed 5 --seed today" uses the
                // day's seed.
                args.seed.reset();
            } else if (v && wholeNumber(*v, number)) {
                args.seed = number;
            } else {
                std::cerr << "randomplay: --seed needs a whole number or 'today'\n";
                return std::nullopt;
            }
        } else if (option == "--part") {
            auto v = value();
            // Two digits at most, because seedOfTheDay leaves exactly that much room between one
            // day and the next.
            if (!v || !wholeNumber(*v, number) || number > 99) {
                std::cerr << "randomplay: --part needs a whole number 0..99\n";
                return std::nullopt;
            }
            args.part = number;
        } else if (option == "--folder") {
            auto v = value();
            // The folder must already exist; it is not created here.
            if (!v || !std::filesystem::is_directory(*v)) {
                std::cerr << "randomplay: --folder needs a folder that exists\n";
                return std::nullopt;
            }
            args.folder = *v;
        } else if (option == "--require-all-scenes") {
            args.requireAllScenes = true;
        } else if (option == "--no-screenshots") {
            args.screenshots = false;
        } else if (option == "--no-shrink") {
            args.shrink = false;
        } else if (option == "--write-scripts") {
            args.writeScripts = true;
        } else if (option == "--help") {
            std::cout << kUsage;
            // Leaves at once with success, so options after --help are not looked at. An error
            // before it has already ended the reading.
            std::exit(0);
        } else {
            std::cerr << "randomplay: unknown option '" << option << "'\n" << kUsage;
            return std::nullopt;
        }
    }
    return args;
}

// Multiplying by 100 gives each day a block of its own: day 20000 with part 3 makes 2000003, and
// day 20001 starts at 2000100.
std::uint64_t seedOfTheDay(std::uint64_t part) {
    std::uint64_t base = 0;
    const char* pinned = std::getenv("RANDOMPLAY_SEED");
    // An unset or malformed variable falls back to the day, counted in whole days of 86400
    // seconds. The assignment also overwrites whatever a failed reading left in base.
    if (!pinned || !wholeNumber(pinned, base)) base = static_cast<std::uint64_t>(std::time(nullptr) / 86400);
    return base * 100 + part;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> args = parse(argc, argv);
    if (!args) return 2;
    randomplay::PlayOptions options;
    // An explicit seed is used as it is, so --part has no effect beside it.
    options.seed = args->seed ? *args->seed : seedOfTheDay(args->part);
    options.events = args->events;
    options.folder = args->folder;
    options.screenshots = args->screenshots;
    options.shrink = args->shrink;
    options.writeScripts = args->writeScripts;

    // Printed and flushed before play starts, so that the seed is known even if the game crashes
    // midway.
    std::cout << "randomplay: seed " << options.seed << ", " << options.events << " events" << std::endl;
    // A steady clock, so that a change to the system time cannot distort the measured duration.
    const auto started = std::chrono::steady_clock::now();
    const randomplay::PlayResult result = randomplay::playRandomly(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Play time is worked out from 60 frames to the second: 7200 frames are shown as 120 s,
    // however fast they really ran.
    std::printf("randomplay: %ld events in %ld sessions, %ld frames (%.0f s of play), %.1f s\n", result.events,
                result.sessions, result.frames, static_cast<double>(result.frames) / 60.0, seconds);
    std::printf("randomplay: scenes reached (entries per class):\n%s", result.coverage.table().c_str());
    std::printf("randomplay: inside the scenes:\n%s", result.milestones.table().c_str());
    // The tables above are printed for failing runs too; the digest and the check for unreached
    // scenes are left to runs without a failure.
    if (result.failure) {
        std::cout << randomplay::failureReport(options.seed, *result.failure);
        // The failing event's index is turned into a count: an event with index 41 needs --events
        // 42 for the run to include it.
        std::cout << "randomplay: reproduce the whole run with: randomplay --seed " << options.seed << " --events "
                  << result.failure->event + 1 << std::endl;
        return 1;
    }
    // Padded to 16 hexadecimal digits, so the digests of two runs line up for comparison.
    std::printf("randomplay: trace digest %016llx over %ld lines\n",
                static_cast<unsigned long long>(result.traceDigest), result.traceLines);
    const std::vector<std::string> unreached = result.coverage.unreached();
    if (!unreached.empty()) {
        std::string names;
        for (const std::string& name : unreached) names += " " + name;
        std::printf("randomplay: %zu scene classes never reached:%s\n", unreached.size(), names.c_str());
        // Without --require-all-scenes the missing classes are only listed and the run still
        // passes, since a short run may well not reach them all.
        if (args->requireAllScenes) return 1;
    } else {
        std::printf("randomplay: all %d scene classes reached\n", randomplay::kSceneClassCount);
    }
    std::printf("randomplay: passed, seed %llu\n", static_cast<unsigned long long>(options.seed));
    return 0;
}
