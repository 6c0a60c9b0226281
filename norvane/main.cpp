#include <QApplication>

#include "main_frame.h"
#include "norvane_texts.h"
#include "path_text.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(uiText(norvane_text::kTitle));
    QApplication::setDesktopFileName(uiText(kNorvaneDesktopFileName));

    CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
