// Sorting at full speed: a folder of 30 24-megapixel JPEGs in the sorting view at 1280 × 800;
// the time from a destination click to the next picture painted, against the fitted decode of
// such a picture alone. The view's own part (listing, selection, status, the file move) must
// stay under 10 % of the decode; resident memory must not grow with the pictures sorted.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QApplication>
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

double g_clickMs = 0, g_decodeMs = 0, g_growth = 0;

void sortClicks(benchmark::State& state)
{
    const fs::path in = bench::scratch() / "in";
    const fs::path out = bench::scratch() / "sorted";
    fs::create_directories(in);
    makePhoto(in / "photo00.jpg");
    for (int i = 1; i < kPictures; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "photo%02d.jpg", i);
        fs::copy_file(in / "photo00.jpg", in / name);
    }
    for (auto _ : state) {
        BenchSettings settings(out.string());
        QuietFrame frame;
        CTessalineView view(settings, frame, ShellServices{});
        view.resize(1280, 800);
        view.initialise();
        view.show();
        view.tree()->SelectPath(in.string());
        view.list()->SelectIndex(0, true);
        view.repaint();
        const QSize area = view.picture()->size();

        std::vector<double> clicks, decodes;
        long afterTen = 0;
        for (int click = 0; click < kPictures; ++click) {
            const auto start = std::chrono::steady_clock::now();
            view.sendToTarget(0, false);
            view.repaint(); // the next picture painted
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            if (click < kTimedClicks)
                clicks.push_back(took.count());
            if (click == 9)
                afterTen = residentKilobytes();
        }
        const long afterThirty = residentKilobytes();
        for (int i = 0; i < kTimedClicks; ++i) {
            const auto start = std::chrono::steady_clock::now();
            LoadedPicture picture = PictureLoader::load(out / "photo00.jpg", area);
            benchmark::DoNotOptimize(picture.image.constBits());
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            decodes.push_back(took.count());
        }
        g_clickMs = median(clicks);
        g_decodeMs = median(decodes);
        g_growth = static_cast<double>(afterThirty) / static_cast<double>(afterTen);
        state.counters["click_ms"] = g_clickMs;
        state.counters["decode_ms"] = g_decodeMs;
        state.counters["view_share"] = (g_clickMs - g_decodeMs) / g_decodeMs;
        state.counters["goal_view_share"] = kViewShareOfDecode;
        state.counters["rss_kb_10"] = static_cast<double>(afterTen);
        state.counters["rss_kb_30"] = static_cast<double>(afterThirty);
        // Back for another round.
        for (const auto& entry : fs::directory_iterator(out))
            fs::rename(entry.path(), in / entry.path().filename());
    }
}
BENCHMARK(sortClicks)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        };
    });
}
