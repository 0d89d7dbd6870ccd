/*
 * Collects benchmark results while Google Benchmark runs and, at the end, sets them against a list
 * of goals. The library calls ReportRuns as results come in, which boils them down to one entry a
 * benchmark in seen_, and Finalize once at the end, which looks up each goal there by name and
 * prints its row. Both call the base class first, so the usual console output stays.
 */
#include "bench/support/GoalReporter.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace bench {
namespace {

std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string goalText(const Goal& goal) {
    const std::string target = fixed(goal.target, goal.decimals) + (goal.unit.empty() ? "" : " " + goal.unit);
    switch (goal.compare) {
        case Goal::Compare::None: return "-";
        case Goal::Compare::AtMost: return "<= " + target;
        case Goal::Compare::Below: return "< " + target;
        case Goal::Compare::AtLeast: return ">= " + target;
    }
    return "-";
}

// A NaN fails the three comparisons, so it shows as MISSED.
bool met(const Goal& goal, double value) {
    switch (goal.compare) {
        case Goal::Compare::None: return true;
        case Goal::Compare::AtMost: return value <= goal.target;
        case Goal::Compare::Below: return value < goal.target;
        case Goal::Compare::AtLeast: return value >= goal.target;
    }
    return false;
}

}  // namespace

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        Seen& seen = seen_[run.run_name.function_name];
        // Once a median is stored, only another median may replace it; without one, the last
        // single run wins.
        if (seen.median && !median) continue;
        seen.median = median;
        seen.error = run.error_occurred ? run.error_message : "";
        // The adjusted time is in the run's own unit, so dividing by the multiplier gives seconds:
        // 2000 us / 1e6 * 1e3 = 2 ms.
        seen.realMs = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        for (const auto& [name, counter] : run.counters) seen.counters[name] = counter.value;
    }
}

void GoalReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    const bool machineLines = std::getenv("BENCH_GOAL_LINES") != nullptr;
    out << "\nFigures and goals\n";
    for (const Goal& goal : goals_) {
        std::string measured = "not run";
        std::string verdict = "-";
        if (auto found = seen_.find(goal.benchmark); found != seen_.end()) {
            const Seen& seen = found->second;
            const auto counter = seen.counters.find(goal.counter);
            // An error comes before any figure, so even a goal without a comparison shows FAILED.
            if (!seen.error.empty()) {
                measured = "error: " + seen.error;
                verdict = "FAILED";
            } else if (goal.counter.empty() || counter != seen.counters.end()) {
                const double value = (goal.counter.empty() ? seen.realMs : counter->second) * goal.scale;
                measured = fixed(value, goal.decimals) + (goal.unit.empty() ? "" : " " + goal.unit);
                // The unrounded value is judged: with two decimals, 16.704 against "<= 16.70"
                // prints as 16.70 and is still MISSED.
                if (goal.compare != Goal::Compare::None) verdict = met(goal, value) ? "met" : "MISSED";
            } else {
                measured = "no counter " + goal.counter;
            }
        }
        out << "  " << std::left << std::setw(52) << goal.figure << std::setw(16) << measured << std::setw(14)
            << goalText(goal) << verdict << "\n";
        if (machineLines)
            out << "GOAL\t" << goal.figure << "\t" << measured << "\t" << goalText(goal) << "\t" << verdict << "\n";
    }
    out.flush();
}

// The status speaks only of the arguments: a missed goal or a failed benchmark still returns 0.
// Initialize must come first, as it takes out the flags it knows and leaves the rest to be
// reported.
int runBenchmarks(int argc, char** argv, std::vector<Goal> goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter(std::move(goals));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
