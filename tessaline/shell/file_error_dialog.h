#pragma once

#include "shell_file_operation.h"

class QWidget;

// Tells the user in a message box why a file operation failed.
class FileErrorDialog : public FileErrorReporter
{
public:
    explicit FileErrorDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    void report(const FileError& error) override;

private:
    QWidget* m_parent;
};
