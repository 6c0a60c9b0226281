#include "app_icons.h"

#include <QPainter>
#include <QSvgRenderer>

#include "resource.h"

namespace {

struct IconSource
{
    int id;
    const char* themeName; // empty where no theme icon fits
    const char* drawing;
};

constexpr IconSource kIcons[] = {
    {cmd::kGoHome, "go-home", ":/icons/go-home.svg"},
    {cmd::kRefresh, "view-refresh", ":/icons/refresh.svg"},
    {cmd::kScanDirectory, "edit-find", ":/icons/scan.svg"},
    {cmd::kProgramConfig, "preferences-system", ":/icons/config.svg"},
    {cmd::kTargetDirectories, "", ":/icons/destinations.svg"},
    {cmd::kFileTypes, "", ":/icons/file-types.svg"},
    {cmd::kClearPicture, "", ":/icons/hide.svg"},
    {cmd::kToggleResize, "zoom-fit-best", ":/icons/fit.svg"},
    {cmd::kToggleCenter, "format-justify-center", ":/icons/center.svg"},
    {cmd::kDeletePicture, "edit-delete", ":/icons/delete.svg"},
    {cmd::kDeleteFilespec, "", ":/icons/delete-many.svg"},
    {cmd::kPreviousImage, "go-previous", ":/icons/previous.svg"},
    {cmd::kNextImage, "go-next", ":/icons/next.svg"},
    {cmd::kAppAbout, "help-about", ":/icons/about.svg"},
};

} // namespace

// The artwork is compiled into a static library, whose resources register only when asked.
static void registerArtwork()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(tessaline);
        return true;
    }();
    (void)registered;
}

QIcon programIcon()
{
    registerArtwork();
    return QIcon(QStringLiteral(":/tessaline.svg"));
}

QIcon commandIcon(int commandId)
{
    registerArtwork();
    for (const IconSource& source : kIcons) {
        if (source.id != commandId)
            continue;
        const QIcon drawing(QString::fromLatin1(source.drawing));
        return *source.themeName ? QIcon::fromTheme(QString::fromLatin1(source.themeName), drawing)
                                 : drawing;
    }
    return {};
}

QPixmap splashPicture()
{
    registerArtwork();
    QSvgRenderer renderer(QStringLiteral(":/splash.svg"));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
