#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "conflict_resolver.h"
#include "message_service.h"
#include "shell_file_operation.h"
#include "shell_services.h"
#include "single_instance.h"
#include "splash_window.h"
#include "tray_icon.h"

class CMainFrame;
class CTessalineDoc;
class CTessalineView;
class MainFrameViewFrame;
class ProgramScanSettings;
class ProgramSortSettings;
class QPixmap;

// What the program uses of the desktop; tests put fakes in their place.
struct AppServices
{
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<MessageService> messages;
    // The sorting view's questions, file opening, file error reports and name clashes.
    std::unique_ptr<UserPrompts> prompts = nullptr;
    std::unique_ptr<FileOpener> opener = nullptr;
    std::unique_ptr<FileErrorReporter> errors = nullptr;
    std::unique_ptr<ConflictResolver> conflicts = nullptr;
};

// The application object: starts the program, owns the document and the main window, and sees
// every event first so that a key or click during the splash only removes the splash.
class CTessalineApp : public QObject
{
    Q_OBJECT

public:
    using Services = AppServices;

    // Services left empty get the desktop's own.
    explicit CTessalineApp(Services services = {}, QObject* parent = nullptr);
    ~CTessalineApp() override;

    // Creates the document and the main window and shows them, with `openPath` (an absolute
    // folder or file named on the command line) open when given. False ends the program.
    bool start(const std::optional<std::string>& openPath = std::nullopt);

    CMainFrame* mainFrame() const { return m_frame.get(); }
    CTessalineView* view() const { return m_view; }
    CTessalineDoc* document() const { return m_doc.get(); }
    SplashWindow* splash() const { return m_splash; }

    void setSplashEnabled(bool enabled) { m_splashEnabled = enabled; }
    void showSplash(const QPixmap& picture);
    // "&Scan Directory": the duplicate finder's window, modal, with no owner.
    void runScanDialog(QWidget* parent);
    // A folder or picture named by a later start of the program (empty: none): the window
    // comes to the front and opens it, at once or, while a dialog is open, once it closes.
    SingleInstance::Answer openHandedOver(const std::string& path);
    // A text for the status line (what the start found to tell).
    void showStatus(const std::string& text);
    void hideSplash();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services m_services;
    std::unique_ptr<CTessalineDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<ProgramSortSettings> m_sortSettings;
    std::unique_ptr<MainFrameViewFrame> m_viewFrame;
    std::unique_ptr<ProgramScanSettings> m_scanSettings;
    CTessalineView* m_view = nullptr; // owned by the frame
    QPointer<SplashWindow> m_splash;
    bool m_splashEnabled = true;
    std::optional<std::string> m_handedOver; // waiting for a dialog to close
    QTimer m_handOverTimer;

    void bringToFront();
    bool openNamedPath(const std::string& path);
};
