#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QDialog>

#include "comparison_model.h"
#include "shell_file_operation.h"

class CImageControl;
class MatchList;
class QLabel;
class QPushButton;

// "Comparison Dialog": two files side by side with their pictures and details, and buttons to
// delete either, put one in the other's place, rename either, and step through matches and
// list lines. A thin window over ComparisonModel: it shows what the model says and hands it
// every click.
class ComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    // How the dialog asks for a new name; the Rename File dialog unless a test says otherwise.
    using AskNewName = std::function<std::string(QWidget* parent, const std::string& fileName)>;

    // List mode, on entry `entry` of the scan dialog's `list`; `listLines` tells how many
    // lines the scan dialog's list has.
    ComparisonDialog(const MatchList& list, int entry, std::function<int()> listLines,
                     bool moveFiles, bool useRecyclingBin, QWidget* parent = nullptr,
                     AskNewName askNewName = {});
    // Conflict mode: the picture `left` is to be moved (`move`) or copied onto `right`.
    ComparisonDialog(const std::string& left, const std::string& right, bool move,
                     QWidget* parent = nullptr, AskNewName askNewName = {});
    ~ComparisonDialog() override;

    const ComparisonModel& model() const { return *m_model; }
    QPushButton* button(ComparisonButton id) const { return m_buttons.at(id); }
    QLabel* header() const { return m_header; }
    QLabel* contentsLine() const { return m_contents; }
    // The five labels of a side: name, directory, size, type, information.
    QLabel* label(Side side, int row) const;
    CImageControl* picture(Side side) const;
    // Where reports of failed file requests go; a message box unless a test says otherwise.
    void setErrorReporter(FileErrorReporter* reporter);

    // The red, green and blue of equal names, folders and sizes.
    static const QColor kSameName;
    static const QColor kSameDirectory;
    static const QColor kSameSize;

public Q_SLOTS:
    void reject() override;

private:
    ComparisonDialog(QWidget* parent, AskNewName askNewName);
    ComparisonModel::Services services();
    void build();
    void press(ComparisonButton id);
    void showModel();

    // Hands the model's reports to whichever reporter is set when they come.
    class Forward : public FileErrorReporter
    {
    public:
        explicit Forward(ComparisonDialog* dialog) : m_dialog(dialog) {}
        void report(const FileError& error) override;

    private:
        ComparisonDialog* m_dialog;
    };

    AskNewName m_askNewName;
    std::unique_ptr<FileErrorReporter> m_ownReporter;
    FileErrorReporter* m_errors = nullptr;
    Forward m_forward;
    std::unique_ptr<ComparisonModel> m_model;
    QLabel* m_header = nullptr;
    QLabel* m_contents = nullptr;
    QLabel* m_labels[2][5] = {};
    CImageControl* m_pictures[2] = {};
    std::map<ComparisonButton, QPushButton*> m_buttons;
};
