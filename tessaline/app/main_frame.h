#pragma once

#include <map>

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include "config_values.h"

class CTessalineDoc;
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
    static constexpr int kPaneCount = 3;

    CMainFrame(CTessalineDoc& doc, TrayIcon& tray, MessageService& messages,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    void hideToTray();
    void hideToTrayWith(QWidget* companion);

    void setCommandTarget(CommandTarget* target) { m_view = target; }
    QAction* commandAction(int id) const;
    QToolBar* toolBar() const { return m_toolBar; }
    void runCommand(int id);
    void updateCommandStates();

    void setPaneText(int pane, const QString& text);
    QString paneText(int pane) const;
    void updateCaption();

    // The outer rectangle (frame included), as the profile stores it.
    void applyWindowRect(const WindowRect& rect);
    WindowRect windowRect() const;

Q_SIGNALS:
    // The window was closed and the settings were written: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void restoreBarState();
    void saveBarState();
    void showAbout();
    void onTrayDoubleClicked();

    CTessalineDoc& m_doc;
    TrayIcon& m_tray;
    MessageService& m_messages;
    CommandTarget* m_view = nullptr;
    QPointer<QWidget> m_companion;
    std::map<int, QAction*> m_actions;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_panes[kPaneCount] = {};
    // The rectangle restored at start and the client size asked for it: while the window keeps
    // its place and that size, the very same rectangle is written back, whatever frame the
    // window manager added meanwhile.
    WindowRect m_restoredRect;
    QSize m_restoredClientSize;
    bool m_frameFitted = false;
};
