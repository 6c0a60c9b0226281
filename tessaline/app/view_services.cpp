/*
 * Adapts the shared ProgramSettings, the main frame and the document to the narrow interfaces used
 * by the view and the scan dialog. Every accessor reads or writes the settings directly, without
 * caching, so a change reaches the profile when the settings are saved at exit.
 * ComparisonConflictResolver shows the comparison dialog and turns the dialog's model into a
 * ConflictResolution.
 */
#include "view_services.h"

#include "comparison_dialog.h"
#include "main_frame.h"
#include "program_settings.h"
#include "tessaline_doc.h"

int ProgramSortSettings::fitPicToWindow() const
{
    // The sort flags pass through unchanged as ints.
    return m_settings.config.fitPicToWindow();
}

void ProgramSortSettings::setFitPicToWindow(int on)
{
    m_settings.config.setFitPicToWindow(on);
}

int ProgramSortSettings::centerPic() const
{
    return m_settings.config.centerPic();
}

void ProgramSortSettings::setCenterPic(int on)
{
    m_settings.config.setCenterPic(on);
}

int ProgramSortSettings::moveFiles() const
{
    return m_settings.config.moveFiles();
}

int ProgramSortSettings::useRecyclingBin() const
{
    return m_settings.config.useRecyclingBin();
}

int ProgramSortSettings::filterFlags() const
{
    return m_settings.config.filterFlags();
}

int ProgramSortSettings::selectionSet() const
{
    return m_settings.targets.selectionSet();
}

void ProgramSortSettings::setSelectionSet(int index)
{
    // Out-of-range indexes become 0 inside setSelectionSet.
    m_settings.targets.setSelectionSet(index);
}

std::string ProgramSortSettings::targetName(int i) const
{
    // Returned by value, so the copy stays valid after the active set changes.
    return m_settings.targets.targetName(i);
}

std::string ProgramSortSettings::targetDir(int i) const
{
    return m_settings.targets.targetDir(i);
}

std::string ProgramSortSettings::home() const
{
    return m_settings.targets.home();
}

void MainFrameViewFrame::setStatusText(const QString& text)
{
    // Each setter writes one pane of the frame's status bar.
    m_frame.setPaneText(Pane::Status, text);
}

void MainFrameViewFrame::setFileCountText(const QString& text)
{
    m_frame.setPaneText(Pane::FileCount, text);
}

void MainFrameViewFrame::setAutoText(const QString& text)
{
    m_frame.setPaneText(Pane::Auto, text);
}

void MainFrameViewFrame::setDocumentTitle(const std::string& title)
{
    // The title is stored first, so that updateCaption reads the new one.
    m_doc.setTitle(title);
    m_frame.updateCaption();
}

ConflictResolution ComparisonConflictResolver::resolveConflict(const std::string& current,
                                                               const std::string& existing,
                                                               bool move)
{
    // exec blocks until the modal dialog closes, and only then is its model read.
    ComparisonDialog dialog(current, existing, move, m_parent);
    dialog.exec();
    const ComparisonModel& model = dialog.model();
    // The model's action is cast to ConflictAction, so both enumerations must keep matching
    // values.
    return {static_cast<ConflictAction>(model.action()), model.newName(), model.reload()};
}

std::string ProgramScanSettings::sourceDir() const
{
    return m_settings.targets.sourceDir();
}

void ProgramScanSettings::setSourceDir(const std::string& folder)
{
    m_settings.targets.setSourceDir(folder);
}

std::string ProgramScanSettings::archiveDir() const
{
    return m_settings.targets.archiveDir();
}

void ProgramScanSettings::setArchiveDir(const std::string& folder)
{
    m_settings.targets.setArchiveDir(folder);
}

std::string ProgramScanSettings::home() const
{
    return m_settings.targets.home();
}

bool ProgramScanSettings::scanFileSizes() const
{
    // Stored as an int flag: any nonzero value reads as on, and the setter writes 1 or 0.
    return m_settings.config.scanFileSizes() != 0;
}

void ProgramScanSettings::setScanFileSizes(bool on)
{
    m_settings.config.setScanFileSizes(on ? 1 : 0);
}

bool ProgramScanSettings::minimizeOnScan() const
{
    return m_settings.config.minimizeOnScan() != 0;
}

void ProgramScanSettings::setMinimizeOnScan(bool on)
{
    m_settings.config.setMinimizeOnScan(on ? 1 : 0);
}

bool ProgramScanSettings::moveFiles() const
{
    // Same int-to-bool reading as the scan flags, shared with the sort settings' moveFiles.
    return m_settings.config.moveFiles() != 0;
}

bool ProgramScanSettings::useRecyclingBin() const
{
    return m_settings.config.useRecyclingBin() != 0;
}
