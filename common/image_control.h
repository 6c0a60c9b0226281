#pragma once

#include <filesystem>
#include <string>

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "picture_loader.h"

class PictureCache;

// The picture display both programs use: loads a picture file, keeps it decoded, and draws it
// fitted to the area and/or centred. The queries describe the file as loaded last.
class CImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit CImageControl(QWidget* parent = nullptr);

    void FitToWindow(bool fit);
    void CenterImage(bool center);
    bool OpenImageFile(const std::string& path);
    void ClearImage();
    int GetImageType() const;
    int GetBitsPerPixel() const;
    qint64 GetImageWidth() const;
    qint64 GetImageHeight() const;
    // Pictures decoded ahead of need: taken from there while their files are unchanged, and
    // what the control decodes itself is kept there too. Not owned; may be null.
    void setPictureCache(PictureCache* cache) { m_cache = cache; }
    // The area a picture is decoded for: the control's size when fitted, else none (full size).
    QSize decodeArea() const { return m_fit ? size() : QSize(); }

    // Palettes do not exist here; kept for callers that ask.
    bool QueryNewPalette() { return false; }

    bool fitsToWindow() const { return m_fit; }
    bool centresImage() const { return m_center; }
    bool hasImage() const { return !m_picture.isNull(); }
    // The picture as kept in memory, possibly decoded at a reduced size.
    const QImage& keptImage() const { return m_picture.image; }

Q_SIGNALS:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(short button, short shift, int x, int y);
    // The picture was read again, larger, because its area grew beyond the size it was
    // decoded at.
    void pictureRedecoded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void reload();
    QRect pictureRect() const;
    // A fitted picture decoded smaller than the area now asks for.
    bool needsLargerDecode() const;
    void redecodeIfStillNeeded();

    PictureCache* m_cache = nullptr;
    bool m_fit = false;
    bool m_center = false;
    std::filesystem::path m_path;
    LoadedPicture m_picture;
    QPixmap m_scaled; // the kept picture at the size last drawn
    // Waits for the resizing to settle before the file is decoded again at the new size.
    QTimer m_redecodeTimer;
};
