#pragma once

#include <string>

class QString;

// What the sorting view tells the window around it: the status bar's three panes and the
// caption's document title.
class ViewFrame
{
public:
    virtual ~ViewFrame() = default;
    virtual void setStatusText(const QString& text) = 0;    // pane 0
    virtual void setFileCountText(const QString& text) = 0; // pane 1
    virtual void setAutoText(const QString& text) = 0;      // pane 2
    virtual void setDocumentTitle(const std::string& title) = 0;
};
