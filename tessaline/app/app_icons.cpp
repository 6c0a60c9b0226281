/*
 * Supplies the program's artwork from resources linked into the program. commandIcon finds a
 * command identifier in a fixed table and prefers the desktop icon theme's picture where the entry
 * names one, with the bundled drawing as fallback. programIcon and splashPicture load the
 * program's own drawings. Each public function first makes sure the resources are registered,
 * which happens once per process. splashPicture renders the splash drawing and paints three texts
 * over it, each shrunk until it fits.
 */
#include "app_icons.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

#include "path_text.h"
#include "resource.h"
#include "version.h"

namespace {

// Ties a command identifier to its theme icon name and the resource path of its own drawing.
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
    // A function-local static is initialised only on the first call, and C++ makes that
    // initialisation thread-safe, so Q_INIT_RESOURCE runs exactly once however many icons are
    // requested.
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
        // QIcon::fromTheme returns the fallback when the theme has no icon of that name, so the
        // bundled drawing shows either way.
        return *source.themeName ? QIcon::fromTheme(QString::fromLatin1(source.themeName), drawing)
                                 : drawing;
    }
    // An identifier that is not in the table gets a null icon.
    return {};
}

namespace {

// Writes `text` in `font` at `baseline`, its size lowered until it fits `width`.
void drawFitted(QPainter& painter, QFont font, const QString& text, QPoint baseline, int width,
                const QColor& colour)
{
    // Shrinks one pixel per pass, e.g. the 40 px title steps down until its advance is at most
    // `width`. It stops at 6 px even if the text is still too wide, and that text is then drawn
    // overflowing.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

// The title, a line below it and the version, right of the pictures, each with a margin to
// the edge whatever the font.
void drawSplashTexts(QPainter& painter, const QRect& area)
{
    constexpr int kLeft = 212;
    constexpr int kMargin = 16;
    // The room from the texts' left edge to the right margin. For a 600 px wide drawing this is
    // 600 - 212 - 16 = 372 px.
    const int width = area.width() - kLeft - kMargin;
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont title;
    title.setBold(true);
    title.setPixelSize(40);
    drawFitted(painter, title, uiText(text::kProgramTitle), {kLeft, 112}, width, Qt::white);
    QFont line;
    line.setPixelSize(13);
    drawFitted(painter, line, uiText(text::kSplashLine), {kLeft + 2, 140}, width,
               QColor(0xf4, 0xf1, 0xe8));
    QFont version;
    version.setPixelSize(12);
    drawFitted(painter, version, uiText(text::kSplashVersionPrefix) + uiText(kProgramVersion),
               {kLeft + 2, 210}, width, QColor(0xdd, 0xe8, 0xf2));
}

} // namespace

QPixmap splashPicture()
{
    registerArtwork();
    QSvgRenderer renderer(QStringLiteral(":/splash.svg"));
    // An unloadable drawing yields a null pixmap before anything is painted.
    if (!renderer.isValid())
        return {};
    // The pixmap takes the drawing's own size. The white fill shows through wherever the drawing
    // is transparent.
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    drawSplashTexts(painter, QRect(QPoint(0, 0), pixmap.size()));
    return pixmap;
}
