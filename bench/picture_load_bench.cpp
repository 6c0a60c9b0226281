// A 24-megapixel photo shown fitted into a 1000 × 700 area, against a full-size decode.
// The fitted load decodes at a reduced scale and must be at least twice as fast. Both share
// the cost of reading the compressed data, so the margin shrinks as a photo gets denser.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "picture_loader.h"

namespace {

const std::filesystem::path& photo()
{
    static const std::filesystem::path file = [] {
        auto path = bench::scratch() / "24mp.jpg";
        // Like a landscape photo: a smooth sky above detailed ground, about 3 MB at quality 90
        // (a camera's 24-megapixel photos are typically 3 to 8 MB).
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
        image.save(QString::fromStdString(path.string()), "JPEG", 90);
        std::printf("test photo: %lld bytes\n",
                    static_cast<long long>(std::filesystem::file_size(path)));
        return path;
    }();
    return file;
}

// At most half the time of a full-size decode.
constexpr double kFittedShareOfFull = 0.5;

void fittedLoad(benchmark::State& state)
{
    for (auto _ : state) {
        LoadedPicture picture = PictureLoader::load(photo(), QSize(1000, 700));
        benchmark::DoNotOptimize(picture.image.constBits());
    }
    state.counters["goal_share_of_full"] = kFittedShareOfFull;
}
BENCHMARK(fittedLoad)->Unit(benchmark::kMillisecond);

void fullSizeLoad(benchmark::State& state)
{
    for (auto _ : state) {
        LoadedPicture picture = PictureLoader::load(photo());
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}
BENCHMARK(fullSizeLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    return bench::runAndCheck(argc, argv, [](const bench::TimingReporter& times) {
        return std::vector<bench::Goal>{
            {"fitted load / full-size load",
             times.time("fittedLoad") / std::max(times.time("fullSizeLoad"), 1e-9),
             kFittedShareOfFull}};
    });
}
