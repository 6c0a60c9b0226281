/*
 * Drives the folder chooser dialog through its visible behaviour: the list of ancestors and
 * subfolders, the drive box, and entering folders by mouse and keyboard. It also covers how
 * closing sets ChosenFolder and the process's working directory, warnings for folders that vanish,
 * path eliding and resizing. A fixture builds a small tree in a temporary folder and restores the
 * working directory afterwards, since entering a folder in the dialog changes it. Modal runs are
 * driven from a zero-delay timer that fires once the dialog's event loop is running. The plain
 * functions behind the list, chooserEntries and chooserDrives, are checked last, without a dialog.
 */
#include "select_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "chooser_entries.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class SelectDirTest : public ::testing::Test
{
protected:
    // The working directory is recorded first because the dialog moves it, and later tests must
    // start from the same place.
    SelectDirTest() : m_before(fs::current_path())
    {
        // `.hidden` is created so the listing test can show that it is left out; `sub 2` and `sub
        // 10` test the order of numbers in names.
        for (const char* folder : {"start/sub 2", "start/sub 10", "start/.hidden", "elsewhere"})
            fs::create_directories(m_dir / folder);
        // canonical resolves any symbolic link in the temporary path, so these strings compare
        // equal to what fs::current_path reports.
        m_start = fs::canonical(m_dir / "start").string();
        m_elsewhere = fs::canonical(m_dir / "elsewhere").string();
    }
    // The body runs before the members are destroyed, so the directory is restored before m_dir,
    // destroyed last, removes the tree.
    ~SelectDirTest() override { fs::current_path(m_before); }

    // Runs the dialog modally; `drive` is called once it is up and must close it.
    static void runWith(CSelectDir& dialog, std::function<void()> drive)
    {
        // A zero-delay timer runs `drive` only once exec has started its event loop; if `drive`
        // never closes the dialog, exec does not return.
        QTimer::singleShot(0, &dialog, std::move(drive));
        dialog.exec();
    }
    static QPushButton* button(CSelectDir& dialog, const QString& text)
    {
        // Returns the first button with exactly this caption, or null.
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    static QStringList listed(const CSelectDir& dialog)
    {
        QStringList names;
        // Collects the item texts from top to bottom.
        for (int i = 0; i < dialog.folderList()->count(); ++i)
            names << dialog.folderList()->item(i)->text();
        return names;
    }
    static QListWidgetItem* item(const CSelectDir& dialog, const QString& text)
    {
        // Returns the first item whose text matches exactly, or null when none does.
        const auto found = dialog.folderList()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    TempDir m_dir;
    fs::path m_before;
    std::string m_start;
    std::string m_elsewhere;
};

TEST_F(SelectDirTest, CancelRightAwayYieldsTheStartFolderOrTheCurrentOne)
{
    {
        CSelectDir dialog;
        dialog.Prepare(false, m_start);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Directory"));
        runWith(dialog, [&] {
            QTest::mouseClick(button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Cancelling at once gives back the folder the dialog was prepared with.
        EXPECT_EQ(dialog.ChosenFolder, m_start);
    }
    fs::current_path(m_elsewhere);
    CSelectDir dialog;
    // Without a start folder the dialog opens at the working directory.
    dialog.Prepare(false);
    runWith(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.ChosenFolder, m_elsewhere);
}

TEST_F(SelectDirTest, TheChooserGivesNoFolderWhenCancelled)
{
    struct Case
    {
        const char* what;
        std::function<void(QDialog&)> close;
        bool chosen;
    };
    const Case cases[] = {
        {"OK", [](QDialog& d) { d.accept(); }, true},
        {"Cancel", [](QDialog& d) { d.reject(); }, false},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"the close box", [](QDialog& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // chooseFolder runs its dialog modally and returns only when it closes, so the timer finds
        // it as the active modal widget; a failed ASSERT here leaves only the lambda.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSelectDir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->enterFolder(m_start + "/sub 2");
            c.close(*dialog);
        });
        // Only OK returns the entered folder; every other way of closing returns an empty string.
        EXPECT_EQ(chooseFolder(nullptr, false, m_start), c.chosen ? m_start + "/sub 2" : "");
    }
}

TEST_F(SelectDirTest, KeepFolderClearGoesBackToTheSavedFolder)
{
    fs::current_path(m_elsewhere);
    CSelectDir dialog;
    dialog.Prepare(false, m_start);
    // The folder given to Prepare is kept as SavedFolder.
    EXPECT_EQ(dialog.SavedFolder, m_start);
    runWith(dialog, [&] {
        dialog.enterFolder(m_start + "/sub 2");
        dialog.accept();
    });
    EXPECT_EQ(dialog.ChosenFolder, m_start + "/sub 2");
    EXPECT_EQ(fs::current_path().string(), m_start); // the start folder, not where it was before
}

TEST_F(SelectDirTest, KeepFolderSetOpensNextTimeWhereTheLastRunEnded)
{
    fs::current_path(m_start);
    {
        CSelectDir dialog;
        // true keeps the working directory where the run ends.
        dialog.Prepare(true);
        runWith(dialog, [&] {
            dialog.enterFolder(m_start + "/sub 10");
            dialog.close(); // the close box
        });
        // Even when closed by the close box, ChosenFolder is where the run ended.
        EXPECT_EQ(dialog.ChosenFolder, m_start + "/sub 10");
    }
    CSelectDir next;
    // Given no folder, this dialog opens at the working directory, which the previous run left in
    // `sub 10`.
    next.Prepare(false);
    EXPECT_EQ(next.pathLabel()->toolTip().toStdString(), m_start + "/sub 10");
    runWith(next, [&] { next.reject(); });
    EXPECT_EQ(next.ChosenFolder, m_start + "/sub 10");
}

TEST_F(SelectDirTest, ListShowsAncestorsThenSubfoldersAndEntersBothWays)
{
    CSelectDir dialog;
    dialog.Prepare(false, m_start);
    dialog.show();
    const QStringList names = listed(dialog);
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.first(), QStringLiteral("/"));
    // The start folder comes last among the ancestors, then its subfolders, `sub 2` before `sub
    // 10` by value, with `.hidden` absent.
    EXPECT_EQ(
        names.mid(names.size() - 3),
        (QStringList{QStringLiteral("start"), QStringLiteral("sub 2"), QStringLiteral("sub 10")}));
    // Qt::UserRole + 1 holds the indent level: a subfolder sits one level deeper than its parent.
    EXPECT_EQ(item(dialog, QStringLiteral("sub 2"))->data(Qt::UserRole + 1).toInt(),
              item(dialog, QStringLiteral("start"))->data(Qt::UserRole + 1).toInt() + 1);

    // A double-click enters a sub-folder...
    QListWidgetItem* sub = item(dialog, QStringLiteral("sub 10"));
    // Item rectangles are only valid once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.folderList()->scrollToItem(sub);
    const QPoint at = dialog.folderList()->visualItemRect(sub).center();
    // The single click makes the item current; the double click then enters it.
    QTest::mouseClick(dialog.folderList()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dialog.folderList()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(fs::current_path().string(), m_start + "/sub 10");
    EXPECT_EQ(dialog.pathLabel()->toolTip().toStdString(), m_start + "/sub 10");
    // The entered folder has no subfolders, so it ends the list.
    EXPECT_EQ(listed(dialog).last(), QStringLiteral("sub 10"));

    // ...and Enter on an ancestor goes up, without closing the dialog.
    dialog.folderList()->setCurrentItem(item(dialog, QStringLiteral("start")));
    // Return on the list enters the current item rather than triggering the dialog's default
    // button.
    QTest::keyClick(dialog.folderList(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(fs::current_path().string(), m_start);
    dialog.accept();
    EXPECT_EQ(dialog.ChosenFolder, m_start);
}

TEST_F(SelectDirTest, ChoosingADriveEntersIt)
{
    CSelectDir dialog;
    dialog.Prepare(false, m_start);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_GE(dialog.driveList()->count(), 2); // the root and the (test's own) home folder
    EXPECT_EQ(dialog.driveList()->itemText(0), QStringLiteral("/"));
    // Index 1 is made current first, so Home is a real move back to index 0, and that move enters
    // the root.
    dialog.driveList()->setCurrentIndex(1);
    dialog.driveList()->setFocus();
    QTest::keyClick(dialog.driveList(), Qt::Key_Home); // to the first drive, by keyboard
    EXPECT_EQ(fs::current_path().string(), "/");
    dialog.accept();
    EXPECT_EQ(dialog.ChosenFolder, "/"); // the root keeps its separator
    // Accepting puts the working directory back at the folder given to Prepare, since the dialog
    // was not told to keep it.
    EXPECT_EQ(fs::current_path().string(), m_start);
}

TEST_F(SelectDirTest, VanishedFolderIsReportedAndTheFolderStays)
{
    CSelectDir dialog;
    QStringList warnings;
    // Warnings are collected here, so the test can count them and read their text.
    dialog.setWarningHandler([&](const QString& text) { warnings << text; });
    dialog.Prepare(false, m_start);
    dialog.show();
    QListWidgetItem* sub = item(dialog, QStringLiteral("sub 2"));
    ASSERT_NE(sub, nullptr);
    // The folder is removed after the list was built, so its item still shows.
    fs::remove(m_dir / "start/sub 2");
    dialog.folderList()->setCurrentItem(sub);
    // Entering it fails: one warning naming it, the working directory unchanged, and the list
    // rebuilt without it.
    QTest::keyClick(dialog.folderList(), Qt::Key_Return);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("sub 2")));
    EXPECT_EQ(fs::current_path().string(), m_start);
    EXPECT_EQ(item(dialog, QStringLiteral("sub 2")), nullptr); // the list shows what is there
    dialog.reject();
}

TEST_F(SelectDirTest, AFolderDeletedWhileShownGivesWayToItsNearestParent)
{
    fs::create_directories(m_dir / "start/sub 2/deeper/deepest/child");
    CSelectDir dialog;
    QStringList warnings;
    dialog.setWarningHandler([&](const QString& text) { warnings << text; });
    dialog.Prepare(false, m_start + "/sub 2/deeper/deepest");
    dialog.show();

    // Entering a sub-folder of a deleted folder fails and leaves the chooser near it, not at
    // the root.
    QListWidgetItem* child = item(dialog, QStringLiteral("child"));
    ASSERT_NE(child, nullptr);
    // Removes `deeper` and everything under it, so both the shown folder `deepest` and its `child`
    // are gone while the list still shows them.
    fs::remove_all(m_dir / "start/sub 2/deeper");
    dialog.folderList()->setCurrentItem(child);
    QTest::keyClick(dialog.folderList(), Qt::Key_Return);
    EXPECT_EQ(warnings.size(), 1);
    // The dialog falls back to `sub 2`, the nearest parent that still exists, and the label
    // follows.
    EXPECT_EQ(dialog.shownFolder(), m_start + "/sub 2");
    EXPECT_EQ(dialog.pathLabel()->toolTip().toStdString(), m_start + "/sub 2");

    // Closed while what it shows is gone: the nearest existing parent is chosen.
    fs::remove_all(m_dir / "start/sub 2");
    dialog.reject();
    // With `sub 2` removed as well, rejecting picks `start`, the nearest parent still on disk.
    EXPECT_EQ(dialog.ChosenFolder, m_start);
}

TEST_F(SelectDirTest, ALongPathLosesItsMiddleAndTheDialogCanGrow)
{
    fs::path deep = m_dir / "start";
    // Three long components make the path too wide for the label at the dialog's smallest size.
    for (const char* name : {"a rather long folder name", "another long folder name", "2024"})
        deep /= name;
    fs::create_directories(deep);
    CSelectDir dialog;
    dialog.Prepare(false, deep.string());
    dialog.show();
    const QString shown = dialog.pathLabel()->text();
    // The label drops the middle, marked by an ellipsis, and keeps the last folder; the tooltip
    // holds the whole canonical path.
    EXPECT_TRUE(shown.contains(u'\u2026')) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/2024")));
    EXPECT_EQ(dialog.pathLabel()->toolTip().toStdString(), fs::canonical(deep).string());

    const QSize smallest = dialog.minimumSize();
    // The dialog opens at its minimum size.
    EXPECT_EQ(dialog.size(), smallest);
    const int listWidth = dialog.folderList()->width();
    dialog.resize(smallest + QSize(300, 200));
    // The list takes all of the extra width.
    EXPECT_EQ(dialog.folderList()->width(), listWidth + 300);
    EXPECT_GT(dialog.pathLabel()->text().size(), shown.size()); // more of it fits now
    // Shrinking below the minimum is clamped back to it.
    dialog.resize(QSize(10, 10));
    EXPECT_EQ(dialog.size(), smallest);
    dialog.reject();
}

TEST_F(SelectDirTest, NameThatIsNotUtf8IsEnteredByItsBytes)
{
    // The last byte of this name is not valid UTF-8 on its own.
    fs::create_directories(m_dir / "start/caf\xE9");
    CSelectDir dialog;
    dialog.Prepare(false, m_start);
    dialog.show();
    QListWidgetItem* odd = nullptr;
    // Found by its readable prefix, since how the odd byte is shown is left open here; the last
    // match wins.
    for (int i = 0; i < dialog.folderList()->count(); ++i)
        if (dialog.folderList()->item(i)->text().startsWith(QStringLiteral("caf")))
            odd = dialog.folderList()->item(i);
    ASSERT_NE(odd, nullptr);
    dialog.folderList()->setCurrentItem(odd);
    QTest::keyClick(dialog.folderList(), Qt::Key_Return);
    dialog.accept();
    // The chosen path keeps the name's original byte.
    EXPECT_EQ(dialog.ChosenFolder, m_start + "/caf\xE9");
}

TEST(FolderChooserTest, EntriesAndDrives)
{
    TempDir dir;
    fs::create_directories(dir / "a/b");
    fs::create_directories(dir / "a/.c");
    const std::string a = fs::canonical(dir / "a").string();
    const auto entries = chooserEntries(a);
    ASSERT_GE(entries.size(), 3u);
    // Entries run from the root at indent 0 down to the folder, each ancestor one level deeper, so
    // the folder sits at index entries.size() − 2 with that same indent.
    EXPECT_EQ(entries.front().path, "/");
    EXPECT_EQ(entries.front().indent, 0);
    const ChooserEntry& current = entries[entries.size() - 2];
    EXPECT_EQ(current.path, a);
    EXPECT_TRUE(current.open);
    EXPECT_EQ(current.indent, static_cast<int>(entries.size()) - 2);
    // Its subfolders follow, one level deeper and closed; `.c` is hidden, so `b` is the only one
    // and comes last.
    EXPECT_EQ(entries.back().label, "b");
    EXPECT_EQ(entries.back().indent, current.indent + 1);
    EXPECT_FALSE(entries.back().open);

    // For the root itself the entry is labelled "/" and its subfolders start at indent 1.
    const auto root = chooserEntries("/");
    EXPECT_EQ(root.front().label, "/");
    EXPECT_EQ(root[1].indent, 1);

    // Drives are the root, then the home folder, then the other mounts; the home folder given
    // again among the mounts appears once.
    EXPECT_EQ(chooserDrives("/home/ann", {"/media/ann/USB", "/home/ann"}),
              (std::vector<std::string>{"/", "/home/ann", "/media/ann/USB"}));
    // With the root as home and no mounts, only the root is listed.
    EXPECT_EQ(chooserDrives("/", {}), std::vector<std::string>{"/"});
}

} // namespace
