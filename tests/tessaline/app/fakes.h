/*
 * Fakes for the tray and message services a CMainFrame is built with. The tray's availability is
 * fixed when it is made, and it counts adds and keeps the last tip; the message service keeps each
 * error as one line of text.
 */
#pragma once

#include <QStringList>

#include "message_service.h"
#include "tray_icon.h"

// A notification area whose presence the test decides.
class FakeTray : public TrayIcon
{
public:
    explicit FakeTray(bool available = true) : m_available(available) {}

    bool isAvailable() const override { return m_available; }
    void add(const QIcon& /*icon*/, const QString& text) override
    {
        m_shown = true;
        ++adds;
        tip = text;
    }
    void remove() override { m_shown = false; }
    bool isShown() const override { return m_shown; }
    // Lets a test stand in for the user's double-click on the icon.
    void doubleClick() { Q_EMIT doubleClicked(); }

    QString tip;
    int adds = 0;

private:
    bool m_available;
    bool m_shown = false;
};

// Records the messages instead of showing them.
class FakeMessages : public MessageService
{
public:
    void error(QWidget* /*parent*/, const QString& title, const QString& text) override
    {
        // Title and text are joined with a colon, so a test can search one string for both the
        // path and the reason.
        errors << title + QStringLiteral(": ") + text;
    }
    QStringList errors;
};
