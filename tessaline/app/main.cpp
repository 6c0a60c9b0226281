#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "file_journal.h"
#include "main_frame.h"
#include "path_text.h"
#include "resource.h"
#include "single_instance.h"
#include "tessaline_app.h"
#include "trash.h"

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
    // Already running for this user and display: that window opens it, and this start ends.
    SingleInstance instance(SingleInstance::defaultSocketPath());
    switch (instance.handOverOrClaim(openPath)) {
    case SingleInstance::Answer::None:
        break;
    case SingleInstance::Answer::Opened:
    case SingleInstance::Answer::Later:
        std::fprintf(stderr, "tessaline: handed over to the running window\n");
        return 0;
    case SingleInstance::Answer::Missing:
        std::fprintf(stderr, "tessaline: %s: %s\n", openPath ? openPath->c_str() : "",
                     std::strerror(ENOENT));
        return 0;
    }
    if (!instance.claimed())
        std::fprintf(stderr, "tessaline: cannot listen for later starts; they will open their "
                             "own window\n");
    // What a run stopped in the middle of a file operation left is finished or rolled back,
    // by the one running copy only.
    FileJournal journal(journalFolderOf("tessaline"));
    std::vector<std::string> recovered;
    if (instance.claimed())
        recovered = journal.recover(&removeRecordsWithoutFile);
    setFileJournal(&journal);

    CTessalineApp app;
    instance.setOpener([&app](const std::string& path) { return app.openHandedOver(path); });
    if (!app.start(openPath))
        return 1;
    for (const std::string& told : recovered)
        app.showStatus(told);
    QObject::connect(app.mainFrame(), &CMainFrame::closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
