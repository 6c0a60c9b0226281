/*
 * Stores the duplicate finder's settings in public fields, so a test can seed them directly and
 * read back what the code under test stored through the ScanSettingsStore overrides.
 */
#pragma once

#include <string>

#include "scan_dialog_model.h"

// The duplicate finder's settings held in the test.
class FakeScanStore : public ScanSettingsStore
{
public:
    std::string sourceDir() const override { return source; }
    void setSourceDir(const std::string& f) override { source = f; }
    std::string archiveDir() const override { return archives; }
    void setArchiveDir(const std::string& f) override { archives = f; }
    std::string home() const override { return homeFolder; }
    bool scanFileSizes() const override { return sizes; }
    void setScanFileSizes(bool on) override { sizes = on; }
    bool minimizeOnScan() const override { return minimize; }
    void setMinimizeOnScan(bool on) override { minimize = on; }
    // Fixed at true, with no field or setter behind it.
    bool moveFiles() const override { return true; }
    bool useRecyclingBin() const override { return trash; }
    // home() has no setter override, so a test changes homeFolder by assigning the field itself.
    std::string source, archives, homeFolder = "/home/folder";
    bool sizes = true, minimize = false, trash = false;
};
