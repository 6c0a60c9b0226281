#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The start-up picture: a borderless window of the picture's size, centred on the screen,
// gone after a short while or at the first key or click.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    SplashWindow(const QPixmap& picture, QWidget* owner);

Q_SIGNALS:
    void expired();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QTimer m_timer;
};
