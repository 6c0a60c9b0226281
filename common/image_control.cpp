/*
 * Implements the picture display widget: a path is kept and decoded into a LoadedPicture, taken
 * from the cache when it holds one for that path and area, else read by the loader and stored
 * back. The picture is painted on a filled background at a rectangle set by the fit and centre
 * flags, through a scaled pixmap kept between paints and dropped whenever the picture or the fit
 * changes. When a fitted picture was decoded reduced and the widget grows past it, a single-shot
 * timer waits for resizing to settle, then decodes again at the widget's size and signals it.
 */
#include "image_control.h"

#include <QMouseEvent>
#include <QPainter>

#include "picture_cache.h"

namespace {

// How long the area must keep its size before a grown picture is decoded again: longer than
// the gap between the resize events of a window being dragged larger.
constexpr int kRedecodeDelayMs = 150;

} // namespace

CImageControl::CImageControl(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole area itself before drawing, using the Base colour chosen here.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // start() on a running single-shot timer restarts it, so a burst of resizes fires only once,
    // 150 ms after the last one.
    m_redecodeTimer.setSingleShot(true);
    m_redecodeTimer.setInterval(kRedecodeDelayMs);
    connect(&m_redecodeTimer, &QTimer::timeout, this, &CImageControl::redecodeIfStillNeeded);
}

void CImageControl::FitToWindow(bool fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    // A picture decoded small for fitting has to be read again to show it at its own size.
    if (!m_fit && m_picture.reduced)
        reload();
    // The kept scaled copy belongs to the old rectangle; clearing it makes paintEvent scale again.
    m_scaled = {};
    update();
}

void CImageControl::CenterImage(bool center)
{
    m_center = center;
    update();
}

bool CImageControl::OpenImageFile(const std::string& path)
{
    m_path = path;
    reload();
    update();
    return hasImage();
}

void CImageControl::ClearImage()
{
    m_redecodeTimer.stop();
    m_path.clear();
    m_picture = {};
    m_scaled = {};
    update();
}

void CImageControl::reload()
{
    // Stopping first keeps a pending timeout from decoding again once the picture has changed; an
    // empty path leaves the picture null, so hasImage() is false.
    m_redecodeTimer.stop();
    m_scaled = {};
    m_picture = {};
    if (m_path.empty())
        return;
    const std::string path = m_path.string();
    if (m_cache) {
        if (std::optional<LoadedPicture> ready = m_cache->find(path, decodeArea())) {
            m_picture = std::move(*ready);
            return;
        }
    }
    // The loader's result is stored under the same path and decode area that find() is asked with,
    // so a later request for that area can reuse it.
    m_picture = PictureLoader::load(m_path, decodeArea());
    if (m_cache)
        m_cache->store(path, decodeArea(), m_picture);
}

int CImageControl::GetImageType() const
{
    return hasImage() ? m_picture.info.type : 0;
}

int CImageControl::GetBitsPerPixel() const
{
    return hasImage() ? m_picture.info.bitsPerPixel : 0;
}

qint64 CImageControl::GetImageWidth() const
{
    return hasImage() ? m_picture.info.width : 0;
}

qint64 CImageControl::GetImageHeight() const
{
    return hasImage() ? m_picture.info.height : 0;
}

QRect CImageControl::pictureRect() const
{
    const QSize shown =
        m_fit ? PictureLoader::fittedSize(m_picture.image.size(), size()) : m_picture.image.size();
    QRect rect(QPoint(0, 0), shown);
    // With the widget at 400x300 and a 200x100 picture, moving the centre to (199,149) puts the
    // top-left at (100,100); without centring it stays at (0,0).
    if (m_center)
        rect.moveCenter(QRect(QPoint(0, 0), size()).center());
    return rect;
}

void CImageControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    if (!hasImage())
        return;
    const QRect target = pictureRect();
    // Only a fitted picture can differ from its kept size; an unfitted one is drawn as it is.
    if (target.size() == m_picture.image.size()) {
        painter.drawImage(target.topLeft(), m_picture.image);
        return;
    }
    // Repaints at an unchanged size reuse m_scaled; the aspect is already in the target, so none
    // is kept here.
    if (m_scaled.size() != target.size()) {
        m_scaled = QPixmap::fromImage(
            m_picture.image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}

bool CImageControl::needsLargerDecode() const
{
    // True only for a fitted, reduced picture that fitting to the current widget would enlarge in
    // width or height.
    if (!m_fit || !m_picture.reduced || m_path.empty())
        return false;
    const QSize shown = PictureLoader::fittedSize(m_picture.image.size(), size());
    return shown.width() > m_picture.image.width() || shown.height() > m_picture.image.height();
}

void CImageControl::redecodeIfStillNeeded()
{
    if (!needsLargerDecode())
        return;
    // A file gone or changed meanwhile keeps the picture already shown.
    LoadedPicture larger = PictureLoader::load(m_path, size());
    if (larger.isNull())
        return;
    m_picture = std::move(larger);
    m_scaled = {};
    // decodeArea() equals size() while fitted, the area the picture was just read at.
    if (m_cache)
        m_cache->store(m_path.string(), decodeArea(), m_picture);
    update();
    Q_EMIT pictureRedecoded();
}

void CImageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Drawn at once from the kept picture; a picture that would now be enlarged is read again
    // at the new size once the resizing has settled.
    if (needsLargerDecode())
        m_redecodeTimer.start();
    update();
}

void CImageControl::mousePressEvent(QMouseEvent* event)
{
    // Buttons other than these three report 0; modifiers add up as bits, so Ctrl+Alt gives 6.
    short button = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const auto shift =
        static_cast<short>((mods & Qt::ShiftModifier ? 1 : 0) |
                           (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0));
    // Coordinates are relative to the widget, not to the picture's rectangle.
    const QPoint at = event->position().toPoint();
    Q_EMIT MouseDown(button, shift, at.x(), at.y());
    QWidget::mousePressEvent(event);
}
