#pragma once

#include <memory>
#include <string>

#include "conflict_resolver.h"
#include "scan_dialog_model.h"
#include "sort_settings.h"
#include "view_frame.h"

class CMainFrame;
class QWidget;
class CTessalineDoc;
struct ProgramSettings;

// The settings as the sorting view sees them: the document's ProgramSettings.
class ProgramSortSettings : public SortSettings
{
public:
    explicit ProgramSortSettings(ProgramSettings& settings) : m_settings(settings) {}

    int fitPicToWindow() const override;
    void setFitPicToWindow(int on) override;
    int centerPic() const override;
    void setCenterPic(int on) override;
    int moveFiles() const override;
    int useRecyclingBin() const override;
    int filterFlags() const override;
    int selectionSet() const override;
    void setSelectionSet(int index) override;
    std::string targetName(int i) const override;
    std::string targetDir(int i) const override;
    std::string home() const override;

private:
    ProgramSettings& m_settings;
};

// The main window as the sorting view sees it: the status bar's panes and the caption.
class MainFrameViewFrame : public ViewFrame
{
public:
    MainFrameViewFrame(CMainFrame& frame, CTessalineDoc& doc) : m_frame(frame), m_doc(doc) {}

    void setStatusText(const QString& text) override;
    void setFileCountText(const QString& text) override;
    void setAutoText(const QString& text) override;
    void setDocumentTitle(const std::string& title) override;

private:
    CMainFrame& m_frame;
    CTessalineDoc& m_doc;
};

// A name clash at a destination, answered by the comparison dialog in its conflict mode.
class ComparisonConflictResolver : public ConflictResolver
{
public:
    explicit ComparisonConflictResolver(QWidget* parent) : m_parent(parent) {}
    ConflictResolution resolveConflict(const std::string& current, const std::string& existing,
                                       bool move) override;

private:
    QWidget* m_parent;
};

// The duplicate finder's settings: the document's ProgramSettings.
class ProgramScanSettings : public ScanSettingsStore
{
public:
    explicit ProgramScanSettings(ProgramSettings& settings) : m_settings(settings) {}

    std::string sourceDir() const override;
    void setSourceDir(const std::string& folder) override;
    std::string archiveDir() const override;
    void setArchiveDir(const std::string& folder) override;
    std::string home() const override;
    bool scanFileSizes() const override;
    void setScanFileSizes(bool on) override;
    bool minimizeOnScan() const override;
    void setMinimizeOnScan(bool on) override;
    bool moveFiles() const override;
    bool useRecyclingBin() const override;

private:
    ProgramSettings& m_settings;
};
