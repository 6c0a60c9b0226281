// A 24-megapixel photo shown fitted into a 1000 × 700 area, against a full-size decode.
// The fitted load decodes at a reduced scale and must stay well ahead.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "picture_loader.h"

namespace {

const std::filesystem::path& photo()
{
    static const std::filesystem::path file = [] {
        auto path = std::filesystem::temp_directory_path() / "tessaline-bench-24mp.jpg";
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(0.5, Qt::yellow);
        gradient.setColorAt(1, Qt::darkGreen);
        painter.fillRect(image.rect(), gradient);
        // Detail everywhere, so that the file is of a camera photo's size (about 5 MB).
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 4000; i += 20)
            painter.drawLine(0, i, 6000, 4000 - i);
        for (int x = 0; x < 6000; x += 150)
            for (int y = 0; y < 4000; y += 150)
                painter.drawEllipse(x, y, 60 + (x * 7 + y) % 80, 40 + (x + y * 3) % 90);
        painter.end();
        image.save(QString::fromStdString(path.string()), "JPEG", 90);
        std::printf("test photo: %lld bytes\n",
                    static_cast<long long>(std::filesystem::file_size(path)));
        return path;
    }();
    return file;
}

void fittedLoad(benchmark::State& state)
{
    for (auto _ : state) {
        LoadedPicture picture = PictureLoader::load(photo(), QSize(1000, 700));
        benchmark::DoNotOptimize(picture.image.constBits());
    }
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(photo());
    return 0;
}
