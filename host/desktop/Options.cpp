/*
 * Turns the command line into an Options value or one error text, and holds the help and version
 * texts. parseOptions walks the words from left to right, looks each flag up in optionForms,
 * fetches its value if it takes one and lets apply store it. The first error ends the parse and no
 * options are returned. Rules that tie two options together are checked after the loop, so the
 * order of the options does not matter.
 */
#include "host/desktop/Options.h"

#include <charconv>
#include <set>

#include "host/desktop/Script.h"

#ifndef DETECTIVE_VERSION
// Used when the build defines no version; a definition must be a string literal or similar, since
// versionText appends it to a string.
#define DETECTIVE_VERSION "unknown"
#endif

namespace host {
namespace {

enum class Name { Help, Version, Headless, Trace, Script, Assets, Window, Store };

struct OptionForm {
    std::string_view flag;
    Name name;
    std::string_view value;  // empty: a switch that takes no value
};

// A new option needs a row here, a Name, a case in apply and a line in helpText, which is written
// by hand.
constexpr OptionForm optionForms[] = {
    {"--help", Name::Help, ""},       {"--version", Name::Version, ""}, {"--headless", Name::Headless, ""},
    {"--trace", Name::Trace, ""},     {"--script", Name::Script, "FILE"}, {"--assets", Name::Assets, "DIR"},
    {"--window", Name::Window, "WxH"}, {"--store", Name::Store, "FILE"},
};

const OptionForm* findOption(std::string_view flag) {
    for (const OptionForm& form : optionForms)
        if (form.flag == flag) return &form;
    return nullptr;
}

// Reads one side of WxH. The digit check comes first because from_chars would take a minus sign; a
// number too large for int passes that check and is caught by ec. Leading zeros are accepted, so
// "0800" gives 800.
std::optional<int> windowSide(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < 1 || value > maxWindowSide) return std::nullopt;
    return value;
}

// Applies one option with its value; the error text, or empty.
std::string apply(Options& options, const OptionForm& form, const std::string& value) {
    switch (form.name) {
        case Name::Help: options.help = true; break;
        case Name::Version: options.version = true; break;
        case Name::Headless: options.headless = true; break;
        case Name::Trace: options.trace = true; break;
        case Name::Script: options.script = value; break;
        case Name::Assets: options.assets = value; break;
        case Name::Store: options.store = value; break;
        case Name::Window:
            if (std::optional<engine::Size> size = parseWindowSize(value)) {
                options.window = *size;
            } else {
                return "--window: '" + value + "' is not WxH with each side a whole number of pixels from 1 to " +
                       std::to_string(maxWindowSide) + " (e.g. 1024x768)";
            }
            break;
    }
    return {};
}

ParsedOptions failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

// Splits at the first 'x', which must be lower case. A second one lands in the height and fails
// its digit check: "800x600x2" leaves "600x2".
std::optional<engine::Size> parseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = windowSide(text.substr(0, x));
    const std::optional<int> height = windowSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    // Holds views of the table's own flags, not of the local string flag, which is gone after each
    // pass of the loop.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Here "-h" and "-" are reported as unknown options, "foo" and an empty word as unexpected
        // arguments. A bare "--" gets past and fails the table lookup.
        if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
            if (!word.empty() && word.front() == '-') return failure("unknown option '" + word + "'");
            return failure("unexpected argument '" + word + "' (options start with --)");
        }
        // Only the first '=' separates, so "--store=a=b" names the file "a=b". Without one, substr
        // takes the whole word as the flag.
        const size_t equals = word.find('=');
        const std::string flag = word.substr(0, equals);
        const OptionForm* form = findOption(flag);
        if (!form) return failure("unknown option '" + flag + "'");
        if (!seen.insert(form->flag).second) return failure(flag + " is given twice");

        std::string value;
        if (form->value.empty()) {
            if (equals != std::string::npos) return failure(flag + " takes no value");
        } else if (equals != std::string::npos) {
            // A value after '=' may start with "--"; one given as the next word may not, so
            // "--script --trace" reports a missing FILE instead of taking the flag as a file name.
            // A lone "-" is accepted in both forms.
            value = word.substr(equals + 1);
        } else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) {
            value = args[++i];
        }
        // Catches both a missing value and an empty one, as in "--store=".
        if (!form->value.empty() && value.empty())
            return failure(flag + " needs a " + std::string(form->value));
        if (std::string error = apply(options, *form, value); !error.empty()) return failure(std::move(error));
    }
    // Returns before the pairing checks, so "--help --headless" is accepted without a script.
    // Errors in single options have already been reported, even those that come after --help.
    if (options.help || options.version) return {options, {}};
    // Empty values were refused in the loop, so an empty script here means that --script was not
    // given.
    if (!options.script.empty() && !options.headless)
        return failure("--script needs --headless (a script runs without a window)");
    if (options.headless && options.script.empty())
        return failure("--headless needs --script FILE (FILE - reads standard input)");
    return {options, {}};
}

// The size and frame limits are put in from the constants, so these numbers follow a change there;
// the default window size and the exit statuses are plain text and must be kept in step by hand.
std::string helpText(const std::string& defaultAssets) {
    return "Usage: detective [OPTIONS]                          play in a window\n"
           "       detective --headless --script FILE [OPTIONS] run a script, no window, no sound\n"
           "\n"
           "Options:\n"
           "  --headless      run without a window or audio device; needs --script\n"
           "  --script FILE   the script to run, - for standard input; needs --headless\n"
           "  --assets DIR    the asset pack (default: " + defaultAssets + ")\n"
           "  --window WxH    window size in pixels, each side 1 to " + std::to_string(maxWindowSide) +
           " (default: 1024x768)\n"
           "  --store FILE    the key-value store file (default: in a window\n"
           "                  $XDG_DATA_HOME/detective/store, else ~/.local/share/detective/store;\n"
           "                  headless, an empty store in memory)\n"
           "  --trace         in a window, print the trace to standard output (without it\n"
           "                  only its error lines, on standard error; headless always prints it)\n"
           "  --help          print this help and exit\n"
           "  --version       print the version and exit\n"
           "Each option is given at most once, as --name VALUE or --name=VALUE.\n"
           "\n"
           "Script commands, one a line (# starts a comment line):\n"
           "  wait S | frames N | tap X Y | down ID X Y | move ID X Y | up ID X Y |\n"
           "  cancel ID X Y | background | foreground | screenshot FILE | state\n"
           "Points are window points: origin bottom-left, y up. At most " +
           std::to_string(maxFramesPerCommand) + " frames a command.\n"
           "\n"
           "Exit status: 0 the script ran to its end (or the window was closed),\n"
           "2 bad options or a bad script (nothing is run), 1 anything else.\n";
}

std::string versionText() { return std::string("detective ") + DETECTIVE_VERSION; }

}  // namespace host
