/*
 * Turns a command line into one run of the game and an exit status. The parsed options are checked
 * and copied into a session's options, then control goes to the headless branch, which reads and
 * parses its whole script before starting, or to the window branch, which opens a game and plays
 * it. Bad words, paths or scripts end in exitUsage with a message on the error stream, and a
 * window game that cannot open ends in exitFailed.
 */
#include "host/desktop/Program.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "host/desktop/HeadlessRun.h"
#include "host/desktop/Options.h"
#include "host/desktop/Script.h"
#include "host/desktop/WindowGame.h"
#include "host/session/GameSession.h"

namespace host {
namespace {

namespace fs = std::filesystem;

ExitStatus usageError(std::ostream& err, const std::string& what) {
    err << "detective: " << what << "\nTry 'detective --help' for the options.\n";
    return exitUsage;
}

// The reason a path given for the store cannot be one, or empty.
std::string storeProblem(const fs::path& file) {
    std::error_code error;
    if (fs::is_directory(file, error)) return "'" + file.string() + "' is a folder";
    // A bare name such as "save" has an empty parent, which is_directory would not accept as a
    // folder, so "." is checked in its place; for "data/save" the folder checked is "data".
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, error)) return "the folder '" + folder.string() + "' does not exist";
    return {};
}

// The options' effect on a session; empty when they are fine, else what is wrong.
std::string sessionFrom(const Options& options, SessionOptions& session) {
    session.window = options.window;
    if (options.assets) {
        std::error_code error;
        if (!fs::is_directory(*options.assets, error)) return "--assets: '" + *options.assets + "' is not a folder";
        session.assets = *options.assets;
    }
    // Without --store the session keeps the storeFile it was made with, and the mode that runs
    // decides what that means.
    if (options.store) {
        if (std::string problem = storeProblem(*options.store); !problem.empty()) return "--store: " + problem;
        session.storeFile = *options.store;
    }
    return {};
}

// A folder given with --assets has already passed sessionFrom, so this mostly speaks for the
// default one. It only warns, and the run goes on.
void warnIfNoPack(const SessionOptions& session, std::ostream& err) {
    std::error_code error;
    if (!fs::is_directory(session.assets, error))
        err << "detective: the asset pack folder '" << session.assets.string()
            << "' does not exist (build the 'assets' target, or pass --assets DIR); playing without pictures\n";
}

std::optional<std::string> readScript(const std::string& name, std::istream& in, std::string& why) {
    if (name == "-") {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            why = "standard input could not be read";
            return std::nullopt;
        }
        return text;
    }
    std::error_code error;
    // On POSIX systems a folder can be opened for reading and fail only later, so it is ruled out
    // first with a clearer message.
    if (fs::is_directory(name, error)) {
        why = "'" + name + "' is a folder";
        return std::nullopt;
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        why = "'" + name + "' cannot be opened: " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        why = "'" + name + "' could not be read";
        return std::nullopt;
    }
    return text;
}

ExitStatus headless(const Options& options, SessionOptions session, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    std::string why;
    const std::optional<std::string> text = readScript(options.script, in, why);
    if (!text) return usageError(err, "--script: " + why);
    const ParsedScript script = parseScript(*text);
    // The message already starts with "script:LINE:", so it goes out without the prefix and the
    // help hint that usageError adds.
    if (script.error) {
        err << script.error->message() << "\n";
        return exitUsage;
    }
    warnIfNoPack(session, err);
    return runHeadless(session, script.commands, out, err);
}

ExitStatus window(const Options& options, SessionOptions session, std::ostream& out, std::ostream& err) {
    warnIfNoPack(session, err);
    std::unique_ptr<WindowGame> game = WindowGame::open(session, options.trace, out, err);
    if (!game) return exitFailed;
    const ExitStatus status = game->play();
    // The game goes before the flush, so that its trace writer is gone and whatever it wrote to
    // `out` is flushed with the rest.
    game.reset();
    out.flush();
    return status;
}

}  // namespace

ExitStatus runProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) return usageError(err, parsed.error);
    const Options& options = *parsed.options;
    // Help comes before version, and both come before the path checks, so they work even beside a
    // bad --store or --assets.
    if (options.help) {
        out << helpText(defaultAssetFolder().string());
        return exitOk;
    }
    if (options.version) {
        out << versionText() << "\n";
        return exitOk;
    }
    SessionOptions session;
    if (std::string problem = sessionFrom(options, session); !problem.empty()) return usageError(err, problem);
    if (options.headless) return headless(options, std::move(session), in, out, err);
    return window(options, std::move(session), out, err);
}

}  // namespace host
