/*
 * Turns a left-button release over the button into the released signal, carrying the button's
 * index and whether Shift was held. Space and Select never press it.
 */
#include "target_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

TargetButton::TargetButton(int index, QWidget* parent) : QPushButton(parent), m_index(index) {}

void TargetButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the base handler runs, because the base handler clears the down state. A release
    // dragged off the button sends nothing.
    const bool send = event->button() == Qt::LeftButton && isDown() &&
                      rect().contains(event->position().toPoint());
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    QPushButton::mouseReleaseEvent(event); // drawn up again, the mouse let go
    if (send)
        Q_EMIT released(m_index, shift);
}

void TargetButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        event->ignore(); // the keyboard does not send pictures away
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TargetButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        event->ignore();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}
