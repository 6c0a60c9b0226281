/*
 * Builds a modal prompt with a label, a line edit and Rename and Cancel buttons; setUp fills it
 * with the current name selected, and done settles the answer however the dialog ends. ask runs
 * construction, setUp and exec in that order and returns the answer.
 */
#include "rename_file_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "path_text.h"
#include "scan_texts.h"

RenameFileDialog::RenameFileDialog(QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(this)), m_edit(new QLineEdit(this))
{
    setWindowTitle(uiText(scan_text::kRenameTitle));
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setBuddy(m_edit);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* rename =
        buttons->addButton(uiText(scan_text::kRename), QDialogButtonBox::AcceptRole);
    rename->setDefault(true);
    buttons->addButton(uiText(scan_text::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    // About forty average characters wide, so the box grows with the dialog's font.
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    m_edit->setFocus();
}

void RenameFileDialog::setUp(const std::string& fileName)
{
    const QString name = pathToDisplay(fileName);
    m_prompt->setText(uiText(scan_text::kRenamePrompt).arg(name));
    m_edit->setAccessibleName(m_prompt->text());
    m_edit->setText(name);
    m_edit->selectAll();
    // Kept in its display form, the form done compares the edited text against.
    m_shown = name;
    // Clears any answer from an earlier run, so a reused dialog starts with none.
    m_newName.clear();
}

void RenameFileDialog::done(int result)
{
    // The name as it was shown (a name that is not valid UTF-8 shows with replacement
    // characters) is no new name: nothing to rename.
    const bool renamed = result == QDialog::Accepted && m_edit->text() != m_shown;
    // The text is converted to UTF-8; Cancel, Escape and the close box reach here with a result
    // other than Accepted and leave the answer empty.
    m_newName = renamed ? m_edit->text().toStdString() : std::string();
    QDialog::done(result);
}

std::string RenameFileDialog::ask(QWidget* parent, const std::string& fileName)
{
    RenameFileDialog dialog(parent);
    dialog.setUp(fileName);
    dialog.exec();
    return dialog.newName();
}
