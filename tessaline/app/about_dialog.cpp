/*
 * Builds the About box as a grid. The program icon spans two rows on the left, the version and a
 * second line sit stacked in the middle column, and one OK button on the right spans both rows.
 * The button is the default and accepts the dialog.
 */
#include "about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app_icons.h"
#include "path_text.h"
#include "resource.h"
#include "version.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(text::kAboutCaption));

    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(32, 32));
    auto* version = new QLabel(uiText(text::kAboutVersionPrefix) + uiText(kProgramVersion), this);
    auto* line = new QLabel(QString::fromUtf8(text::kAboutSecondLine), this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        buttons->addButton(QString::fromUtf8(text::kOk), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(line, 1, 1);
    layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    // The dialog is held at its layout's size hint, so the user cannot resize it and it grows only
    // if its texts do.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
