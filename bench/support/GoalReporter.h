#pragma once
// The console output of Google Benchmark, followed by a short table of the
// figures that matter and their goals. Each figure is one counter (or the real
// time an iteration) of one benchmark, taken from the median when the run was
// repeated, and from the single run otherwise.
//
// With BENCH_GOAL_LINES set in the environment, each row is printed again as
// one machine-readable line,
//   GOAL<TAB>figure<TAB>measured<TAB>goal<TAB>verdict
// which scripts/bench gathers from every program into the final table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Goal {
    enum class Compare { None, AtMost, Below, AtLeast };
    std::string figure;     // what a reader is told it is
    std::string benchmark;  // the benchmark's registered name
    std::string counter;    // empty: real time an iteration, in ms
    std::string unit;
    Compare compare = Compare::None;
    double target = 0;
    double scale = 1;       // the counter times this is shown
    int decimals = 2;
};

class GoalReporter final : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(std::vector<Goal> goals) : goals_(std::move(goals)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Seen {
        double realMs = 0;
        std::map<std::string, double> counters;
        std::string error;
        bool median = false;
    };
    std::vector<Goal> goals_;
    std::map<std::string, Seen> seen_;
};

// Initialize, run every benchmark selected on the command line with a
// GoalReporter, shut down; the status to return from main.
int runBenchmarks(int argc, char** argv, std::vector<Goal> goals);

}  // namespace bench
