#pragma once

#include <QDialog>

// "About Norvane": the program's icon, its version line and OK.
class NorvaneAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NorvaneAboutDialog(QWidget* parent = nullptr);
};
