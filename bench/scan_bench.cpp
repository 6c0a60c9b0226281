// A duplicate scan of 20,000 source files against 200,000 archive files, a few percent of
// which match by name or size, against a plain walk of the same trees that reads every
// entry's name and size. The scan may take at most 1.5x the walk.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include <QApplication>
#include <QCheckBox>

#include "match_list.h"
#include "scan_dialog.h"
#include "scan_engine.h"
#include "source_index.h"

namespace fs = std::filesystem;

namespace {

// Builds the trees once: 20 folders of 1,000 names under "source" (20,000 files) and 200 under
// "archives" (200,000). Folders are spread over group0 to group9 by f % 10. Names and sizes come
// from one generator seeded with 7, drawn name then size, source first. Changing any count
// therefore changes every later name. A name drawn twice in a folder reopens the same file, so a
// folder can hold slightly fewer than 1,000 files.
const fs::path& trees()
{
    static const fs::path root = [] {
        const fs::path path = bench::scratch() / "trees";
        std::mt19937 random(7);
        auto fill = [&](const fs::path& top, int folders, int perFolder) {
            for (int f = 0; f < folders; ++f) {
                const fs::path folder =
                    top / ("group" + std::to_string(f % 10)) / ("f" + std::to_string(f));
                fs::create_directories(folder);
                for (int i = 0; i < perFolder; ++i) {
                    const std::string name = "IMG_" + std::to_string(random() % 2000000) + ".jpg";
                    const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY, 0644);
                    if (fd >= 0) {
                        // Sparse: a size without the writing.
                        if (::ftruncate(fd, static_cast<off_t>(random() % 1000000 + 1)) != 0)
                            std::perror("ftruncate");
                        ::close(fd);
                    }
                }
            }
        };
        fill(path / "source", 20, 1000);
        fill(path / "archives", 200, 1000);
        return path;
    }();
    return root;
}

// User and system CPU seconds of the process so far.
std::pair<double, double> cpuTimes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Turns the process's CPU time since `before` into milliseconds per iteration. For example, 6 s of
// user time over 3 iterations gives user_ms = 2000.
void reportCpu(benchmark::State& state, std::pair<double, double> before)
{
    const auto after = cpuTimes();
    const auto n = static_cast<double>(state.iterations());
    state.counters["user_ms"] = (after.first - before.first) / n * 1000;
    state.counters["sys_ms"] = (after.second - before.second) / n * 1000;
}

// A scan may take at most this many times a plain walk of the same trees.
constexpr double kScanShareOfWalk = 1.5;

// Every entry's name and size, depth first: what any scan has to read at the least.
std::int64_t plainWalk(const std::string& folder)
{
    // Returns the total bytes of all non-folder entries under `folder`. A folder that cannot be
    // opened adds 0.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::int64_t total = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Skips only "." and "..". Other names starting with a dot are walked.
        if (entry->d_name[0] == '.' &&
            (!entry->d_name[1] || (entry->d_name[1] == '.' && !entry->d_name[2])))
            continue;
        struct stat st = {};
        // Stats relative to the open directory, so no full path is built for each file. Links are
        // not followed, so a link to a folder counts as the link itself and no loop can form.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            total += plainWalk(folder + "/" + entry->d_name);
        else
            total += st.st_size;
    }
    ::closedir(dir);
    return total;
}

void walkBothTrees(benchmark::State& state)
{
    const auto before = cpuTimes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainWalk((trees() / "source").string()) +
                                 plainWalk((trees() / "archives").string()));
    }
    reportCpu(state, before);
}
// MinTime(3) adds "/min_time:3.000" to the run name, and main's lookups must match that name.
BENCHMARK(walkBothTrees)->Unit(benchmark::kMillisecond)->MinTime(3);

void scanWithSizes(benchmark::State& state)
{
    ScanSettings settings;
    settings.sourceDir = (trees() / "source").string();
    settings.archiveDir = (trees() / "archives").string();
    settings.sourceSubdirs = true;
    settings.archiveSubdirs = true;
    // Argument 0 scans by name only and 1 by name and size. This gives the two run names main
    // compares against the walk.
    settings.includeSizes = state.range(0) != 0;
    int found = 0;
    const auto before = cpuTimes();
    for (auto _ : state) {
        // Index, match list, UI and engine are all made new for each scan, so nothing found in one
        // iteration carries into the next.
        SourceIndex index;
        MatchList matches;
        WindowlessScanUi ui;
        ScanEngine engine(index, matches, ui);
        engine.runScan(settings);
        // Keeps the count from the last iteration for the report.
        found = matches.count();
    }
    reportCpu(state, before);
    state.counters["entries"] = found;
    state.counters["goal_share_of_walk"] = kScanShareOfWalk;
}
BENCHMARK(scanWithSizes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

// The whole window path: Scan pressed in the dialog (offscreen) to the list filled, with the
// status line painted as the scan goes. At most 1.2 times the engine alone.
constexpr double kDialogShareOfEngine = 1.2;

// Fixes the dialog's settings to the generated trees with size scanning on. The setters do
// nothing, so the dialog cannot change what the next iteration scans.
class BenchStore : public ScanSettingsStore
{
public:
    std::string sourceDir() const override { return (trees() / "source").string(); }
    void setSourceDir(const std::string&) override {}
    std::string archiveDir() const override { return (trees() / "archives").string(); }
    void setArchiveDir(const std::string&) override {}
    std::string home() const override { return {}; }
    bool scanFileSizes() const override { return true; }
    void setScanFileSizes(bool) override {}
    bool minimizeOnScan() const override { return false; }
    void setMinimizeOnScan(bool) override {}
    bool moveFiles() const override { return true; }
    bool useRecyclingBin() const override { return false; }
};

void scanThroughTheDialog(benchmark::State& state)
{
    BenchStore store;
    ScanDialog dialog(store, {});
    dialog.show();
    // Finds the subfolder boxes by their label. If the label changes, none is checked and the
    // dialog scans only the top folders.
    const QList<QCheckBox*> subdirs = dialog.findChildren<QCheckBox*>();
    for (QCheckBox* box : subdirs) {
        if (box->text() == QStringLiteral("Include Subdirectories"))
            box->setChecked(true);
    }
    int lines = 0;
    const auto before = cpuTimes();
    for (auto _ : state) {
        dialog.scan();
        lines = dialog.lineCount();
    }
    reportCpu(state, before);
    state.counters["lines"] = lines;
    state.counters["goal_share_of_engine"] = kDialogShareOfEngine;
}
BENCHMARK(scanThroughTheDialog)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    // Builds the trees before any benchmark. walkBothTrees calls trees() inside its timed loop, so
    // otherwise its first iteration would include building them.
    trees();
    return bench::runAndCheck(argc, argv, [](const bench::TimingReporter& times) {
        // The floor keeps the divisions finite. A missing reference makes the ratio huge, and a
        // missing measured run gives 0, so either way the goal fails.
        const double walk = std::max(times.time("walkBothTrees/min_time:3.000"), 1e-9);
        // The dialog's store scans sizes, so it is compared with the name-and-size engine run.
        const double engine = std::max(times.time("scanWithSizes/1/min_time:3.000"), 1e-9);
        return std::vector<bench::Goal>{
            {"scan through the dialog, list filled / the engine alone",
             times.time("scanThroughTheDialog/min_time:3.000") / engine, kDialogShareOfEngine},
            {"scan by name / plain walk", times.time("scanWithSizes/0/min_time:3.000") / walk,
             kScanShareOfWalk},
            {"scan by name and size / plain walk",
             times.time("scanWithSizes/1/min_time:3.000") / walk, kScanShareOfWalk},
        };
    });
}
