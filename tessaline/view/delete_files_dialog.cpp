/*
 * Builds the pattern dialog and turns its text into the pattern the caller reads after it closes.
 * setUp shows the current name as display text and clears any earlier pattern. done runs for
 * Delete, Cancel, Escape and the close box alike, and sets the pattern: empty unless accepted, the
 * name's own bytes when the text was left unchanged, else the edited text converted back to a
 * path.
 */
#include "delete_files_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "path_text.h"
#include "view_texts.h"

DeleteFilesDialog::DeleteFilesDialog(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(uiText(view_text::kDeleteFilesTitle));
    auto* prompt = new QLabel(uiText(view_text::kDeleteFilesPrompt), this);
    prompt->setBuddy(m_edit);
    m_edit->setAccessibleName(prompt->text());
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* remove =
        buttons->addButton(uiText(view_text::kDeleteFilesDelete), QDialogButtonBox::AcceptRole);
    remove->setDefault(true);
    buttons->addButton(uiText(view_text::kDeleteFilesCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    // Forty average characters wide, so that a usual file name fits without scrolling.
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    m_edit->setFocus();
}

void DeleteFilesDialog::setUp(const std::string& name)
{
    m_name = name;
    m_edit->setText(pathToDisplay(name));
    // Cleared so that pattern() stays empty until done accepts new text.
    m_pattern.clear();
}

void DeleteFilesDialog::done(int result)
{
    const QString text = m_edit->text();
    if (result != QDialog::Accepted)
        m_pattern.clear();
    else if (text == pathToDisplay(m_name))
        m_pattern = m_name; // unchanged: the name's own bytes, valid UTF-8 or not
    else
        m_pattern = pathFromDisplay(text);
    QDialog::done(result);
}
