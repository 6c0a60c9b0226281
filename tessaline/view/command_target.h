#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

// Whether a command can run now, and whether it shows as checked.
struct CommandState
{
    CommandState() = default;
    CommandState(bool isEnabled, bool isChecked, std::string menuText = {})
        : enabled(isEnabled), checked(isChecked), text(std::move(menuText))
    {}

    bool enabled = true;
    bool checked = false;
    std::string text; // the menu text when it changes with the state; empty: the fixed one
};

// Something the main window routes commands to before handling them itself: the sorting view.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;

    // Runs the command. False when the command is not this target's.
    virtual bool onCommand(int id) = 0;
    // The command's state now; nothing when the command is not this target's.
    virtual std::optional<CommandState> commandState(int id) const = 0;
    // Brings the status bar's indicators up to date; asked whenever the states are.
    virtual void updateIndicators() {}

    // Whom to tell that states changed outside a command (a file appeared, a picture loaded).
    void setStatesChangedListener(std::function<void()> listener)
    {
        m_statesChanged = std::move(listener);
    }

protected:
    void notifyStatesChanged() const
    {
        if (m_statesChanged)
            m_statesChanged();
    }

private:
    std::function<void()> m_statesChanged;
};
