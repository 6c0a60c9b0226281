#pragma once

#include <functional>

class QWidget;

// What the duplicate finder's windows need of the main window, handed in by the one who opens
// them: the scan folder knows nothing of the application.
struct ScanWindowHooks
{
    // Hides `dialog` and the main window behind the notification-area icon; restoring from
    // there shows `dialog` first.
    std::function<void(QWidget* dialog)> hideToTrayWith;
};
