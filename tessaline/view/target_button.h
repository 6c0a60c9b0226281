#pragma once

#include <QPushButton>

// A destination button: it sends the current picture away when the left mouse button is
// released over it, Shift reversing move and copy. It answers the mouse only; the keyboard's
// "click" does nothing.
class TargetButton : public QPushButton
{
    Q_OBJECT

public:
    TargetButton(int index, QWidget* parent = nullptr);
    int index() const { return m_index; }

Q_SIGNALS:
    void released(int index, bool shift);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int m_index;
};
