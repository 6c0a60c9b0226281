/*
 * Shows each error as a modal critical message box and returns once the user dismisses it.
 */
#include "message_service.h"

#include <QMessageBox>

void DialogMessageService::error(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}
