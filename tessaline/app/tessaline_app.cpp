/*
 * Starts the program and ties its parts together. The constructor fills empty service slots with
 * desktop ones. start builds, in this order, the document from the profile, the main window, the
 * settings adapters and the view, because each is passed by reference to the next. A path from a
 * later start arrives through openHandedOver, which opens it at once or parks it until no modal
 * dialog is active, checked by a timer. While the splash shows, an application-wide event filter
 * swallows keys and clicks and removes the splash.
 */
#include "tessaline_app.h"

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app_icons.h"
#include "file_error_dialog.h"
#include "main_frame.h"
#include "message_service.h"
#include "option_dialogs.h"
#include "path_text.h"
#include "program_settings.h"
#include "resource.h"
#include "scan_dialog.h"
#include "shell_services.h"
#include "splash_window.h"
#include "tessaline_doc.h"
#include "tessaline_view.h"
#include "tray_icon.h"
#include "view_services.h"
#include "window_placement.h"

namespace {

// Where windows may go: each screen without its panels.
std::vector<WindowRect> availableScreenAreas()
{
    // Turns each screen's available geometry into left, top, right and bottom, where right and
    // bottom lie one past the last pixel: an area 1920 wide at x 0 gives right 1920.
    std::vector<WindowRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas.push_back(
            {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    }
    return areas;
}

} // namespace

CTessalineApp::CTessalineApp(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // Only empty slots are filled, so fakes put in by tests stay in place.
    if (!m_services.tray)
        m_services.tray = std::make_unique<SystemTrayIcon>();
    if (!m_services.messages)
        m_services.messages = std::make_unique<DialogMessageService>();
    if (!m_services.prompts)
        m_services.prompts = std::make_unique<DialogUserPrompts>();
    if (!m_services.opener)
        m_services.opener = std::make_unique<DesktopFileOpener>();
}

CTessalineApp::~CTessalineApp()
{
    hideSplash();
}

bool CTessalineApp::start(const std::optional<std::string>& openPath)
{
    m_doc = std::make_unique<CTessalineDoc>(profilePath(kProfileName));
    // The active set's home folder is where the program works; a missing one leaves the
    // folder the program was started in.
    m_doc->settings().targets.enterHome();
    m_frame = std::make_unique<CMainFrame>(*m_doc, *m_services.tray, *m_services.messages);
    // These two need the main window as their dialog parent, so they can only be made once the
    // frame exists.
    if (!m_services.errors)
        m_services.errors = std::make_unique<FileErrorDialog>(m_frame.get());
    if (!m_services.conflicts)
        m_services.conflicts = std::make_unique<ComparisonConflictResolver>(m_frame.get());
    m_sortSettings = std::make_unique<ProgramSortSettings>(m_doc->settings());
    m_viewFrame = std::make_unique<MainFrameViewFrame>(*m_frame, *m_doc);
    ShellServices shell{m_services.prompts.get(), m_services.opener.get(), m_services.errors.get(),
                        m_services.conflicts.get()};
    // Kept as a raw pointer: after setView the frame owns it.
    m_view = new CTessalineView(*m_sortSettings, *m_viewFrame, shell);
    m_scanSettings = std::make_unique<ProgramScanSettings>(m_doc->settings());
    ProgramSettings& settings = m_doc->settings();
    // The callbacks hold a reference to the document's settings, which stay valid as long as m_doc
    // lives.
    m_view->setDialogs({
        [this](QWidget* parent) { runScanDialog(parent); },
        [&settings](QWidget* parent) { ProgramConfigDialog(settings.config, parent).exec(); },
        [&settings](QWidget* parent) { TargetDirectoriesDialog(settings.targets, parent).exec(); },
        [&settings](QWidget* parent) { FileTypesDialog(settings.config, parent).exec(); },
    });
    m_frame->setView(m_view, m_view);
    // After a read error the program goes on, and writeProfile will leave the profile file alone
    // at exit.
    if (m_doc->readError()) {
        m_services.messages->error(
            nullptr, uiText(text::kProgramTitle),
            uiText(text::kProfileNotRead)
                .arg(pathToDisplay(m_doc->profile().path()), uiText(m_doc->readError().message())));
    }
    m_view->initialise();
    if (openPath)
        openNamedPath(*openPath); // without it, started as without it
    // Every 250 ms the handler checks whether the modal dialog is gone, and it stops the timer
    // once it takes the parked path.
    m_handOverTimer.setInterval(250);
    connect(&m_handOverTimer, &QTimer::timeout, this, [this] {
        if (QApplication::activeModalWidget() || !m_handedOver)
            return;
        m_handOverTimer.stop();
        // exchange empties the parked path before it is opened, so a later tick finds nothing to
        // take.
        const std::string path = *std::exchange(m_handedOver, std::nullopt);
        bringToFront();
        if (!path.empty())
            openNamedPath(path);
    });
    // The splash is created before the frame is shown and raised afterwards, so it stays above the
    // window.
    showSplash(splashPicture());
    // The stored rectangle is fitted to the screen areas that are available now.
    m_frame->applyWindowRect(
        placeWindow(m_doc->settings().config.windowRect(), availableScreenAreas()));
    m_frame->show();
    if (m_splash)
        m_splash->raise();
    return true;
}

bool CTessalineApp::openNamedPath(const std::string& path)
{
    if (m_view->openPath(path))
        return true;
    // The status line says why.
    m_viewFrame->setStatusText(
        uiText(text::kCannotOpenPath).arg(pathToDisplay(path), uiText(std::strerror(ENOENT))));
    return false;
}

void CTessalineApp::showStatus(const std::string& text)
{
    if (m_viewFrame)
        m_viewFrame->setStatusText(uiText(text));
}

void CTessalineApp::bringToFront()
{
    if (!m_frame || !m_frame->isVisible())
        return; // hidden to the notification area while a scan runs
    if (m_frame->isMinimized())
        m_frame->showNormal();
    m_frame->raise();
    m_frame->activateWindow();
}

SingleInstance::Answer CTessalineApp::openHandedOver(const std::string& path)
{
    // Before start has made the view nothing can be opened, and the sending start hears None.
    if (!m_view)
        return SingleInstance::Answer::None;
    // A modal dialog blocks the window, so the dialog is raised instead and the path waits; a
    // later hand-over replaces one that is still waiting.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
        m_handedOver = path;
        m_handOverTimer.start();
        return SingleInstance::Answer::Later;
    }
    bringToFront();
    // An empty path only brings the window forward and counts as opened.
    if (path.empty() || openNamedPath(path))
        return SingleInstance::Answer::Opened;
    return SingleInstance::Answer::Missing;
}

void CTessalineApp::runScanDialog(QWidget* parent)
{
    ScanDialog::Services services;
    services.prompts = m_services.prompts.get();
    services.errors = m_services.errors.get();
    // Lets the scan dialog hide the main window to the notification area along with itself.
    services.hooks.hideToTrayWith = [this](QWidget* dialog) { m_frame->hideToTrayWith(dialog); };
    ScanDialog dialog(*m_scanSettings, std::move(services), parent);
    dialog.exec();
}

void CTessalineApp::showSplash(const QPixmap& picture)
{
    // Does nothing when the splash is disabled, already showing, or the picture is null.
    if (!m_splashEnabled || m_splash || picture.isNull())
        return;
    m_splash = new SplashWindow(picture, m_frame.get());
    connect(m_splash, &SplashWindow::expired, this, &CTessalineApp::hideSplash);
    // Every key and click of the application comes here first while the splash shows.
    qApp->installEventFilter(this);
    m_splash->show();
    // repaint draws at once instead of waiting for the event loop, which the rest of start keeps
    // busy.
    m_splash->repaint();
}

void CTessalineApp::hideSplash()
{
    if (!m_splash)
        return;
    // The filter comes off first, so events reach widgets normally from now on.
    qApp->removeEventFilter(this);
    m_splash->hide();
    m_splash->deleteLater(); // it may be in the middle of its own timer signal
    // Cleared at once; the QPointer would also clear itself if the window were deleted elsewhere.
    m_splash = nullptr;
    if (m_frame)
        m_frame->repaint();
}

bool CTessalineApp::eventFilter(QObject* watched, QEvent* event)
{
    if (m_splash) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepted, the key is no shortcut: it reaches the window as a key press, which
            // removes the splash and nothing else.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            // The press is consumed: it hides the splash and reaches no widget.
            hideSplash();
            return true;
        default:
            break;
        }
    }
    // Once the splash is gone, every event passes through untouched.
    return QObject::eventFilter(watched, event);
}
