/*
 * Builds the fixed-size About box with the program icon, the version line and a default OK button
 * that accepts the dialog. Every size and position is given in dialog units of the dialog's font,
 * so the box grows or shrinks with that font.
 */
#include "norvane_about_dialog.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "dialog_units.h"
#include "norvane_icon.h"
#include "norvane_texts.h"
#include "path_text.h"

NorvaneAboutDialog::NorvaneAboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(uiText(norvane_text::kAboutCaption));
    const DialogUnits units(font());
    setFixedSize(units.size(225, 44));

    auto* icon = new QLabel(this);
    // The icon is rendered at 32 × 32 pixels into a cell of 20 × 20 units.
    icon->setPixmap(norvaneIcon().pixmap(32, 32));
    auto* version = new QLabel(uiText(norvane_text::kAboutVersion), this);
    auto* ok = new QPushButton(uiText(norvane_text::kOk), this);
    ok->setDefault(true);
    units.place(icon, 11, 11, 20, 20);
    units.place(version, 40, 14, 119, 10);
    units.place(ok, 168, 12, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
