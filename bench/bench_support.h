#pragma once

// What every benchmark program shares: a temporary folder of its own, and goals that are
// checked once all runs are done, each printed as PASS or FAIL.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// A folder made for this run under a unique name; removed by `removeScratch`.
inline const std::filesystem::path& scratch()
{
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessaline-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void removeScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratch(), ignored);
}

// The console report, remembering each benchmark's real time per iteration by name: the
// median of its repetitions when it was repeated (--benchmark_repetitions, with or without
// --benchmark_report_aggregates_only), else its one run.
class TimingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_times[name] = run.GetAdjustedRealTime();
                m_medians.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !m_medians.contains(name)) {
                m_times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Real time per iteration of the run named `name`, in the run's unit; 0 when it did not run.
    double time(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_times;
    std::set<std::string> m_medians;
};

// A goal: `measured` may be at most `limit`.
struct Goal
{
    std::string what;
    double measured;
    double limit;
};

// Prints each goal as PASS or FAIL; the exit status for the program (1 when any failed or
// could not be measured).
inline int checkGoals(const std::vector<Goal>& goals)
{
    int status = 0;
    for (const Goal& goal : goals) {
        const bool measured = goal.measured > 0;
        const bool met = measured && goal.measured <= goal.limit;
        std::printf("%s  %s: %.2f (at most %.2f)\n", met ? "PASS" : "FAIL", goal.what.c_str(),
                    goal.measured, goal.limit);
        status |= met ? 0 : 1;
    }
    return status;
}

// Runs the benchmarks named on the command line (all by default) and checks the goals that
// `goals` computes from their times.
template <typename Goals> int runAndCheck(int argc, char** argv, Goals goals)
{
    benchmark::Initialize(&argc, argv);
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const int status = checkGoals(goals(reporter));
    removeScratch();
    return status;
}

} // namespace bench
