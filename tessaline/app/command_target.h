#pragma once

// Something the main window routes commands to before handling them itself.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // Returns true when the command was handled.
    virtual bool onCommand(int id) = 0;
    // Whether the command can run now; commands nobody speaks for are enabled.
    virtual bool isCommandEnabled(int id) const = 0;
    virtual bool isCommandChecked(int id) const = 0;
};
