/*
 * Stands in for the scan window in tests. Each ScanUi call is appended to log as a short text in
 * call order, so a test can compare whole sequences of calls. The latest status, the three enabled
 * flags and every invalid-directory message are also kept for direct checks. The flags start true,
 * so a test sees a change only after a call turns one off.
 */
#pragma once

#include <string>
#include <vector>

#include "scan_engine.h"

// Records everything a scan asks of its window, in order.
class RecordingScanUi : public ScanUi
{
public:
    void setStatus(const std::string& text) override
    {
        m_status = text;
        log.push_back("status " + text);
    }
    std::string status() const { return m_status; }
    void setScanEnabled(bool on) override
    {
        // The comma operator sets the flag and then logs, in that order, within one statement.
        scanEnabled = on, log.push_back(on ? "scan on" : "scan off");
    }
    void setCloseEnabled(bool on) override
    {
        closeEnabled = on, log.push_back(on ? "close on" : "close off");
    }
    void setDeleteEnabled(bool on) override
    {
        deleteEnabled = on, log.push_back(on ? "delete on" : "delete off");
    }
    void hideToTrayWith() override { log.push_back("hide to tray"); }
    void setBusy(bool busy) override { log.push_back(busy ? "busy" : "not busy"); }
    void refillList() override { log.push_back("refill"); }
    void reportInvalidDirectory(const std::string& message) override
    {
        messages.push_back(message);
        log.push_back("message " + message);
    }
    void playSound(const std::string& file) override { log.push_back("sound " + file); }

    std::vector<std::string> log;
    std::vector<std::string> messages;
    bool scanEnabled = true;
    bool closeEnabled = true;
    bool deleteEnabled = true;

private:
    // Read only through status(), while log keeps every earlier status as well.
    std::string m_status;
};
