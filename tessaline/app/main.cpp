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

    CTessalineApp app;
    if (!app.start())
        return 1;
    QObject::connect(app.mainFrame(), &CMainFrame::closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
