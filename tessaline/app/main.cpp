#include <filesystem>
#include <optional>
#include <string>

#include <QApplication>

#include "main_frame.h"
#include "path_text.h"
#include "resource.h"
#include "tessaline_app.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(uiText(text::kProgramTitle));
    QApplication::setDesktopFileName(uiText(kDesktopFileName));
    // Hidden to the notification area is not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    // A folder or picture to open, taken as given (its bytes) against the folder started in.
    std::optional<std::string> openPath;
    if (argc > 1) {
        std::error_code ignored;
        openPath = std::filesystem::absolute(argv[1], ignored).lexically_normal().string();
        if (openPath->size() > 1 && openPath->ends_with('/'))
            openPath->pop_back();
    }
    CTessalineApp app;
    if (!app.start(openPath))
        return 1;
    QObject::connect(app.mainFrame(), &CMainFrame::closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
