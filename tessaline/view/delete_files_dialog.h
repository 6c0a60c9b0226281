#pragma once

#include <string>

#include <QDialog>

class QLineEdit;

// "Delete Files": asks for a file pattern ("*.png"), starting from the current file's name.
// Delete takes the text; Cancel, Escape and the close box give nothing.
class DeleteFilesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeleteFilesDialog(QWidget* parent = nullptr);

    void setUp(const std::string& name);
    // The pattern (UTF-8), or empty when nothing is to be deleted.
    const std::string& pattern() const { return m_pattern; }
    QLineEdit* edit() const { return m_edit; }

protected:
    void done(int result) override;

private:
    QLineEdit* m_edit;
    std::string m_name;
    std::string m_pattern;
};
