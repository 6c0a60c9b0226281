/*
 * Implements the three option dialogs, each laid out in dialog units. TargetDirectoriesDialog
 * edits a home folder and twenty named target folders in one of five selectable sets.
 * ProgramConfigDialog edits four on/off options, and FileTypesDialog edits the file-type filter
 * bits. The last two write to ConfigValues only in accept, so Cancel leaves it untouched. The
 * targets dialog also stores the shown set into the table whenever another set is chosen, and
 * Cancel does not undo those stores. Folder boxes are tinted and given a tool tip while their text
 * names no existing folder.
 */
#include "option_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "config_values.h"
#include "dialog_units.h"
#include "file_io.h"
#include "option_texts.h"
#include "path_text.h"
#include "paths.h"
#include "select_dir.h"
#include "target_set_table.h"
#include "user_folders.h"

namespace {

// Refuses a line break or a NUL, which the profile cannot store; any other text is taken as
// typed.
class StorableText : public QValidator
{
public:
    using QValidator::QValidator;
    // The cursor position is ignored and the whole text is judged. Invalid makes QLineEdit refuse
    // the keystroke or paste, so such characters never reach the box.
    State validate(QString& input, int& /*pos*/) const override
    {
        const bool storable =
            !input.contains(u'\n') && !input.contains(u'\r') && !input.contains(QChar(u'\0'));
        return storable ? Acceptable : Invalid;
    }
};

QPushButton* okButton(QDialog* dialog)
{
    auto* ok = new QPushButton(uiText(option_text::kOk), dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton* cancelButton(QDialog* dialog)
{
    auto* cancel = new QPushButton(uiText(option_text::kCancel), dialog);
    cancel->setAutoDefault(true); // Enter presses the button that has the focus
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QLabel* label(std::string_view text, QWidget* parent)
{
    auto* l = new QLabel(uiText(text), parent);
    // Plain text, so markup characters in a caption show literally.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

std::string chooseWithSelectDir(QWidget* parent, bool keepFolder)
{
    return chooseFolder(parent, keepFolder);
}

// ---- Edit Destination Directories ----

TargetDirectoriesDialog::TargetDirectoriesDialog(TargetSetTable& table, QWidget* parent,
                                                 ChooseFolder choose)
    : QDialog(parent), m_table(table), m_choose(std::move(choose)), m_home(new QLineEdit(this))
{
    setWindowTitle(uiText(option_text::kTargetsTitle));
    // All positions and sizes below are in dialog units derived from this font, so the layout
    // scales with it.
    const DialogUnits du(font());
    // Two columns of ten rows under the home row: label, name, folder (40 letters or more),
    // "Browse..."; the set buttons along the bottom, OK and Cancel beside them.
    constexpr int kColumn = 310, kRowStep = 16, kFirstRow = 25;
    // One validator, owned by the dialog, serves all 42 boxes: the two on the home row and two on
    // each of twenty rows.
    auto* validator = new StorableText(this);
    auto row = [&](QLabel* caption, QLineEdit* name, QLineEdit* folder, QPushButton* browse, int x,
                   int y) {
        du.place(caption, x + 7, y + 2, 34, 8);
        du.place(name, x + 43, y, 50, 12);
        du.place(folder, x + 97, y, 160, 12);
        du.place(browse, x + 261, y, 40, 12);
        name->setValidator(validator);
        folder->setValidator(validator);
        caption->setBuddy(name);
        name->setAccessibleName(caption->text() + QStringLiteral(" name"));
        folder->setAccessibleName(caption->text() + QStringLiteral(" folder"));
        browse->setAutoDefault(true); // Enter presses the button that has the focus
        // Every edit re-checks that folder box, so the tint follows typing.
        connect(folder, &QLineEdit::textChanged, this,
                [this, folder] { markMissingFolder(folder); });
    };

    auto* homeName = new QLineEdit(uiText(option_text::kHomeName), this);
    // The home row's name is fixed text; only its folder can be changed.
    homeName->setEnabled(false);
    auto* homeBrowse = new QPushButton(uiText(option_text::kBrowse), this);
    row(label(option_text::kHomeLabel, this), homeName, m_home, homeBrowse, 0, 7);
    // m_browse[0] is the home row, and target i uses m_browse[i + 1]. This matches the row
    // numbering browse() takes.
    m_browse[0] = homeBrowse;
    connect(homeBrowse, &QPushButton::clicked, this, [this] { browse(0); });
    for (int i = 0; i < 20; ++i) {
        auto* name = new QLineEdit(this);
        auto* folder = new QLineEdit(this);
        auto* browseButton = new QPushButton(uiText(option_text::kBrowse), this);
        const QString caption = uiText(option_text::kButtonLabel).arg(i + 1);
        // Rows 0 to 9 fill the left column and 10 to 19 the right. For example, i = 13 lands at x
        // = 310, y = 25 + 3 * 16 = 73.
        row(new QLabel(caption, this), name, folder, browseButton, i < 10 ? 0 : kColumn,
            kFirstRow + (i % 10) * kRowStep);
        m_names[static_cast<std::size_t>(i)] = name;
        m_folders[static_cast<std::size_t>(i)] = folder;
        m_browse[static_cast<std::size_t>(i + 1)] = browseButton;
        connect(browseButton, &QPushButton::clicked, this, [this, i] { browse(i + 1); });
    }
    // Four units below the last row: 25 + 10 * 16 + 4 = 189.
    const int bottom = kFirstRow + 10 * kRowStep + 4;
    auto* groups = new QButtonGroup(this);
    for (int k = 0; k < 5; ++k) {
        auto* radio = new QRadioButton(uiText(option_text::kButtonGroup).arg(k + 1), this);
        du.place(radio, 7 + k * 70, bottom, 66, 10);
        // Button ids 0 to 4 are the set numbers chooseSet receives.
        groups->addButton(radio, k);
        m_groups[static_cast<std::size_t>(k)] = radio;
    }
    du.place(okButton(this), 2 * kColumn - 113, bottom - 2, 50, 14);
    du.place(cancelButton(this), 2 * kColumn - 59, bottom - 2, 50, 14);
    // The dialog is 620 units wide and 189 + 18 = 207 units high, and cannot be resized.
    setFixedSize(du.size(2 * kColumn, bottom + 18));

    fill();
    // selectionSet() must be 0 to 4, because it indexes m_groups unchecked.
    m_groups[static_cast<std::size_t>(m_table.selectionSet())]->setChecked(true);
    connect(groups, &QButtonGroup::idClicked, this, &TargetDirectoriesDialog::chooseSet);
}

void TargetDirectoriesDialog::fill()
{
    m_home->setText(uiText(m_table.home()));
    for (int i = 0; i < 20; ++i) {
        nameBox(i)->setText(uiText(m_table.targetName(i)));
        folderBox(i)->setText(uiText(m_table.targetDir(i)));
    }
    markMissingFolder(m_home);
}

void TargetDirectoriesDialog::store()
{
    m_table.setHome(m_home->text().toStdString());
    for (int i = 0; i < 20; ++i) {
        m_table.setTargetName(i, nameBox(i)->text().toStdString());
        m_table.setTargetDir(i, folderBox(i)->text().toStdString());
    }
}

void TargetDirectoriesDialog::chooseSet(int k)
{
    // Re-clicking the shown set changes nothing. Otherwise the edits are stored into the old set
    // before the table switches, and the boxes are refilled from the new set.
    if (k == m_table.selectionSet())
        return;
    store();
    m_table.setSelectionSet(k);
    fill();
}

void TargetDirectoriesDialog::browse(int row)
{
    // The home row's chooser leaves its folder current; a target row's puts the old one back.
    const std::string chosen = m_choose(this, row == 0);
    // An empty result leaves the box as it is. Row 0 is the home box and row n is target n - 1;
    // e.g. row 5 fills folderBox(4).
    if (!chosen.empty())
        (row == 0 ? m_home : folderBox(row - 1))->setText(pathToDisplay(chosen));
}

void TargetDirectoriesDialog::markMissingFolder(QLineEdit* box)
{
    const std::string text = box->text().toStdString();
    std::string folder = text;
    // A leading ~ is read as the home folder: "~/Pictures" is checked as the home folder joined
    // with "Pictures", and "~" alone as the home folder. "~name" is taken literally.
    if (text == "~" || text.starts_with("~/"))
        folder = joinPath(homeFolder(), text.size() > 2 ? text.substr(2) : std::string());
    // An empty box never counts as missing, so unused rows stay untinted.
    const bool missing = !text.empty() && !isFolder(folder);
    // Starting from the dialog's palette each time removes the tint once the folder exists.
    QPalette palette = this->palette();
    if (missing)
        palette.setColor(QPalette::Base, QColor(255, 244, 200));
    box->setPalette(palette);
    box->setToolTip(missing ? uiText(option_text::kFolderMissing) : QString());
    box->setAccessibleDescription(box->toolTip());
}

void TargetDirectoriesDialog::accept()
{
    store();
    QDialog::accept();
}

// ---- Program Configuration ----

ProgramConfigDialog::ProgramConfigDialog(ConfigValues& config, QWidget* parent)
    : QDialog(parent), m_config(config),
      m_move(new QRadioButton(uiText(option_text::kMoveFile), this)),
      m_copy(new QRadioButton(uiText(option_text::kCopyFile), this)),
      m_fit(new QCheckBox(uiText(option_text::kResize), this)),
      m_center(new QCheckBox(uiText(option_text::kCenter), this)),
      m_recycle(new QCheckBox(uiText(option_text::kRecycle), this))
{
    setWindowTitle(uiText(option_text::kConfigTitle));
    const DialogUnits du(font());
    du.place(label(option_text::kDefaultBehaviour, this), 7, 7, 160, 8);
    du.place(m_move, 14, 18, 70, 10);
    du.place(m_copy, 90, 18, 70, 10);
    du.place(label(option_text::kViewBehaviour, this), 7, 33, 160, 8);
    du.place(m_fit, 14, 44, 160, 10);
    du.place(m_center, 14, 56, 160, 10);
    du.place(label(option_text::kDeletionBehaviour, this), 7, 71, 160, 8);
    du.place(m_recycle, 14, 82, 160, 10);
    du.place(okButton(this), 68, 100, 50, 14);
    du.place(cancelButton(this), 123, 100, 50, 14);
    setFixedSize(du.size(180, 121));

    // The action: 0 move, 1 copy — the reverse of MoveFiles.
    const int action = m_config.moveFiles() == 0 ? 1 : 0;
    (action == 0 ? m_move : m_copy)->setChecked(true);
    m_fit->setChecked(m_config.fitPicToWindow() != 0);
    m_center->setChecked(m_config.centerPic() != 0);
    m_recycle->setChecked(m_config.useRecyclingBin() != 0);
}

void ProgramConfigDialog::accept()
{
    const int action = m_move->isChecked() ? 0 : 1;
    m_config.setFitPicToWindow(m_fit->isChecked() ? 1 : 0);
    // A checked Move stores MoveFiles = 1, and Copy stores 0.
    m_config.setMoveFiles(action == 0 ? 1 : 0);
    m_config.setUseRecyclingBin(m_recycle->isChecked() ? 1 : 0);
    m_config.setCenterPic(m_center->isChecked() ? 1 : 0);
    QDialog::accept();
}

// ---- File Types Available ----

QString FileTypesDialog::typeCaption(int t)
{
    const auto at = static_cast<std::size_t>(t);
    // `t` indexes both text tables directly and must lie within them.
    return QStringLiteral("*.") + uiText(option_text::kTypeExtensions[at]) + QStringLiteral(" (") +
           uiText(option_text::kTypeDescriptions[at]) + QStringLiteral(")");
}

FileTypesDialog::FileTypesDialog(ConfigValues& config, QWidget* parent)
    : QDialog(parent), m_config(config),
      m_allFiles(new QCheckBox(uiText(option_text::kAllFiles), this))
{
    setWindowTitle(uiText(option_text::kTypesTitle));
    const DialogUnits du(font());
    du.place(label(option_text::kFormatsSupported, this), 7, 7, 146, 8);
    // FilterFlags bits 1, 2, 4, 8 with type numbers 1 (JPG), 2 (GIF), 0 (BMP), 4 (PNG).
    constexpr int kTypeNumbers[4] = {1, 2, 0, 4};
    for (int n = 0; n < 4; ++n) {
        auto* box = new QCheckBox(typeCaption(kTypeNumbers[n]), this);
        du.place(box, 14, 18 + 12 * n, 140, 10);
        // Box n reads bit 1 << n. For example, n = 2 is bit 4, kFilterBmp, shown with type number
        // 0.
        box->setChecked(m_config.testFilter(1 << n));
        m_types[static_cast<std::size_t>(n)] = box;
    }
    du.place(m_allFiles, 14, 68, 140, 10);
    du.place(okButton(this), 48, 88, 50, 14);
    du.place(cancelButton(this), 103, 88, 50, 14);
    setFixedSize(du.size(160, 109));

    // A copy of the All Files state that the click handler flips, then sets the box and the
    // greying from.
    m_allFilesValue = m_config.testFilter(kFilterAllFiles) ? 1 : 0;
    m_allFiles->setChecked(m_allFilesValue != 0);
    for (QCheckBox* box : m_types)
        box->setEnabled(m_allFilesValue == 0); // greyed, their ticks kept
    connect(m_allFiles, &QCheckBox::clicked, this, [this] {
        m_allFilesValue = m_allFilesValue == 0 ? 1 : 0;
        m_allFiles->setChecked(m_allFilesValue != 0);
        for (QCheckBox* box : m_types)
            box->setEnabled(m_allFilesValue == 0);
    });
}

void FileTypesDialog::accept()
{
    // The flags are rebuilt from the boxes, so any bit the dialog does not show is dropped.
    m_config.clearFilter();
    for (int n = 0; n < 4; ++n) {
        if (typeBox(n)->isChecked()) // greyed boxes count too
            m_config.addFilter(1 << n);
    }
    if (m_allFiles->isChecked())
        m_config.addFilter(kFilterAllFiles);
    QDialog::accept();
}
