/*
 * Drives ComparisonDialog, with its ComparisonModel behind it, through real Qt widgets, and also
 * RenameFileDialog. The fixture writes real PNG files into a temporary folder and builds a
 * MatchList of two lines: src/a.png with two matches and src/b.png with one. Tests compare the
 * layout in dialog units with fixed template rectangles, click buttons with QTest while following
 * both the model's position and the files on disk, and read label colours from painted pixels. A
 * lambda replaces the rename prompt, and file errors go to a recording reporter.
 */
#include "comparison_dialog.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "dialog_units.h"
#include "image_control.h"
#include "match_list.h"
#include "rename_file_dialog.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string png(int width, int height, QRgb fill)
{
    // Encodes a solid-colour image as PNG in memory so the fixture can write real pictures of
    // known size and colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data.toStdString();
}

// Whether any pixel of the widget as painted has this colour.
bool paintedIn(QWidget* widget, const QColor& colour)
{
    // Grabs the widget as rendered and scans every pixel; converting to RGB32 makes pixel()
    // comparable with QColor::rgb().
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

class RecordingReporter : public FileErrorReporter
{
public:
    // Keeps every reported error so a test can demand none or a given count.
    void report(const FileError& error) override { errors.push_back(error); }
    std::vector<FileError> errors;
};

class ComparisonDialogTest : public ::testing::Test
{
protected:
    ComparisonDialogTest()
    {
        m_dir.write("src/a.png", png(40, 30, qRgb(200, 0, 0)));
        m_dir.write("src/b.png", png(40, 30, qRgb(0, 200, 0)));
        m_dir.write("arc/a.png", png(40, 30, qRgb(200, 0, 0)));
        m_dir.write("arc/other/a.png", png(20, 10, qRgb(0, 0, 200)));
        m_dir.write("arc/b.png", png(40, 30, qRgb(0, 200, 0)));
        // Consecutive pairs with the same source form one line, so a.png with two matches and
        // b.png with one give two lines.
        m_list.addPair(path("src/a.png"), path("arc/a.png"));
        m_list.addPair(path("src/a.png"), path("arc/other/a.png"));
        m_list.addPair(path("src/b.png"), path("arc/b.png"));
    }
    std::string path(const fs::path& relative) const { return (m_dir / relative).string(); }

    std::unique_ptr<ComparisonDialog> listDialog(int entry)
    {
        // The line-count callback reads m_list on each call; the last callback stands in for the
        // rename prompt, recording the name it was offered and answering with `typed`.
        auto dialog = std::make_unique<ComparisonDialog>(
            m_list, entry, [this] { return m_list.count(); }, true, false, nullptr,
            [this](QWidget*, const std::string& name) {
                asked.push_back(name);
                return typed;
            });
        dialog->setErrorReporter(&m_errors);
        return dialog;
    }

    TempDir m_dir;
    MatchList m_list;
    RecordingReporter m_errors;
    std::vector<std::string> asked;
    std::string typed;
};

TEST_F(ComparisonDialogTest, EveryControlStandsAtItsTemplatePlace)
{
    auto dialog = listDialog(0);
    // Dialog units scale with the font, so the expected rectangles are built from the dialog's own
    // font.
    const DialogUnits du(dialog->font());
    EXPECT_EQ(dialog->size(), du.size(270, 279));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Comparison Dialog"));
    EXPECT_EQ(dialog->header()->geometry(), du.rect(7, 7, 165, 8));
    // Top and height of each label row, in order name, directory, size, type and info; both sides
    // share them, with the right column at x 141.
    const int rows[5][2] = {{18, 8}, {28, 16}, {47, 8}, {58, 8}, {69, 25}};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(dialog->label(Side::Left, row)->geometry(),
                  du.rect(7, rows[row][0], 122, rows[row][1]));
        EXPECT_EQ(dialog->label(Side::Right, row)->geometry(),
                  du.rect(141, rows[row][0], 122, rows[row][1]));
    }
    EXPECT_EQ(dialog->picture(Side::Left)->geometry(), du.rect(7, 95, 119, 89));
    EXPECT_EQ(dialog->picture(Side::Right)->geometry(), du.rect(144, 95, 119, 89));
    struct Place
    {
        ComparisonButton id;
        QRect rect;
        const char* text;
    };
    const Place places[] = {
        {ComparisonButton::DeleteMeLeft, du.rect(7, 189, 119, 14), "Delete Me"},
        {ComparisonButton::DeleteMeRight, du.rect(144, 189, 119, 14), "Delete Me"},
        {ComparisonButton::ThatToThisLeft, du.rect(7, 205, 119, 14), "Move That to This  <<<"},
        {ComparisonButton::ThatToThisRight, du.rect(144, 205, 119, 14), ">>>  Move That to This"},
        {ComparisonButton::RenameMeLeft, du.rect(7, 221, 119, 14), "Rename Me"},
        {ComparisonButton::RenameMeRight, du.rect(144, 221, 119, 14), "Rename Me"},
        {ComparisonButton::PreviousMatch, du.rect(7, 241, 119, 14), "<<< See Previous Match"},
        {ComparisonButton::NextMatch, du.rect(144, 241, 119, 14), "See Next Match >>>"},
        {ComparisonButton::PreviousFile, du.rect(7, 258, 82, 14), "<<< Previous File in List"},
        {ComparisonButton::ReturnToList, du.rect(94, 258, 82, 14), "Return to File List"},
        {ComparisonButton::NextFile, du.rect(181, 258, 82, 14), "Next File in List >>>"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(dialog->button(p.id)->geometry(), p.rect);
        EXPECT_EQ(dialog->button(p.id)->text(), QString::fromUtf8(p.text));
    }
    // Next File in List is the default button, so Enter moves on to the next line.
    EXPECT_TRUE(dialog->button(ComparisonButton::NextFile)->isDefault());
}

TEST_F(ComparisonDialogTest, ClicksReachTheModelAndTheScreenFollows)
{
    auto dialog = listDialog(0);
    dialog->show();
    // Two matches for the first source, on the first of two lines.
    EXPECT_EQ(dialog->header()->text(),
              QStringLiteral("This source potentially matches 2 files (#1 of 2)"));
    EXPECT_EQ(dialog->label(Side::Left, 2)->text(),
              QString::fromStdString(
                  "File Size: " + std::to_string(fs::file_size(m_dir / "src/a.png")) + " bytes"));
    EXPECT_EQ(dialog->label(Side::Left, 3)->text(),
              QStringLiteral("File Type: Portable Network Graphics"));
    EXPECT_EQ(dialog->label(Side::Left, 4)->text(),
              QStringLiteral("Additional Info:\n\t40x30\n\t24 bits per pixel"));
    EXPECT_EQ(dialog->contentsLine()->text(), QStringLiteral("Contents identical"));
    EXPECT_TRUE(dialog->picture(Side::Right)->hasImage());
    EXPECT_FALSE(dialog->button(ComparisonButton::PreviousMatch)->isEnabled());

    // Next Match moves to arc/other/a.png, the 20x10 picture, and enables Previous Match.
    QTest::mouseClick(dialog->button(ComparisonButton::NextMatch), Qt::LeftButton);
    EXPECT_EQ(dialog->model().matchNumber(), 1);
    EXPECT_EQ(dialog->label(Side::Right, 1)->text(),
              QString::fromStdString("Directory:\n  " + path("arc/other") + "/"));
    EXPECT_EQ(dialog->picture(Side::Right)->GetImageWidth(), 20);
    EXPECT_TRUE(dialog->button(ComparisonButton::PreviousMatch)->isEnabled());

    QTest::mouseClick(dialog->button(ComparisonButton::NextFile), Qt::LeftButton);
    EXPECT_EQ(dialog->model().entryIndex(), 1);
    EXPECT_FALSE(dialog->button(ComparisonButton::NextFile)->isEnabled());
    // Focus can only be seen in an active window, which a headless run may not give; on the last
    // line focus goes to Return to File List.
    EXPECT_TRUE(dialog->button(ComparisonButton::ReturnToList)->hasFocus() ||
                !dialog->isActiveWindow());

    typed = "renamed.png";
    // The only match of the last line is b.png: the prompt is offered that name and the file is
    // renamed inside its own folder.
    QTest::mouseClick(dialog->button(ComparisonButton::RenameMeRight), Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<std::string>{"b.png"});
    EXPECT_TRUE(fs::exists(m_dir / "arc/renamed.png"));
    EXPECT_EQ(dialog->model().entryIndex(), 0); // last match of the last line: back one

    QTest::mouseClick(dialog->button(ComparisonButton::DeleteMeLeft), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(m_dir / "src/a.png"));
    EXPECT_TRUE(m_errors.errors.empty());
}

TEST_F(ComparisonDialogTest, EscapeReturnsToTheList)
{
    auto dialog = listDialog(0);
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Escape closes the dialog as accepted, not rejected, and touches no file.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->model().closed());
    EXPECT_TRUE(fs::exists(m_dir / "src/a.png"));
}

TEST_F(ComparisonDialogTest, LabelColoursAsPainted)
{
    auto dialog = listDialog(0); // a.png and a.png, equal sizes, different folders
    dialog->show();
    for (const Side side : {Side::Left, Side::Right}) {
        // Both sides are named a.png, so the name label paints in kSameName; the folders differ,
        // so kSameDirectory is absent; the sizes are equal, so kSameSize shows.
        EXPECT_TRUE(paintedIn(dialog->label(side, 0), ComparisonDialog::kSameName));
        EXPECT_FALSE(paintedIn(dialog->label(side, 1), ComparisonDialog::kSameDirectory));
        EXPECT_TRUE(paintedIn(dialog->label(side, 2), ComparisonDialog::kSameSize));
    }
    QTest::mouseClick(dialog->button(ComparisonButton::NextMatch), Qt::LeftButton);
    EXPECT_TRUE(paintedIn(dialog->label(Side::Left, 0), ComparisonDialog::kSameName));
    // The second match is a smaller picture, so the sizes differ and the size colour is gone.
    EXPECT_FALSE(paintedIn(dialog->label(Side::Left, 2), ComparisonDialog::kSameSize));
}

TEST_F(ComparisonDialogTest, ConflictModeClosesWithTheChoice)
{
    // The three-argument constructor is conflict mode: one picture against the file already at its
    // destination; false asks for a copy, which shows in the caption.
    ComparisonDialog dialog(path("src/a.png"), path("arc/a.png"), false);
    dialog.show();
    EXPECT_EQ(dialog.button(ComparisonButton::ThatToThisRight)->text(),
              QStringLiteral(">>>  Copy That to This"));
    EXPECT_FALSE(dialog.button(ComparisonButton::ThatToThisLeft)->isEnabled());
    EXPECT_FALSE(dialog.button(ComparisonButton::NextFile)->isEnabled());
    QTest::mouseClick(dialog.button(ComparisonButton::ThatToThisRight), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // The dialog only records the choice; both files remain for the caller to act on.
    EXPECT_EQ(dialog.model().action(), ComparisonModel::kCopyPicture);
    EXPECT_TRUE(fs::exists(m_dir / "src/a.png"));
    EXPECT_TRUE(fs::exists(m_dir / "arc/a.png"));
}

TEST(RenameFileDialogTest, RenameTakesTheTextCancelGivesNothing)
{
    RenameFileDialog dialog;
    // setUp fills in the label and puts the old name into the edit.
    dialog.setUp("old.jpg");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rename File"));
    EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("Rename old.jpg to:"));
    EXPECT_EQ(dialog.edit()->text(), QStringLiteral("old.jpg"));
    dialog.edit()->setText(QStringLiteral("n\u00E9w.jpg"));
    QTest::keyClick(dialog.edit(), Qt::Key_Return); // Rename is the default button
    // newName is UTF-8, so the é typed as a QString comes back as two bytes.
    EXPECT_EQ(dialog.newName(), "n\xC3\xA9w.jpg");

    dialog.setUp("old.jpg");
    dialog.show();
    dialog.edit()->setText(QStringLiteral("typed.jpg"));
    QTest::keyClick(dialog.edit(), Qt::Key_Escape);
    // Escape cancels and discards what was typed.
    EXPECT_EQ(dialog.newName(), "");

    // The close box, and a name left as it was (one that is not UTF-8 too), give nothing.
    for (const std::string& name : {std::string("old.jpg"), std::string("caf\xE9 \xFF.jpg")}) {
        // The same dialog object is reused; each setUp starts a fresh question.
        dialog.setUp(name);
        dialog.show();
        dialog.edit()->setText(QStringLiteral("typed.jpg"));
        dialog.close();
        EXPECT_EQ(dialog.newName(), "");
        dialog.setUp(name);
        dialog.show();
        // Accepting the unchanged name counts as no rename, even for a name that is not valid
        // UTF-8.
        QTest::keyClick(dialog.edit(), Qt::Key_Return);
        EXPECT_EQ(dialog.newName(), "") << name;
    }
}

} // namespace
