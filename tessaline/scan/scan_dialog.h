#pragma once

#include <functional>
#include <map>
#include <string>

#include <QDialog>
#include <QElapsedTimer>

#include "match_list.h"
#include "scan_dialog_model.h"
#include "scan_engine.h"
#include "scan_window_hooks.h"
#include "source_index.h"

class FileErrorReporter;
class MatchListModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class UserPrompts;

// "Disk Scan Comparison": the duplicate finder's window. The user picks the folders, a mode
// and the options, runs the scan (which reports to this window through ScanUi), deletes the
// source files of chosen lines, and opens the comparison dialog on a line.
class ScanDialog : public QDialog, public ScanUi
{
    Q_OBJECT

public:
    // What the dialog uses of the world around it; empty ones get the desktop's own.
    struct Services
    {
        UserPrompts* prompts = nullptr; // the questions and messages
        FileErrorReporter* errors = nullptr;
        ScanWindowHooks hooks;
        // Plays a sound file to its end.
        std::function<void(const std::string& file)> playSound = nullptr;
        // The folder chooser behind "Browse": the folder chosen.
        std::function<std::string(QWidget* parent)> chooseFolder = nullptr;
        // The comparison dialog in list mode; the Index of the entry it showed last.
        std::function<int(QWidget* parent, const MatchList& list, int entry,
                          std::function<int()> lines, bool moveFiles, bool useRecyclingBin)>
            compare = nullptr;
    };

    ScanDialog(ScanSettingsStore& store, Services services, QWidget* parent = nullptr);
    ~ScanDialog() override;

    // The scan, as the Scan button runs it.
    void scan();
    bool scanning() const { return m_engine.scanning(); }
    const MatchList& matches() const { return m_matches; }
    const ScanDialogValues& values() const { return m_values; }
    int lineCount() const;

    // The controls, by their numbers, for tests and screen readers' sake.
    QWidget* control(int id) const { return m_controls.at(id); }
    QListView* list() const { return m_list; }
    QLabel* statusLine() const { return m_status; }

    // ScanUi
    void setStatus(const std::string& text) override;
    void setScanEnabled(bool enabled) override;
    void setCloseEnabled(bool enabled) override;
    void setDeleteEnabled(bool enabled) override;
    void hideToTrayWith() override;
    void setBusy(bool busy) override;
    void refillList() override;
    void reportInvalidDirectory(const std::string& message) override;
    void playSound(const std::string& file) override;

    // Called with each status text while a scan runs (tests look in then).
    std::function<void()> duringScan;

public Q_SLOTS:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void takeValues();
    void showValues();
    void pickMode(ScanMode mode);
    void browse(QLineEdit* edit);
    // Scan can be pressed while every folder the chosen mode reads is named.
    void updateScanEnabled();
    void stopScan();
    void deleteSelected();
    void compareLine(int line);
    void closeByButton();

    ScanSettingsStore& m_store;
    Services m_services;
    SourceIndex m_index;
    MatchList m_matches;
    ScanEngine m_engine;
    ScanDialogValues m_values;
    std::map<int, QWidget*> m_controls;
    QLineEdit* m_source = nullptr;
    QLineEdit* m_archives = nullptr;
    QCheckBox* m_sourceSubdirs = nullptr;
    QCheckBox* m_archiveSubdirs = nullptr;
    std::map<ScanMode, QRadioButton*> m_modes;
    QCheckBox* m_includeSizes = nullptr;
    QCheckBox* m_minimize = nullptr;
    QPushButton* m_scan = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_delete = nullptr;
    QListView* m_list = nullptr;
    MatchListModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    std::string m_statusText;
    QElapsedTimer m_sinceShown; // the status line is painted at most about 30 times a second
    bool m_busy = false;
    bool m_lastSizes = true; // the last scan matched sizes too
};
