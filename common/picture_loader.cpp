#include "picture_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>

#include "file_io.h"

namespace {

// Opens by the byte path, so names that are not valid UTF-8 load too; anything but a regular
// file (a pipe named like a picture) is refused without waiting on it.
bool openByBytes(QFile& file, const std::filesystem::path& path)
{
    std::error_code error;
    const int fd = openRegularFile(path.string(), error);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

int typeOfFormat(const QByteArray& format)
{
    if (format == "bmp")
        return kImageBmp;
    if (format == "jpeg" || format == "jpg")
        return kImageJpeg;
    if (format == "gif")
        return kImageGif;
    if (format == "xpm")
        return kImageXpm;
    if (format == "png")
        return kImagePng;
    return kImageOther;
}

// Bits per pixel of a decoded picture as a file would store it: 32-bit pixels without alpha
// are 24-bit colour, a palette of two or sixteen colours is one or four bits.
int fileDepthOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
        return image.colorCount() <= 2 ? 1 : image.colorCount() <= 16 ? 4 : 8;
    case QImage::Format_RGB32:
    case QImage::Format_RGBX8888:
        return 24;
    case QImage::Format_RGBX64:
        return 48;
    default:
        return image.depth();
    }
}

// A JPEG decodes cheaply at n/8 of its size. Decode at the smallest such size that still
// covers `target` and leave the last step to the display, which scales the kept picture
// anyway: one smooth scaling instead of two.
QSize jpegDecodeSize(QSize full, QSize target)
{
    for (int eighths = 1; eighths < 8; ++eighths) {
        const QSize scaled((full.width() * eighths + 7) / 8, (full.height() * eighths + 7) / 8);
        if (scaled.width() >= target.width() && scaled.height() >= target.height())
            return scaled;
    }
    return full;
}

} // namespace

bool PictureLoader::readsEnding(std::string_view path)
{
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return false;
    const QByteArray ending =
        QByteArray(path.data() + dot + 1, static_cast<qsizetype>(path.size() - dot - 1)).toLower();
    return !ending.isEmpty() && formats.contains(ending);
}

QSize PictureLoader::fittedSize(QSize picture, QSize area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    return picture.scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

LoadedPicture PictureLoader::load(const std::filesystem::path& path, QSize fitInto)
{
    LoadedPicture result;
    QFile file;
    if (!openByBytes(file, path) || file.size() == 0)
        return result;

    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const QByteArray format = reader.format();

    if (fitInto.isValid() && stored.isValid()) {
        // The reader scales before it applies the orientation, so fit the upright size.
        const bool turned =
            reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize upright = turned ? stored.transposed() : stored;
        if (upright.width() > fitInto.width() || upright.height() > fitInto.height()) {
            QSize target = fittedSize(upright, fitInto);
            if (format == "jpeg")
                target = jpegDecodeSize(upright, target);
            reader.setScaledSize(turned ? target.transposed() : target);
            // Shown reduced, the picture loses nothing visible to the decoder's fast mode
            // (integer DCT, plain chroma upsampling).
            reader.setQuality(kReducedQuality);
            result.reduced = true;
        }
    }

    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    ImageInfo info = readImageInfo(path);
    if (!info.valid()) {
        // A header we do not read ourselves: the decoder's word for the format, and the depth
        // of the pixels it produced as the file holds them.
        info.type = static_cast<ImageType>(typeOfFormat(format));
        info.width = stored.isValid() ? stored.width() : image.width();
        info.height = stored.isValid() ? stored.height() : image.height();
        info.bitsPerPixel = fileDepthOf(image);
    }
    if (!pictureIsComplete(path, info.type))
        return {};
    result.image = std::move(image);
    result.info = info;
    return result;
}
