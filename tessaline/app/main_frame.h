#pragma once

#include <array>
#include <map>

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include "config_values.h"
#include "resource.h"
#include "tessaline_doc.h"

class CommandTarget;
class MessageService;
class QAction;
class QLabel;
class QToolBar;
class TrayIcon;

// The main window: menu bar, toolbar, status bar with three panes, and the notification-area
// icon it hides behind. Commands arrive by identifier and go to the view first.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame(CTessalineDoc& doc, TrayIcon& tray, MessageService& messages,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    void hideToTray();
    void hideToTrayWith(QWidget* companion);

    // Installs the view that fills the window and takes commands first. The frame owns the
    // widget from then on; `target` must live as long as it.
    void setView(QWidget* view, CommandTarget* target);
    QAction* commandAction(int id) const;
    QToolBar* toolBar() const { return m_toolBar; }
    // Routes a command: to the view when it is the view's, else to the frame. A disabled
    // command does nothing.
    void runCommand(int id);
    // Brings the menus', toolbar's and accelerators' enabled and checked states up to date.
    // Runs whenever the event loop goes idle and when the view says its states changed.
    void updateCommandStates();

    void setPaneText(Pane pane, const QString& text);
    QString paneText(Pane pane) const;
    void updateCaption();

    // The outer rectangle (frame included), as the profile stores it.
    void applyWindowRect(const WindowRect& rect);
    WindowRect windowRect() const;

Q_SIGNALS:
    // The window was closed and the settings were written: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void restoreBarState();
    void saveBarState();
    void showAbout();
    void onTrayDoubleClicked();
    void fitFrameToRestoredRect();
    bool isFrameCommand(int id) const;
    void reportProfileWrite(const CTessalineDoc::WriteResult& result);
    void runFrameCommand(int id);
    QLabel* pane(Pane which) const { return m_panes[static_cast<std::size_t>(which)]; }

    CTessalineDoc& m_doc;
    TrayIcon& m_tray;
    MessageService& m_messages;
    CommandTarget* m_view = nullptr;
    QPointer<QWidget> m_companion;
    std::map<int, QAction*> m_actions;
    QToolBar* m_toolBar = nullptr;
    std::array<QLabel*, kPaneCount> m_panes = {};
    // The outer rectangle restored at start; once the window manager's frame is known the
    // window is fitted to it, once.
    WindowRect m_restoredRect;
    bool m_frameFitted = false;
};
