#pragma once

#include <array>
#include <functional>
#include <string>

#include <QDialog>

class ConfigValues;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class TargetSetTable;

// How "Browse..." chooses a folder: the folder chooser, keeping the current folder or not;
// tests answer it themselves. Whatever way the chooser closed, its folder is the answer.
using ChooseFolder = std::function<std::string(QWidget* parent, bool keepFolder)>;
std::string chooseWithSelectDir(QWidget* parent, bool keepFolder);

// "Edit Destination Directories": the home folder and the twenty buttons' names and folders
// of one set at a time, the set chosen with "Button Group 1" to "5". It edits the table in
// place: a set is stored when another is chosen and on OK; Cancel drops only the set shown.
class TargetDirectoriesDialog : public QDialog
{
    Q_OBJECT

public:
    TargetDirectoriesDialog(TargetSetTable& table, QWidget* parent = nullptr,
                            ChooseFolder choose = chooseWithSelectDir);

    QLineEdit* homeBox() const { return m_home; }
    QLineEdit* nameBox(int i) const { return m_names.at(static_cast<std::size_t>(i)); }
    QLineEdit* folderBox(int i) const { return m_folders.at(static_cast<std::size_t>(i)); }
    QAbstractButton* browseButton(int row) const
    {
        return m_browse.at(static_cast<std::size_t>(row));
    }
    QRadioButton* groupButton(int k) const { return m_groups.at(static_cast<std::size_t>(k)); }

public Q_SLOTS:
    void accept() override;

private:
    void fill();
    void store();
    void chooseSet(int k);
    void browse(int row);
    void markMissingFolder(QLineEdit* box);

    TargetSetTable& m_table;
    ChooseFolder m_choose;
    QLineEdit* m_home;
    std::array<QLineEdit*, 20> m_names = {};
    std::array<QLineEdit*, 20> m_folders = {};
    std::array<QAbstractButton*, 21> m_browse = {}; // 0 the home row
    std::array<QRadioButton*, 5> m_groups = {};
};

// "Program Configuration": move or copy by default, fit, centre, and the trash.
class ProgramConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgramConfigDialog(ConfigValues& config, QWidget* parent = nullptr);

    QRadioButton* moveButton() const { return m_move; }
    QRadioButton* copyButton() const { return m_copy; }
    QCheckBox* fitBox() const { return m_fit; }
    QCheckBox* centerBox() const { return m_center; }
    QCheckBox* recycleBox() const { return m_recycle; }

public Q_SLOTS:
    void accept() override;

private:
    ConfigValues& m_config;
    QRadioButton* m_move;
    QRadioButton* m_copy;
    QCheckBox* m_fit;
    QCheckBox* m_center;
    QCheckBox* m_recycle;
};

// "File Types Available": which kinds of files the list shows.
class FileTypesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileTypesDialog(ConfigValues& config, QWidget* parent = nullptr);

    // The box of FilterFlags bit 1, 2, 4 or 8 (in that order: JPG, GIF, BMP, PNG).
    QCheckBox* typeBox(int n) const { return m_types.at(static_cast<std::size_t>(n)); }
    QCheckBox* allFilesBox() const { return m_allFiles; }

    // "*.JPG (JFIF Compliant)" for type number t.
    static QString typeCaption(int t);

public Q_SLOTS:
    void accept() override;

private:
    ConfigValues& m_config;
    std::array<QCheckBox*, 4> m_types = {};
    QCheckBox* m_allFiles;
    int m_allFilesValue = 0;
};
