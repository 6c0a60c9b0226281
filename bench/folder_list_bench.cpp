// Filling the file list from a folder: read, filter, sort and (last case) paint, for 1,000,
// 10,000 and 100,000 files. The time per file may grow by at most 2x over that range.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "folder_item_model.h"
#include "folder_reader.h"
#include "folder_tree_model.h"
#include "locale_name_order.h"
#include "namespace_list_view.h"

namespace fs = std::filesystem;

namespace {

// Makes, once per count, a folder under the scratch folder that holds `count` empty files named
// IMG_n. Every tenth n ends in .txt, other multiples of 3 end in .PNG and the rest end in .jpg.
// For example, 30 gives .txt, 9 gives .PNG and 7 gives .jpg. The reference stays valid because
// std::map nodes never move when more counts are added.
const fs::path& folderWith(int count)
{
    static std::map<int, fs::path> made;
    auto& folder = made[count];
    if (folder.empty()) {
        folder = bench::scratch() / std::to_string(count);
        fs::create_directories(folder);
        std::vector<int> numbers(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            numbers[static_cast<std::size_t>(i)] = i;
        // A fixed seed makes every run create the same names. Shuffling makes the order of
        // creation differ from the order of the names, so listing cannot rely on the order the
        // files were made.
        std::shuffle(numbers.begin(), numbers.end(), std::mt19937(42));
        for (int n : numbers) {
            const char* ending = n % 10 == 0 ? ".txt" : (n % 3 ? ".jpg" : ".PNG");
            // The temporary stream creates an empty file and closes it at the end of the
            // statement.
            std::ofstream(folder / ("IMG_" + std::to_string(n) + ending));
        }
    }
    return folder;
}

// fillAndPaintList adds the same extensions to the view, so the model and view cases list the same
// files.
const ListOptions kPictures{true, false, {".JPG", ".JPEG", ".GIF", ".BMP", ".PNG"}};

// The time per file of 100,000 files may be at most twice that of 1,000.
constexpr double kGrowthPerFile = 2.0;

// Records the goal in the console row beside the times. Pass and fail are decided only in main.
void stateGoal(benchmark::State& state)
{
    state.counters["goal_growth_per_file"] = kGrowthPerFile;
}

// How much the time per file grew from 1,000 to 100,000 files.
double growthPerFile(const bench::TimingReporter& times, const std::string& name)
{
    // Example: 2 ms for 1,000 files gives 0.002 ms per file, and 300 ms for 100,000 gives 0.003,
    // so the growth is 1.5 and passes. If the 100,000 run is missing the result is 0, which
    // checkGoals reports as FAIL. If the 1,000 run is missing, the floor makes the ratio huge,
    // which also fails.
    const double small = times.time(name + "/1000") / 1000;
    return times.time(name + "/100000") / 100000 / std::max(small, 1e-12);
}

void listAndSort(benchmark::State& state)
{
    // The folder is made before the timed loop, so creating files is not timed.
    const std::string folder = folderWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto entries = listFolder(folder, kPictures);
        benchmark::DoNotOptimize(entries->data());
    }
    // Turns iterations × files into a files-per-second rate in the report.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stateGoal(state);
}
BENCHMARK(listAndSort)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// In the order of a language (English here), as the program lists for its user: at most twice
// the time of the natural order of the bytes.
constexpr double kLanguageOverNatural = 2.0;

void listAndSortByLanguage(benchmark::State& state)
{
    const std::string folder = folderWith(static_cast<int>(state.range(0)));
    const LocaleNameOrder english(QLocale(QLocale::English, QLocale::UnitedStates));
    ListOptions options = kPictures;
    // Points at the local `english`, which lives until the function returns, past every use of
    // `options`.
    options.order = &english;
    for (auto _ : state) {
        auto entries = listFolder(folder, options);
        benchmark::DoNotOptimize(entries->data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Only the 100,000 case runs, because main compares it with listAndSort/100000.
    state.counters["goal_over_natural"] = kLanguageOverNatural;
}
BENCHMARK(listAndSortByLanguage)->Arg(100000)->Unit(benchmark::kMillisecond);

void fillModel(benchmark::State& state)
{
    const std::string folder = folderWith(static_cast<int>(state.range(0)));
    FolderItemModel model;
    for (auto _ : state) {
        // Each iteration lists the folder again and moves the result into the model, so the time
        // covers listing plus the reset.
        model.reset(folder, std::move(*listFolder(folder, kPictures)));
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(fillModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void fillAndPaintList(benchmark::State& state)
{
    const std::string folder = folderWith(static_cast<int>(state.range(0)));
    const LocaleNameOrder english(QLocale(QLocale::English, QLocale::UnitedStates));
    ShellServices services;
    services.order = &english;
    // The list is set up and shown once, outside the timed loop. Showing it is what lets `grab`
    // paint it.
    CNamespaceListView list(services);
    list.setIncludeFolders(false);
    for (const std::string& ending : kPictures.extensions)
        list.AddExtension(ending);
    list.resize(300, 700);
    list.show();
    for (auto _ : state) {
        list.FillFromFolder(folder);
        // `grab` renders the widget into a pixmap, which puts the painting inside each timed
        // iteration.
        benchmark::DoNotOptimize(list.grab().cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stateGoal(state);
}
BENCHMARK(fillAndPaintList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Expanding a folder of 5,000 sub-folders (each with one of its own) in the folder tree.
void expandFolder(benchmark::State& state)
{
    const fs::path folder = bench::scratch() / "tree";
    for (int i = 0; i < 5000; ++i)
        fs::create_directories(folder / ("album " + std::to_string(i)) / "inner");
    for (auto _ : state) {
        // A new model each iteration, so no children are already known from an earlier one.
        FolderTreeModel model;
        model.setRoots({{folder.string(), QStringLiteral("albums")}});
        const QModelIndex root = model.index(0, 0);
        benchmark::DoNotOptimize(model.childNames(root).size());
        for (int row = 0; row < 40; ++row) // the rows a tree shows at once
            benchmark::DoNotOptimize(model.hasChildren(model.index(row, 0, root)));
    }
    fs::remove_all(folder);
}
BENCHMARK(expandFolder)->Unit(benchmark::kMillisecond);

} // namespace

// The offscreen platform is set only if none is set already (the last argument 0 means no
// overwrite). It must be set before QApplication so widgets can show and paint without a display.
int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    // The goals are computed after all benchmarks have run. A benchmark left out by a filter has
    // time 0, and its goal then fails.
    return bench::runAndCheck(argc, argv, [](const bench::TimingReporter& times) {
        return std::vector<bench::Goal>{
            {"list and sort, time per file at 100,000 / at 1,000",
             growthPerFile(times, "listAndSort"), kGrowthPerFile},
            {"fill and paint, time per file at 100,000 / at 1,000",
             growthPerFile(times, "fillAndPaintList"), kGrowthPerFile},
            {"list and sort of 100,000 by language / by bytes",
             times.time("listAndSortByLanguage/100000") /
                 std::max(times.time("listAndSort/100000"), 1e-9),
             kLanguageOverNatural},
        };
    });
}
