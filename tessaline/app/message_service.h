#pragma once

#include <QString>

class QWidget;

// Message boxes, behind an interface so that tests can answer them.
class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Plain modal message boxes.
class DialogMessageService : public MessageService
{
public:
    void error(QWidget* parent, const QString& title, const QString& text) override;
};
