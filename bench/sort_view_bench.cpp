// Sorting at full speed: a folder of 24-megapixel JPEGs in the sorting view at 1280 × 800;
// the time from a destination click to the next picture painted. Without preloading, against
// the fitted decode of such a picture alone: the view's own part (listing, selection, status,
// the file move) must stay under 10 % of the decode, and resident memory must not grow with
// the pictures sorted. With preloading, for a user who looks at each picture for at least one
// decode's time: 16 ms at most; also shown for a user who clicks as fast as pictures come, and
// the resident memory after 100 pictures.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "image_control.h"
#include "image_file_list.h"
#include "namespace_tree_view.h"
#include "picture_loader.h"
#include "sort_settings.h"
#include "tessaline_view.h"
#include "view_frame.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 30;
constexpr int kTimedClicks = 20;
constexpr double kViewShareOfDecode = 0.10;
constexpr double kMemoryGrowth = 1.10; // after 30 moves against after 10
constexpr int kPreloadPictures = 100;
constexpr double kPreloadedClickMs = 16; // median, with the next picture decoded ahead

// A landscape-like 24-megapixel photo, as the picture benchmark makes it.
void makePhoto(const fs::path& file)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 2000);
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(1, QColor(190, 210, 235));
    painter.fillRect(0, 0, 6000, 2000, sky);
    QLinearGradient ground(0, 2000, 6000, 4000);
    ground.setColorAt(0, QColor(70, 110, 40));
    ground.setColorAt(1, QColor(120, 90, 50));
    painter.fillRect(0, 2000, 6000, 2000, ground);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 2000; i < 4000; i += 12)
        painter.drawLine(0, i, 6000, 6000 - i);
    for (int x = 0; x < 6000; x += 90)
        for (int y = 2000; y < 4000; y += 90)
            painter.drawEllipse(x, y, 30 + (x * 7 + y) % 60, 20 + (x + y * 3) % 50);
    painter.end();
    image.save(QString::fromStdString(file.string()), "JPEG", 90);
}

class BenchSettings : public SortSettings
{
public:
    explicit BenchSettings(std::string folder) : m_folder(std::move(folder)) {}
    int fitPicToWindow() const override { return 1; }
    void setFitPicToWindow(int) override {}
    int centerPic() const override { return 1; }
    void setCenterPic(int) override {}
    int moveFiles() const override { return 1; }
    int useRecyclingBin() const override { return 0; }
    int filterFlags() const override { return 15; }
    int selectionSet() const override { return 0; }
    void setSelectionSet(int) override {}
    std::string targetName(int) const override { return "Sorted"; }
    std::string targetDir(int i) const override { return i == 0 ? m_folder : std::string(); }
    std::string home() const override { return {}; }

private:
    std::string m_folder;
};

class QuietFrame : public ViewFrame
{
public:
    void setStatusText(const QString&) override {}
    void setFileCountText(const QString&) override {}
    void setAutoText(const QString&) override {}
    void setDocumentTitle(const std::string&) override {}
};

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double g_clickMs = 0, g_decodeMs = 0, g_growth = 0, g_preloadedMs = 0;

// A folder of `count` names for the one photo (hard links: the same bytes, one copy on disk).
void fillFolder(const fs::path& in, int count)
{
    fs::create_directories(in);
    if (!fs::exists(in / "photo000.jpg"))
        makePhoto(in / "photo000.jpg");
    for (int i = 1; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "photo%03d.jpg", i);
        if (!fs::exists(in / name))
            fs::create_hard_link(in / "photo000.jpg", in / name);
    }
}

void moveBack(const fs::path& out, const fs::path& in)
{
    for (const auto& entry : fs::directory_iterator(out))
        fs::rename(entry.path(), in / entry.path().filename());
}

// How the user clicks: without preloading; waiting at least one fitted decode between clicks;
// as fast as the pictures come.
enum class Pace
{
    NoPreload,
    Waiting,
    Fast,
};

struct SortRun
{
    double medianClickMs = 0;
    long residentKb10 = 0;
    long residentKbEnd = 0;
};

SortRun sortFolder(int pictures, int timed, Pace pace, double waitMs)
{
    const fs::path in = bench::scratch() / "in";
    const fs::path out = bench::scratch() / "sorted";
    fillFolder(in, pictures);
    BenchSettings settings(out.string());
    QuietFrame frame;
    CTessalineView view(settings, frame, ShellServices{});
    view.setPreloading(pace != Pace::NoPreload);
    view.resize(1280, 800);
    view.initialise();
    view.show();
    view.tree()->SelectPath(in.string());
    view.list()->SelectIndex(0, true);
    view.repaint();

    SortRun run;
    std::vector<double> clicks;
    for (int click = 0; click < pictures; ++click) {
        if (pace == Pace::Waiting) {
            // The user looks at the picture for as long as one decode takes, or longer.
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::duration<double, std::milli>(waitMs);
            while (std::chrono::steady_clock::now() < until || !view.pictureCache().isIdle())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        } else if (pace == Pace::Fast) {
            QCoreApplication::processEvents(); // what has arrived, and nothing more
        }
        const auto start = std::chrono::steady_clock::now();
        view.sendToTarget(0, false);
        view.repaint(); // the next picture painted
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (click < timed)
            clicks.push_back(took.count());
        if (click == 9)
            run.residentKb10 = residentKilobytes();
    }
    run.residentKbEnd = residentKilobytes();
    run.medianClickMs = median(clicks);
    moveBack(out, in);
    return run;
}

double fittedDecodeMs(QSize area)
{
    const fs::path in = bench::scratch() / "in";
    fillFolder(in, 1);
    std::vector<double> decodes;
    for (int i = 0; i < kTimedClicks; ++i) {
        const auto start = std::chrono::steady_clock::now();
        LoadedPicture picture = PictureLoader::load(in / "photo000.jpg", area);
        benchmark::DoNotOptimize(picture.image.constBits());
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        decodes.push_back(took.count());
    }
    return median(decodes);
}

QSize pictureArea()
{
    BenchSettings settings({});
    QuietFrame frame;
    CTessalineView view(settings, frame, ShellServices{});
    view.resize(1280, 800);
    view.initialise();
    return view.picture()->size();
}

void sortClicks(benchmark::State& state)
{
    for (auto _ : state) {
        g_decodeMs = fittedDecodeMs(pictureArea());
        const SortRun run = sortFolder(kPictures, kTimedClicks, Pace::NoPreload, 0);
        g_clickMs = run.medianClickMs;
        g_growth = static_cast<double>(run.residentKbEnd) / static_cast<double>(run.residentKb10);
        state.counters["click_ms"] = g_clickMs;
        state.counters["decode_ms"] = g_decodeMs;
        state.counters["view_share"] = (g_clickMs - g_decodeMs) / g_decodeMs;
        state.counters["goal_view_share"] = kViewShareOfDecode;
        state.counters["rss_kb_10"] = static_cast<double>(run.residentKb10);
        state.counters["rss_kb_30"] = static_cast<double>(run.residentKbEnd);
    }
}
BENCHMARK(sortClicks)->Iterations(1)->Unit(benchmark::kMillisecond);

// With the next picture decoded ahead: the user who looks at each picture, and the one who
// clicks as fast as pictures come; resident memory after 100 pictures sorted.
void sortPreloaded(benchmark::State& state)
{
    for (auto _ : state) {
        const double decodeMs = fittedDecodeMs(pictureArea());
        const SortRun waiting = sortFolder(kPictures, kTimedClicks, Pace::Waiting, decodeMs);
        const SortRun fast = sortFolder(kPreloadPictures, kPreloadPictures, Pace::Fast, 0);
        g_preloadedMs = waiting.medianClickMs;
        state.counters["click_ms_waiting"] = waiting.medianClickMs;
        state.counters["goal_click_ms_waiting"] = kPreloadedClickMs;
        state.counters["click_ms_fast"] = fast.medianClickMs;
        state.counters["decode_ms"] = decodeMs;
        state.counters["rss_kb_100"] = static_cast<double>(fast.residentKbEnd);
    }
}
BENCHMARK(sortPreloaded)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return bench::runAndCheck(argc, argv, [](const bench::TimingReporter&) {
        return std::vector<bench::Goal>{
            {"a sort click's own cost beyond the decode, share of the decode",
             std::max((g_clickMs - g_decodeMs) / std::max(g_decodeMs, 1e-9), 1e-6),
             kViewShareOfDecode},
            {"resident memory after 30 moves / after 10", g_growth, kMemoryGrowth},
            {"click to next picture painted, preloaded, user waiting one decode (median ms)",
             g_preloadedMs, kPreloadedClickMs},
        };
    });
}
