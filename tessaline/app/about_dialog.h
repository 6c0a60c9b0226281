#pragma once

#include <QDialog>

// The About box: program icon, version and a line about the program.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};
