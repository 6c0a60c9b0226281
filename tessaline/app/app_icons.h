#pragma once

#include <QIcon>
#include <QPixmap>

// Tessaline's artwork: the icon theme's where it has a fitting picture, our own drawings else.
QIcon programIcon();
QIcon commandIcon(int commandId);
// The start-up picture; null when it cannot be loaded.
QPixmap splashPicture();
