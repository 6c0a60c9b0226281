/*
 * Shows the start-up picture in a frameless splash window at the picture's logical size, centred
 * on the primary screen. A single-shot timer emits expired once, kSplashMilliseconds after
 * construction.
 */
#include "splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "resource.h"

SplashWindow::SplashWindow(const QPixmap& picture, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(picture)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    // The device-independent size keeps a high-DPI pixmap at its logical size.
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::expired);
    m_timer.start(kSplashMilliseconds);
}

void SplashWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}
