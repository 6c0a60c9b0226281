#pragma once

#include <memory>

#include <QObject>
#include <QPointer>

#include "message_service.h"
#include "splash_window.h"
#include "tray_icon.h"

class CMainFrame;
class CTessalineDoc;
class QPixmap;

// The application object: starts the program, owns the document and the main window, and sees
// every event first so that a key or click during the splash only removes the splash.
class CTessalineApp : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        std::unique_ptr<TrayIcon> tray;
        std::unique_ptr<MessageService> messages;
    };

    // Services left empty get the desktop's own.
    explicit CTessalineApp(Services services = {}, QObject* parent = nullptr);
    ~CTessalineApp() override;

    // Creates the document and the main window and shows them. False ends the program.
    bool start();

    CMainFrame* mainFrame() const { return m_frame.get(); }
    CTessalineDoc* document() const { return m_doc.get(); }
    SplashWindow* splash() const { return m_splash; }

    void setSplashEnabled(bool enabled) { m_splashEnabled = enabled; }
    void showSplash(const QPixmap& picture);
    void hideSplash();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services m_services;
    std::unique_ptr<CTessalineDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    QPointer<SplashWindow> m_splash;
    bool m_splashEnabled = true;
};
