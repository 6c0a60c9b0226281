#pragma once

#include <QIcon>

// Norvane's program icon, from the artwork compiled into the program.
QIcon norvaneIcon();
