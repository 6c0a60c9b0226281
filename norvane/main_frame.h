#pragma once

#include <memory>
#include <string>

#include <QMainWindow>

#include "norvane_settings.h"

class CNorvaneView;
class ReplacerModel;

// Norvane's one window: fixed in size, a File and a Help menu and "Exit!", the replacer view
// as its whole working area. It keeps the settings and the backup folder of the run, and its
// exit sequence saves the one and removes this run's backups from the other.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CNorvaneView* view() const { return m_view; }
    const std::string& startFolder() const { return m_startFolder; }
    const std::string& backupFolder() const { return m_backupFolder; }
    // The placement that the exit sequence stores as "WindowPos".
    WindowPlacement placement() const;

    void showAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Saves the settings and removes this run's backups; once per run.
    void exitSequence();

    std::string m_startFolder;
    std::string m_backupFolder;
    std::unique_ptr<ReplacerModel> m_model;
    CNorvaneView* m_view;
    bool m_exited = false;
};
