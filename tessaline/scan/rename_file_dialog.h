#pragma once

#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;

// "Rename File": asks for a file's new name. Rename takes the text; Cancel, Escape and the
// close box give nothing.
class RenameFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RenameFileDialog(QWidget* parent = nullptr);

    // Sets the prompt "Rename NAME to:" and the name to start from.
    void setUp(const std::string& fileName);
    // The name typed (UTF-8), or empty when nothing is to be renamed: Cancel, Escape, the
    // close box, or the name left as it was.
    const std::string& newName() const { return m_newName; }
    QLineEdit* edit() const { return m_edit; }

    // Opens the dialog for `fileName`; the name typed, or empty. A name left as it was is
    // nothing to rename either.
    static std::string ask(QWidget* parent, const std::string& fileName);

protected:
    void done(int result) override;

private:
    QLabel* m_prompt;
    QLineEdit* m_edit;
    QString m_shown; // the name as the box showed it at first
    std::string m_newName;
};
