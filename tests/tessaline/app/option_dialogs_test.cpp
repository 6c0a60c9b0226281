/*
 * Tests three option dialogs: the destination directory editor, the program configuration and the
 * file types. Each test sets the dialog's widgets directly or with simulated clicks, then checks
 * what accept or reject wrote back into the TargetSetTable or ConfigValues it was given. Helpers
 * build a table of five sets of twenty targets and turn a table into profile text, so a whole
 * table can be compared before and after. The browse test swaps in a fake chooser through the
 * dialog's third constructor argument. It then runs the real chooser, driven from a zero-delay
 * timer because the chooser blocks in its own modal loop.
 */
#include "option_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "config_values.h"
#include "profile_file.h"
#include "select_dir.h"
#include "target_set_table.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A check box answers a click on its box or its text, not beside it.
void clickBox(QAbstractButton* box)
{
    // Five pixels in from the left edge, at half the height, so the click lands on the indicator
    // whatever width the layout gives the button.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// Everything a table holds, to compare before and after.
std::string contents(const TargetSetTable& table)
{
    // The table writes itself into an empty in-memory profile, and that text is returned, so two
    // equal strings mean two tables that save the same entries.
    ProfileFile profile;
    table.save(profile);
    return profile.text();
}

// Five sets, 0 to 4, each with home "/home/setK" and twenty targets named "nK.I" in folders
// "/d/K/I", so any box's text shows which set and row it came from; set 2 row 4 reads "n2.4".
TargetSetTable sampleTable()
{
    TargetSetTable table;
    for (int k = 0; k < 5; ++k) {
        // The home and target setters act on whichever set is selected, so each set is selected
        // before it is filled.
        table.setSelectionSet(k);
        table.setHome("/home/set" + std::to_string(k));
        for (int i = 0; i < 20; ++i) {
            table.setTargetName(i, "n" + std::to_string(k) + "." + std::to_string(i));
            table.setTargetDir(i, "/d/" + std::to_string(k) + "/" + std::to_string(i));
        }
    }
    // Set 0 is left selected, so a new dialog starts on group button 0.
    table.setSelectionSet(0);
    return table;
}

// Edits shown for the old set are stored when another group is picked, so set 0 row 4 becomes
// "Cats" before set 2 loads. Reject then drops only what was typed after the switch ("lost"), and
// the table's selection stays at 2.
TEST(TargetDirectoriesDialogTest, SwitchingStoresTheShownSetAndCancelKeepsTheSwitch)
{
    TargetSetTable table = sampleTable();
    TargetDirectoriesDialog dialog(table);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Destination Directories"));
    EXPECT_TRUE(dialog.groupButton(0)->isChecked());
    EXPECT_EQ(dialog.nameBox(4)->text(), QStringLiteral("n0.4"));
    dialog.nameBox(4)->setText(QStringLiteral("Cats"));
    QTest::mouseClick(dialog.groupButton(2), Qt::LeftButton);
    EXPECT_EQ(dialog.nameBox(4)->text(), QStringLiteral("n2.4"));
    EXPECT_EQ(dialog.homeBox()->text(), QStringLiteral("/home/set2"));
    dialog.nameBox(4)->setText(QStringLiteral("lost"));
    dialog.reject();
    EXPECT_EQ(table.selectionSet(), 2);
    EXPECT_EQ(table.targetName(4), "n2.4");
    EXPECT_EQ(table.set(0).names[4], "Cats");
}

// First an unchanged dialog is accepted and the saved text must match exactly. Then the names and
// folders must come back without trimming or path normalising, and an emptied name must be stored
// as an empty string.
TEST(TargetDirectoriesDialogTest, OkWithoutChangesChangesNothingAndTextsAreStoredAsTyped)
{
    TargetSetTable table = sampleTable();
    const std::string before = contents(table);
    {
        TargetDirectoriesDialog dialog(table);
        dialog.accept();
    }
    EXPECT_EQ(contents(table), before);

    TargetDirectoriesDialog dialog(table);
    dialog.nameBox(0)->setText(QStringLiteral("  spaced  "));
    dialog.folderBox(0)->setText(QStringLiteral("relative/no slash"));
    dialog.nameBox(1)->clear();
    dialog.accept();
    EXPECT_EQ(table.targetName(0), "  spaced  ");
    EXPECT_EQ(table.targetDir(0), "relative/no slash");
    EXPECT_EQ(table.targetName(1), "");
}

// The fake chooser records the flag it is given. Browse button 0 belongs to the home row and asks
// with true. Browse button 7 fills folder box 6, so the target browse buttons are numbered one
// above their rows.
TEST(TargetDirectoriesDialogTest, BrowseKeepsTheFolderForHomeOnly)
{
    TargetSetTable table = sampleTable();
    std::vector<bool> keep;
    TargetDirectoriesDialog dialog(table, nullptr, [&](QWidget*, bool keepFolder) {
        keep.push_back(keepFolder);
        return keepFolder ? std::string("/chosen/home") : std::string("/chosen/target");
    });
    QTest::mouseClick(dialog.browseButton(0), Qt::LeftButton);
    QTest::mouseClick(dialog.browseButton(7), Qt::LeftButton);
    EXPECT_EQ(keep, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialog.homeBox()->text(), QStringLiteral("/chosen/home"));
    EXPECT_EQ(dialog.folderBox(6)->text(), QStringLiteral("/chosen/target"));

    // The real chooser: a folder entered there stays current for the home row only.
    TempDir dir;
    fs::create_directories(dir / "start/inner");
    const auto before = fs::current_path();
    // Each run starts in "start", and the chooser enters "inner". With keepFolder false the
    // working folder is back in "start" afterwards; with true it stays in "inner". Both sides are
    // compared as canonical paths.
    for (const bool keepFolder : {false, true}) {
        SCOPED_TRACE(keepFolder);
        fs::current_path(dir / "start");
        // chooseWithSelectDir does not return until the chooser closes, so the timer fires inside
        // its modal loop and finds the chooser as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<CSelectDir*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooser->enterFolder((dir / "start/inner").string());
            chooser->accept();
        });
        const std::string chosen = chooseWithSelectDir(nullptr, keepFolder);
        EXPECT_EQ(chosen, fs::canonical(dir / "start/inner").string());
        EXPECT_EQ(fs::current_path(), fs::canonical(dir / (keepFolder ? "start/inner" : "start")));
    }
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(before);

    // Cancel in the chooser changes no box.
    TargetDirectoriesDialog cancelled(table, nullptr, [](QWidget*, bool) { return std::string(); });
    const QString home = cancelled.homeBox()->text();
    const QString folder = cancelled.folderBox(6)->text();
    QTest::mouseClick(cancelled.browseButton(0), Qt::LeftButton);
    QTest::mouseClick(cancelled.browseButton(7), Qt::LeftButton);
    EXPECT_EQ(cancelled.homeBox()->text(), home);
    EXPECT_EQ(cancelled.folderBox(6)->text(), folder);
}

// Pasting text that holds a newline must change nothing, not even by dropping the line break. A
// folder box's tooltip must warn while its folder is missing and be empty once it exists. "~" is
// expanded for that check, but the text is stored unexpanded.
TEST(TargetDirectoriesDialogTest, LineBreaksCannotBeEnteredAndMissingFoldersAreMarked)
{
    TargetSetTable table;
    TargetDirectoriesDialog dialog(table);
    dialog.show();
    QApplication::clipboard()->setText(QStringLiteral("two\nlines"));
    dialog.nameBox(0)->setText(QStringLiteral("kept"));
    dialog.nameBox(0)->paste();
    EXPECT_EQ(dialog.nameBox(0)->text(), QStringLiteral("kept"));

    TempDir dir;
    dialog.folderBox(0)->setText(QString::fromStdString((dir / "not yet").string()));
    EXPECT_TRUE(dialog.folderBox(0)->toolTip().contains(QStringLiteral("does not exist yet")));
    dialog.folderBox(0)->setText(QString::fromStdString(dir.path().string()));
    EXPECT_TRUE(dialog.folderBox(0)->toolTip().isEmpty());
    dialog.folderBox(0)->setText(QStringLiteral("~"));
    EXPECT_TRUE(dialog.folderBox(0)->toolTip().isEmpty()); // the home folder exists
    dialog.folderBox(0)->setText(QStringLiteral("~/surely-not-there-42"));
    EXPECT_FALSE(dialog.folderBox(0)->toolTip().isEmpty());
    dialog.accept();
    EXPECT_EQ(table.targetDir(0), "~/surely-not-there-42"); // stored as typed
}

// Copy is the move button's opposite, so clicking it must store MoveFiles 0. The three boxes must
// store 1 for ticked and 0 for unticked.
TEST(ProgramConfigDialogTest, MoveAndCopyAreTheReverseOfMoveFiles)
{
    ConfigValues config; // MoveFiles 1, fit 0, centre 0, trash 1
    {
        ProgramConfigDialog dialog(config);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Program Configuration"));
        EXPECT_TRUE(dialog.moveButton()->isChecked());
        EXPECT_FALSE(dialog.fitBox()->isChecked());
        EXPECT_TRUE(dialog.recycleBox()->isChecked());
        QTest::mouseClick(dialog.copyButton(), Qt::LeftButton);
        dialog.fitBox()->setChecked(true);
        dialog.centerBox()->setChecked(true);
        dialog.recycleBox()->setChecked(false);
        dialog.accept();
    }
    EXPECT_EQ(config.moveFiles(), 0);
    EXPECT_EQ(config.fitPicToWindow(), 1);
    EXPECT_EQ(config.centerPic(), 1);
    EXPECT_EQ(config.useRecyclingBin(), 0);
    // Reopening must show Copy ticked, read back from the stored 0.
    ProgramConfigDialog dialog(config);
    EXPECT_TRUE(dialog.copyButton()->isChecked());
    QTest::mouseClick(dialog.moveButton(), Qt::LeftButton);
    dialog.reject();
    EXPECT_EQ(config.moveFiles(), 0); // Cancel changes nothing
}

// The default flags 15 tick all four types. Ticking all files greys the four boxes but keeps their
// ticks, and the stored value becomes 31, which is 16 above 15. With all files off and every type
// unticked, the flags must be 0.
TEST(FileTypesDialogTest, TypesAndAllFiles)
{
    EXPECT_EQ(FileTypesDialog::typeCaption(1), QStringLiteral("*.JPG (JFIF Compliant)"));
    ConfigValues config; // 15
    {
        FileTypesDialog dialog(config);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("File Types Available"));
        const QString captions[4] = {QStringLiteral("*.JPG (JFIF Compliant)"),
                                     QStringLiteral("*.GIF (CompuServe GIF)"),
                                     QStringLiteral("*.BMP (Windows Bitmap)"),
                                     QStringLiteral("*.PNG (Portable Network Graphics)")};
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(dialog.typeBox(n)->text(), captions[n]);
            EXPECT_TRUE(dialog.typeBox(n)->isChecked());
            EXPECT_TRUE(dialog.typeBox(n)->isEnabled());
        }
        EXPECT_EQ(dialog.allFilesBox()->text(), QStringLiteral("*.* (All Files)"));
        EXPECT_FALSE(dialog.allFilesBox()->isChecked());
        clickBox(dialog.allFilesBox());
        for (int n = 0; n < 4; ++n) {
            EXPECT_TRUE(dialog.typeBox(n)->isChecked()); // greyed with their ticks
            EXPECT_FALSE(dialog.typeBox(n)->isEnabled());
        }
        dialog.accept();
    }
    EXPECT_EQ(config.filterFlags(), 31);
    {
        FileTypesDialog dialog(config);
        // A dialog opened on 31 starts with the type boxes already disabled.
        EXPECT_FALSE(dialog.typeBox(0)->isEnabled());
        clickBox(dialog.allFilesBox()); // off again
        for (int n = 0; n < 4; ++n) {
            EXPECT_TRUE(dialog.typeBox(n)->isEnabled());
            dialog.typeBox(n)->setChecked(false);
        }
        dialog.accept();
    }
    EXPECT_EQ(config.filterFlags(), 0);
    FileTypesDialog dialog(config);
    dialog.typeBox(3)->setChecked(true);
    dialog.reject();
    EXPECT_EQ(config.filterFlags(), 0);
}

} // namespace
