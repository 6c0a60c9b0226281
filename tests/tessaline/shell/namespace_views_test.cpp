/*
 * Tests for the folder tree view and the file list view: filling them, following the disk,
 * deleting, moving, copying, renaming, and their menus and keys. FakePrompts, FakeOpener and
 * RecordingErrors are handed to both views through ShellServices, so questions, messages, opened
 * files and errors are scripted and recorded rather than shown. The fixture attaches its list to
 * its tree, so SelectPath on the tree decides what the list shows, and tests that use their own
 * list reattach the fixture's list at the end. Changes made on disk behind the views reach them
 * only through the event loop, so those tests poll with qWaitFor.
 */
#include <deque>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "file_icons.h"
#include "folder_reader.h"
#include "folder_watch.h"
#include "locale_name_order.h"
#include "namespace_list_view.h"
#include "namespace_tree_view.h"
#include "shell_file_operation.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Answers questions from a scripted queue and records the text of every question and message.
class FakePrompts : public UserPrompts
{
public:
    bool confirm(QWidget* parent, const QString&, const QString& text) override
    {
        questions << text;
        if (showDialogs)
            showAndClose(parent);
        // An unscripted question is answered No.
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Records each message. It shows a real window only when `showDialogs` is set.
    void tell(QWidget* parent, const QString&, const QString& text) override
    {
        told << text;
        if (showDialogs)
            showAndClose(parent);
    }

    // A real modal window, as the user sees one, closed again at once: it takes the focus
    // the way a question does.
    static void showAndClose(QWidget* parent)
    {
        // Parenting the dialog to the asking widget makes it modal over that window, so it takes
        // the focus.
        QDialog dialog(parent);
        // The timer fires inside exec()'s own event loop and closes the dialog after 50 ms.
        // Because the dialog is its context, the timer cannot outlive it.
        QTimer::singleShot(50, &dialog, &QDialog::reject);
        dialog.exec();
    }
    // Off by default. One test turns it on to check where the keyboard goes after a real modal
    // window.
    bool showDialogs = false;
    // Returns the scripted text whatever the prompt says. New Folder tests set it before each
    // pick.
    QString askText(QWidget*, const QString&, const QString&) override { return typed; }

    std::deque<bool> answers;
    QStringList questions;
    QStringList told;
    QString typed;
};

// Records file and folder paths in one list and reports success.
class FakeOpener : public FileOpener
{
public:
    // The comma operator records the path and then returns true.
    bool openFile(const std::string& path) override { return opened.push_back(path), true; }
    bool openFolder(const std::string& path) override { return opened.push_back(path), true; }
    std::vector<std::string> opened;
};

class RecordingErrors : public FileErrorReporter
{
public:
    void report(const FileError& error) override { errors.push_back(error); }
    std::vector<FileError> errors;
};

class NamespaceViewsTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the fakes and `m_services` exist before the tree
    // and list that take them.
    NamespaceViewsTest()
        : m_services{&m_prompts, &m_opener, &m_errors}, m_tree(m_services), m_list(m_services)
    {
        // The list shows files only, and folders appear in the tree.
        m_list.setIncludeFolders(false);
        // Attaching makes the tree's selection fill the list.
        m_tree.AttachList(&m_list);
    }

    std::string path(const fs::path& relative) const { return (m_dir / relative).string(); }

    QStringList labels() const
    {
        QStringList list;
        for (int i = 0; i < m_list.itemCount(); ++i)
            list << m_list.itemLabel(i);
        return list;
    }

    // Renames the item in `row` as a user does: F2, the new text, Enter.
    void renameByKeys(int row, const QString& text)
    {
        // The window has to be active before F2, or the key would not reach the list as the
        // focused widget.
        m_list.show();
        m_list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_list));
        m_list.setFocus();
        m_list.SelectItem(row, true);
        QTest::keyClick(&m_list, Qt::Key_F2);
        // The line editor exists only while a label is being edited, so finding it proves F2
        // started the edit.
        auto* editor = m_list.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Selecting all makes the typed text replace the whole label.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once control is back in the event loop.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_list.isEditingLabel(); }));
    }

    // Opens the context menu at `pos` of `view` and picks the entry `text` from it.
    static void pickFromContextMenu(QAbstractItemView* view, QPoint pos, const QString& text)
    {
        // The singleShot is queued before the event is sent. The menu's exec() runs a nested event
        // loop, the timer fires in it, and it finds the open popup.
        bool picked = false;
        QTimer::singleShot(0, view, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text() == text) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    picked = true;
                    return;
                }
            }
            // Closing the menu when the text is not found lets exec() return, so the test fails on
            // `picked` instead of hanging.
            menu->close();
        });
        // The event gives both the viewport position and its global position, as a real
        // right-click does.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        // sendEvent is synchronous, so it returns only after the menu has closed and the picked
        // action has run.
        QCoreApplication::sendEvent(view->viewport(), &event);
        EXPECT_TRUE(picked) << text.toStdString();
    }

    // Shows a folder with the given files, the first one current.
    void showFiles(const std::vector<std::string>& names)
    {
        // Each file's content is "content of " plus its name, which later checks compare against.
        for (const std::string& name : names)
            m_dir.write(fs::path("shown") / name, "content of " + name);
        // Selecting the folder in the tree is what fills the list.
        m_tree.SelectPath(path("shown"));
        ASSERT_EQ(m_list.itemCount(), static_cast<int>(names.size()));
    }

    TempDir m_dir;
    FakePrompts m_prompts;
    FakeOpener m_opener;
    RecordingErrors m_errors;
    ShellServices m_services;
    CNamespaceTreeView m_tree;
    CNamespaceListView m_list;
};

TEST_F(NamespaceViewsTest, SelectPathWalksToTheFolderAndFillsTheList)
{
    // The hidden file is written but must not be listed. The other two are written out of order,
    // so the list's order is its own.
    m_dir.write("pics/b.jpg", "x");
    m_dir.write("pics/a.jpg", "x");
    m_dir.write("pics/.hidden.jpg", "x");
    m_tree.SelectPath(path("pics"));
    EXPECT_EQ(m_tree.selectedFolder(), path("pics"));
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // Filling the list makes no item current, so the path is empty and the index is -1.
    EXPECT_EQ(m_list.GetCurrentPath(), "");
    EXPECT_EQ(m_list.GetCurrentIndex(), -1);
}

TEST_F(NamespaceViewsTest, SelectPathPrefersExactThenCaselessThenContaining)
{
    for (const char* folder :
         {"My pics", "pics", "pics-old", "Cats", "cats", "DOGS", "horses-2024"})
        fs::create_directories(m_dir / folder);
    struct Case
    {
        const char* typed;
        const char* selected;
    };
    // Exact names win, as "pics" over "My pics" and "pics-old" over "pics" show. With both "Cats"
    // and "cats" present, case decides. "dogs" falls back to the caseless "DOGS", and "2024" to
    // the one name containing it.
    const Case cases[] = {
        {"pics", "pics"}, {"Cats", "Cats"},        {"cats", "cats"},
        {"dogs", "DOGS"}, {"2024", "horses-2024"}, {"pics-old", "pics-old"},
    };
    for (const Case& c : cases) {
        m_tree.SelectPath(path(c.typed));
        EXPECT_EQ(m_tree.selectedFolder(), path(c.selected)) << c.typed;
    }
}

TEST_F(NamespaceViewsTest, SelectPathOfTheRootRelativeAndHomeFolders)
{
    m_tree.SelectPath("/");
    EXPECT_EQ(m_tree.selectedFolder(), "/");
    // The root's item count must match listFolder run on "/" with the same options.
    EXPECT_EQ(m_list.itemCount(), static_cast<int>(listFolder("/", {true, false, {}})->size()));

    m_dir.write("rel/inner/x.jpg", "x");
    const auto before = fs::current_path();
    // A relative name is resolved against the working directory. The old directory is restored
    // right after the call, before anything else runs.
    fs::current_path(m_dir / "rel");
    m_tree.SelectPath("inner");
    fs::current_path(before);
    EXPECT_EQ(m_tree.selectedFolder(), path("rel/inner"));
    EXPECT_EQ(m_list.itemCount(), 1);

    // "~" expands to $HOME, and the folder is created so SelectPath finds it.
    const fs::path home = std::getenv("HOME");
    fs::create_directories(home / "Pictures");
    m_tree.SelectPath("~/Pictures");
    EXPECT_EQ(m_tree.selectedFolder(), (home / "Pictures").string());
}

TEST_F(NamespaceViewsTest, AMissingLastNameShowsTheParentInTreeAndList)
{
    m_dir.write("pics/a.jpg", "x");
    m_dir.write("b.jpg", "x");
    m_dir.write("c.jpg", "x");
    m_tree.SelectPath(path("pics"));
    ASSERT_EQ(m_list.itemCount(), 1);
    // The last name does not exist, so the tree and the list both fall back to its parent, the
    // test folder.
    m_tree.SelectPath(path("nothing-here"));
    EXPECT_EQ(m_tree.selectedFolder(), m_dir.path().string());
    EXPECT_EQ(m_list.shownFolder(), m_dir.path().string()); // the folder highlighted
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}));
}

TEST_F(NamespaceViewsTest, AFolderDeletedOutsideIsSaidAndTakenOutOfTheTree)
{
    m_dir.write("parent/gone/a.jpg", "x");
    m_dir.write("parent/p.jpg", "x");
    m_tree.SelectPath(path("parent"));
    // After SelectPath the current index is `parent`, whose only child folder is `gone`.
    const QModelIndex parent = m_tree.currentIndex();
    ASSERT_EQ(m_tree.model()->rowCount(parent), 1);
    const QModelIndex gone = m_tree.model()->index(0, 0, parent);
    fs::remove_all(m_dir / "parent/gone");

    // Clicking a folder that vanished outside the program shows one message, takes its row out of
    // the tree, and leaves the selection on the parent.
    m_tree.setCurrentIndex(gone); // as a click does
    ASSERT_EQ(m_prompts.told.size(), 1);
    EXPECT_TRUE(m_prompts.told[0].contains(QStringLiteral("no longer exists")));
    EXPECT_EQ(m_tree.model()->rowCount(parent), 0);
    EXPECT_EQ(m_tree.selectedFolder(), path("parent"));
    EXPECT_EQ(labels(), QStringList{QStringLiteral("p.jpg")});
}

TEST_F(NamespaceViewsTest, TreeAndListOrderNamesByTheUsersLanguage)
{
    const LocaleNameOrder german(QLocale(QStringLiteral("de_DE")));
    // A copy of the services with a German order, given to a separate tree and list so the
    // fixture's own views keep the default order.
    ShellServices services = m_services;
    services.order = &german;
    CNamespaceTreeView tree(services);
    CNamespaceListView list(services);
    list.setIncludeFolders(false);
    tree.AttachList(&list);
    // Each name is made both as a file and inside a folder name.
    for (const char* name : {"Zebra.png", "\xC3\x84pfel.png", "banana.png"}) {
        m_dir.write(fs::path("lang") / name, "x");
        fs::create_directories(m_dir / "lang" / (std::string("folder ") + name));
    }
    tree.SelectPath(path("lang"));
    QStringList files, folders;
    for (int i = 0; i < list.itemCount(); ++i)
        files << list.itemLabel(i);
    for (int row = 0; row < tree.model()->rowCount(tree.currentIndex()); ++row)
        folders << tree.model()->index(row, 0, tree.currentIndex()).data().toString();
    // The German order puts "Äpfel" with the A's, ahead of "banana" and the capitalised "Zebra".
    // Byte order would put "Zebra" first and "Äpfel" last.
    EXPECT_EQ(files.join(u' '), QStringLiteral("\u00C4pfel.png banana.png Zebra.png"));
    EXPECT_EQ(folders.join(u','),
              QStringLiteral("folder \u00C4pfel.png,folder banana.png,folder Zebra.png"));
}

TEST(FileIconsTest, IconsComeFromAnInstalledThemeWithoutADesktop)
{
    FileIcons icons; // the test platform names no theme of its own
    EXPECT_EQ(icons.folder().name(), QStringLiteral("folder"));
    EXPECT_FALSE(icons.forFileName(QStringLiteral("a.jpg")).name().isEmpty());
    // A picture and a text file get different icons, so icons depend on the file type.
    EXPECT_NE(icons.forFileName(QStringLiteral("a.jpg")).cacheKey(),
              icons.forFileName(QStringLiteral("notes.txt")).cacheKey());
}

TEST_F(NamespaceViewsTest, SelectPathScrollsTheFolderIntoTheMiddle)
{
    // A hundred folders overflow a 300-pixel tree, so the selected row has to be scrolled to.
    for (int i = 0; i < 100; ++i)
        fs::create_directories(m_dir / "many" / ("album " + std::to_string(1000 + i)));
    m_tree.resize(300, 300);
    m_tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    m_tree.SelectPath(path("many/album 1050"));
    const QRect shown = m_tree.visualRect(m_tree.currentIndex());
    const int middle = m_tree.viewport()->height() / 2;
    // The selected row's centre must be within one row's height of the viewport's middle.
    EXPECT_LE(std::abs(shown.center().y() - middle), shown.height()) << shown.center().y();
}

TEST_F(NamespaceViewsTest, TheTreeStartsAtHomeThenTheRoot)
{
    const QAbstractItemModel* model = m_tree.model();
    ASSERT_GE(model->rowCount(), 2);
    // The first root is "Home", with $HOME as its tooltip, and "/" follows it.
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Home"));
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(),
              QString::fromStdString(std::getenv("HOME")));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("/"));
}

// A list that records which items its owner is told became current.
class RecordingList : public CNamespaceListView
{
public:
    using CNamespaceListView::CNamespaceListView;
    // Indices the list reported as newly current, in order.
    std::vector<int> selected;

protected:
    // Records each report instead of acting on it.
    void OnFileItemSelected(int index) override { selected.push_back(index); }
};

TEST_F(NamespaceViewsTest, OneRemovalReportsOneSelectionOfTheItemInItsPlace)
{
    RecordingList list(m_services);
    list.setIncludeFolders(false);
    m_tree.AttachList(&list);
    for (const char* name : {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"})
        m_dir.write(fs::path("six") / name, name);
    m_tree.SelectPath(path("six"));
    ASSERT_EQ(list.itemCount(), 6);
    struct Case
    {
        int current;
        std::vector<int> reported;
        const char* nowCurrent;
    };
    // The cases run in turn on the same six files. Deleting index 4 ("4.jpg") moves "5.jpg" into
    // place. Deleting index 4 again removes the last item, so index 3 ("3.jpg") is current.
    // Deleting "0.jpg" leaves "1.jpg" at index 0. Each removal reports exactly one index.
    const Case cases[] = {
        {4, {4}, "5.jpg"}, // the next item took its place
        {4, {3}, "3.jpg"}, // the last one went: the new last
        {0, {0}, "1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        list.SelectItem(c.current, true);
        list.selected.clear();
        ASSERT_TRUE(list.DeleteCurrentFile(false));
        EXPECT_EQ(list.selected, c.reported);
        EXPECT_EQ(list.GetCurrentPath(), path(fs::path("six") / c.nowCurrent));
    }
    // The fixture's list is attached again before the local list goes out of scope.
    m_tree.AttachList(&m_list);
}

// A list that counts how often it followed the disk.
class CountingList : public RecordingList
{
public:
    using RecordingList::RecordingList;
    // Counts how often the list refilled from the disk.
    int followed = 0;

protected:
    // Counted only. The base reaction is not called here.
    void OnFolderChanged() override { ++followed; }
};

TEST_F(NamespaceViewsTest, TheListFollowsTheDiskAndKeepsItsCurrentItem)
{
    CountingList list(m_services);
    list.setIncludeFolders(false);
    m_tree.AttachList(&list);
    for (const char* name : {"a.jpg", "c.jpg", "e.jpg"})
        m_dir.write(fs::path("live") / name, name);
    m_tree.SelectPath(path("live"));
    // "c.jpg" sits at index 1 before the disk changes, and the reports are cleared so only later
    // ones count.
    list.SelectItem(1, true);
    list.selected.clear();
    auto labelsOf = [&list] {
        QStringList names;
        for (int i = 0; i < list.itemCount(); ++i)
            names << list.itemLabel(i);
        return names.join(u' ');
    };

    m_dir.write("live/b.jpg", "new");
    // No extension filter is set, so a text file is listed too.
    m_dir.write("live/d.txt", "not a picture?"); // every file: no filter set
    ASSERT_TRUE(QTest::qWaitFor([&] { return labelsOf() == u"a.jpg b.jpg c.jpg d.txt e.jpg"; }))
        << labelsOf().toStdString();
    // New files before it move "c.jpg" to index 2, yet it stays current.
    EXPECT_EQ(list.GetCurrentPath(), path("live/c.jpg")); // still the same file
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    // The current file did not change, so nothing is reported.
    EXPECT_TRUE(list.selected.empty()); // and no news of a change of picture

    // The current file is removed outside the program. "d.txt" takes its index, 2, and that index
    // is reported once.
    fs::remove(m_dir / "live/c.jpg"); // the current file goes, outside the program
    ASSERT_TRUE(QTest::qWaitFor([&] { return labelsOf() == u"a.jpg b.jpg d.txt e.jpg"; }));
    EXPECT_EQ(list.GetCurrentPath(), path("live/d.txt")); // the one in its place
    EXPECT_EQ(list.selected, std::vector<int>{2});

    // A storm of changes: a refill now and then, not one per file.
    list.followed = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3000; ++i)
        m_dir.write(fs::path("live") / ("storm" + std::to_string(i) + ".jpg"), "x");
    // 3004 is the 4 remaining files plus 3000 new ones, allowed up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.itemCount() == 3004; }, 10000));
    // One refill is allowed per coalescing interval, plus 2. A run lasting five intervals may
    // refill at most seven times, not once per file.
    const auto intervals = clock.elapsed() / FolderWatch::kCoalesceMs + 2;
    EXPECT_LE(list.followed, intervals)
        << list.followed << " refills in " << clock.elapsed() << " ms";
    EXPECT_EQ(list.GetCurrentPath(), path("live/d.txt"));
    m_tree.AttachList(&m_list);
}

TEST_F(NamespaceViewsTest, TheTreeFollowsTheDisk)
{
    fs::create_directories(m_dir / "top/keep/inner");
    m_tree.SelectPath(path("top/keep/inner"));
    // `top` is the grandparent of the selected `inner`, and walking to `inner` expanded it.
    const QModelIndex top = m_tree.currentIndex().parent().parent();
    ASSERT_EQ(m_tree.model()->rowCount(top), 1);
    ASSERT_TRUE(m_tree.isExpanded(top));
    auto childrenOfTop = [&] {
        QStringList names;
        for (int row = 0; row < m_tree.model()->rowCount(top); ++row)
            names << m_tree.model()->index(row, 0, top).data().toString();
        return names.join(u' ');
    };

    fs::create_directories(m_dir / "top/added");
    // The tree shows the new folder in sorted order next to `keep` without losing the selection
    // below `keep`.
    ASSERT_TRUE(QTest::qWaitFor([&] { return childrenOfTop() == u"added keep"; }))
        << childrenOfTop().toStdString();
    EXPECT_EQ(m_tree.selectedFolder(), path("top/keep/inner")); // what was open stays open

    // The folder shown goes: its nearest remaining folder is shown instead.
    fs::remove_all(m_dir / "top/keep");
    ASSERT_TRUE(QTest::qWaitFor([&] { return childrenOfTop() == u"added"; }));
    EXPECT_EQ(m_tree.selectedFolder(), path("top"));
    EXPECT_EQ(m_list.shownFolder(), path("top"));
}

TEST_F(NamespaceViewsTest, WhatBecomesCurrentAfterADelete)
{
    showFiles({"a.jpg", "b.jpg", "c.jpg"});
    // Deleting the last item makes the new last item current.
    m_list.SelectItem(2, true);
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/c.jpg"));
    ASSERT_TRUE(m_list.DeleteCurrentFile(false));
    EXPECT_FALSE(fs::exists(m_dir / "shown/c.jpg"));
    EXPECT_EQ(m_list.GetCurrentIndex(), 1); // the new last item
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));

    m_list.SelectItem(0, true);
    // Deleting the first item makes the item that moved into index 0 current.
    ASSERT_TRUE(m_list.DeleteCurrentFile(false));
    EXPECT_EQ(m_list.GetCurrentIndex(), 0); // the item that took its place
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));

    // Deleting the only item leaves no current item: every index is -1 and the path is empty.
    ASSERT_TRUE(m_list.DeleteCurrentFile(false));
    EXPECT_EQ(m_list.itemCount(), 0);
    EXPECT_EQ(m_list.GetCurrentIndex(), -1);
    EXPECT_EQ(m_list.GetCurrentPath(), "");
    EXPECT_EQ(m_list.GetCurrentFileIndex(), -1);
}

TEST_F(NamespaceViewsTest, FailedMoveLeavesTheListAsItWas)
{
    showFiles({"a.jpg", "b.jpg"});
    m_list.SelectItem(0, true);
    // The destination folder does not exist, so the move fails with one reported error and the
    // list is unchanged.
    EXPECT_FALSE(m_list.MoveCurrentFile(path("no/such/folder/")));
    EXPECT_EQ(m_list.itemCount(), 2);
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/a.jpg"));
    EXPECT_EQ(m_errors.errors.size(), 1u);

    fs::create_directories(m_dir / "dest");
    // A successful move takes the item out of the list, and the next item becomes current.
    EXPECT_TRUE(m_list.MoveCurrentFile(path("dest")));
    EXPECT_TRUE(fs::exists(m_dir / "dest/a.jpg"));
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));
}

TEST_F(NamespaceViewsTest, CopyAdvancesAndStaysOnTheLastItem)
{
    showFiles({"a.jpg", "b.jpg"});
    fs::create_directories(m_dir / "dest");
    m_list.SelectItem(0, true);
    // A copy keeps the file listed and moves on to the next item. On the last item it stays put.
    // The destination is taken as a folder with or without a trailing "/".
    EXPECT_TRUE(m_list.CopyCurrentFile(path("dest") + "/"));
    EXPECT_EQ(m_list.GetCurrentIndex(), 1);
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));
    EXPECT_TRUE(m_list.CopyCurrentFile(path("dest")));
    EXPECT_EQ(m_list.GetCurrentIndex(), 1);
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "dest/a.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "dest/b.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "shown/b.jpg"));
}

TEST_F(NamespaceViewsTest, RenameKeepsTheExtensionAndShowsTheTextAsTyped)
{
    showFiles({"a.jpg", "z.jpg"});
    // A typed name without a dot keeps the old extension on disk, while the label shows the text
    // as typed.
    renameByKeys(0, QStringLiteral("holiday"));
    EXPECT_TRUE(fs::exists(m_dir / "shown/holiday.jpg"));
    EXPECT_FALSE(fs::exists(m_dir / "shown/a.jpg"));
    EXPECT_EQ(m_list.itemLabel(0), QStringLiteral("holiday"));
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/holiday.jpg"));

    // A text with a dot replaces the whole name, extension included.
    m_list.SetItemLabel(0, QStringLiteral("beach.png")); // a text with a dot is taken whole
    EXPECT_TRUE(fs::exists(m_dir / "shown/beach.png"));
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/beach.png"));

    // Selecting the renamed item later uses its new path.
    m_list.SelectItem(1, true);
    m_list.SelectItem(0, true);
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/beach.png"));
}

TEST_F(NamespaceViewsTest, AnEditThatChangesNothingRenamesNothing)
{
    // A name whose bytes are not valid UTF-8, shown with a replacement character.
    showFiles({"caf\xE9.jpg", "z.jpg"}); // shown as "caf\uFFFD.jpg"
    m_list.show();
    m_list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_list));
    m_list.SelectItem(0, true);
    QTest::keyClick(&m_list, Qt::Key_F2);
    auto* editor = m_list.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The name is selected, not its ending.
    EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->selectedText() == u"caf\uFFFD"; }))
        << editor->selectedText().toStdString();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_list.isEditingLabel(); }));
    EXPECT_EQ(TempDir::read(m_dir / "shown/caf\xE9.jpg"), "content of caf\xE9.jpg");
    // Enter without changes renames nothing. The file keeps its original bytes, exactly two
    // entries remain, so no converted copy was made, and no error is reported.
    EXPECT_EQ(fs::directory_iterator(m_dir / "shown") == fs::directory_iterator(), false);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "shown"), fs::directory_iterator()), 2);
    EXPECT_TRUE(m_errors.errors.empty());
}

TEST_F(NamespaceViewsTest, AfterAMessageDuringAnEditTheKeyboardIsBackOnTheList)
{
    // A subfolder gives the tree something to move to, so a Down key that reached the tree would
    // change its selection.
    fs::create_directories(m_dir / "shown/zz-next-folder");
    for (const char* name : {"a.jpg", "B.jpg", "c.jpg"})
        m_dir.write(fs::path("shown") / name, std::string("content of ") + name);
    // The tree and the list side by side in one window, as the program shows them.
    QWidget window;
    // The window owns both views and the layout, and deletes them when it goes.
    auto* tree = new CNamespaceTreeView(m_services, &window);
    auto* list = new CNamespaceListView(m_services, &window);
    list->setIncludeFolders(false);
    tree->AttachList(list);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(tree);
    layout->addWidget(list);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    tree->SelectPath(path("shown"));
    ASSERT_EQ(list->itemCount(), 3);
    // Real modal windows are shown from here on, so the test sees where the keyboard ends up after
    // one.
    m_prompts.showDialogs = true;
    const std::string folder = tree->selectedFolder();
    struct Case
    {
        const char* what;
        QString typed;
        std::deque<bool> answers;
    };
    // Renaming "B.jpg" to "a" hits the existing "a.jpg" and gets a replace question, answered No.
    // "x/y" holds a slash and is refused with a message.
    const Case cases[] = {
        {"Replace it? No", QStringLiteral("a"), {false}},
        {"a slash", QStringLiteral("x/y"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answers are scripted per case, so each case asks at most what it scripts.
        m_prompts.answers = c.answers;
        list->setFocus();
        list->SelectItem(1, true);
        QTest::keyClick(list, Qt::Key_F2);
        auto* editor = list->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isEditingLabel(); }));
        // The window's keyboard goes back to the list (the window manager makes the window
        // active again once the message has gone; the test platform leaves that to us).
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.focusWidget() == list; }))
            << (window.focusWidget() ? window.focusWidget()->metaObject()->className() : "nothing");
        // The window is made active again by hand before sending keys.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(list->currentIndex().row(), 1);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Down goes to whatever has the focus. Only the list moving to "c.jpg" while the tree
        // stays put shows the keyboard went back to the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(tree->selectedFolder(), folder); // the tree did not move
        EXPECT_EQ(list->GetCurrentPath(), path("shown/c.jpg"));
        // Neither the refused rename nor the failed one touched "B.jpg".
        EXPECT_EQ(TempDir::read(m_dir / "shown/B.jpg"), "content of B.jpg");
    }
}

TEST_F(NamespaceViewsTest, RenameOntoAnotherFileAsksFirst)
{
    showFiles({"x.jpg", "y.jpg"});
    m_list.SelectItem(0, true);
    m_prompts.answers = {false};
    m_list.SetItemLabel(0, QStringLiteral("y"));
    EXPECT_EQ(m_prompts.questions.size(), 1);
    // The question names the file that would be replaced.
    EXPECT_TRUE(m_prompts.questions[0].contains(QStringLiteral("y.jpg")));
    EXPECT_EQ(TempDir::read(m_dir / "shown/x.jpg"), "content of x.jpg");
    EXPECT_EQ(TempDir::read(m_dir / "shown/y.jpg"), "content of y.jpg");
    EXPECT_EQ(m_list.itemCount(), 2);

    m_prompts.answers = {true};
    // After Yes, "x.jpg" takes "y.jpg"'s name and content, and the replaced file's item leaves the
    // list.
    m_list.SetItemLabel(0, QStringLiteral("y"));
    EXPECT_FALSE(fs::exists(m_dir / "shown/x.jpg"));
    EXPECT_EQ(TempDir::read(m_dir / "shown/y.jpg"), "content of x.jpg");
    EXPECT_EQ(labels(), QStringList{QStringLiteral("y")}); // the replaced file's item is gone
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/y.jpg"));
}

TEST_F(NamespaceViewsTest, RenameRefusesASlashAndIgnoresAnEmptyText)
{
    showFiles({"a.jpg"});
    m_list.SelectItem(0, true);
    // A slash is refused with exactly one message. An empty text is dropped without any message,
    // so the count stays at one.
    m_list.SetItemLabel(0, QStringLiteral("sub/b"));
    m_list.SetItemLabel(0, QString());
    EXPECT_EQ(m_prompts.told.size(), 1);
    EXPECT_TRUE(fs::exists(m_dir / "shown/a.jpg"));
    EXPECT_EQ(m_list.itemLabel(0), QStringLiteral("a.jpg"));
}

TEST_F(NamespaceViewsTest, DeleteKeyTrashesUnlessALabelIsBeingEdited)
{
    showFiles({"a.jpg", "b.jpg"});
    m_list.show();
    m_list.SelectItem(0, true);
    m_list.edit(m_list.model()->index(0, 0));
    auto* editor = m_list.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(m_list.isEditingLabel());
    // Delete inside the editor edits the text and does not delete the file.
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_TRUE(fs::exists(m_dir / "shown/a.jpg"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(m_list.isEditingLabel());

    // Delete on the list moves the current file to the trash under $XDG_DATA_HOME, and the next
    // item becomes current.
    QTest::keyClick(&m_list, Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(m_dir / "shown/a.jpg"));
    const fs::path trash = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash/files/a.jpg";
    EXPECT_EQ(TempDir::read(trash), "content of a.jpg");
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));
}

TEST_F(NamespaceViewsTest, AFileTheTrashRefusesIsDeletedForGoodOnlyAfterYes)
{
    // The trash cannot keep a name this long (its record's name would be too long).
    const std::string name = std::string(250, 'n') + ".jpg";
    showFiles({name, "z.jpg"});
    m_list.SelectItem(0, true);
    m_prompts.answers = {false};
    // The No answer keeps the file and its item, and the call reports failure.
    EXPECT_FALSE(m_list.DeleteCurrentFile(true));
    ASSERT_EQ(m_prompts.questions.size(), 1);
    EXPECT_TRUE(m_prompts.questions[0].contains(QStringLiteral("cannot be moved to the trash")))
        << m_prompts.questions[0].toStdString();
    // The question gives the reason and ends with the permanent-delete question.
    EXPECT_TRUE(m_prompts.questions[0].endsWith(QStringLiteral(". Delete it permanently?")));
    EXPECT_TRUE(fs::exists(m_dir / "shown" / name));
    EXPECT_EQ(m_list.itemCount(), 2);

    m_prompts.answers = {true};
    // After Yes the file is deleted for good and its item goes. Nothing is reported, because the
    // question said it all.
    EXPECT_TRUE(m_list.DeleteCurrentFile(true));
    EXPECT_FALSE(fs::exists(m_dir / "shown" / name));
    EXPECT_EQ(labels(), QStringList{QStringLiteral("z.jpg")});
    EXPECT_TRUE(m_errors.errors.empty());
}

TEST_F(NamespaceViewsTest, NameThatIsNotUtf8IsListedAndDeleted)
{
    showFiles({"caf\xE9.jpg"});
    EXPECT_TRUE(m_list.itemLabel(0).startsWith(QStringLiteral("caf")));
    m_list.SelectItem(0, true);
    // The current path keeps the name's original bytes, so the delete reaches the real file.
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/caf\xE9.jpg"));
    EXPECT_TRUE(m_list.DeleteCurrentFile(false));
    EXPECT_FALSE(fs::exists(m_dir / "shown/caf\xE9.jpg"));
}

TEST_F(NamespaceViewsTest, ExtensionFilterAndHiddenFiles)
{
    for (const char* name : {"a.jpg", "b.JPEG", "c.jpg.txt", "readme", ".hidden.jpg"})
        m_dir.write(fs::path("f") / name, "x");
    fs::create_directories(m_dir / "f/folder.jpg");
    // The filter ignores case: ".JPG" lets "a.jpg" through. Only the last extension counts, so
    // "c.jpg.txt" is left out. "folder.jpg" is a folder and the hidden file is hidden, so neither
    // is listed.
    m_list.AddExtension(".JPG");
    m_list.AddExtension(".JPEG");
    m_tree.SelectPath(path("f"));
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.JPEG")}));

    // With no extensions after the refresh, every visible file is listed, whatever its extension.
    m_list.clearExtensions();
    m_list.Refresh();
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.JPEG"),
                                     QStringLiteral("c.jpg.txt"), QStringLiteral("readme")}));
}

TEST_F(NamespaceViewsTest, ExpandButtonOnlyWhereThereIsASubfolder)
{
    fs::create_directories(m_dir / "with/inner");
    m_dir.write("without/file.jpg", "x");
    // The only subfolder of `without` is hidden, so it gives `without` no expand button.
    fs::create_directories(m_dir / "without/.hidden");
    m_tree.SelectPath(m_dir.path().string());
    const QModelIndex here = m_tree.currentIndex();
    const QAbstractItemModel* model = m_tree.model();
    ASSERT_EQ(model->rowCount(here), 2);
    EXPECT_EQ(model->index(0, 0, here).data().toString(), QStringLiteral("with"));
    EXPECT_TRUE(model->hasChildren(model->index(0, 0, here)));
    EXPECT_FALSE(model->hasChildren(model->index(1, 0, here)));
}

TEST_F(NamespaceViewsTest, DoubleClickOpensAFileWithItsProgram)
{
    showFiles({"a.jpg"});
    m_list.show();
    m_list.SelectItem(0, true);
    const QRect rect = m_list.visualRect(m_list.model()->index(0, 0));
    // A double-click hands the item's full path to the opener.
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_EQ(m_opener.opened.size(), 1u);
    EXPECT_EQ(m_opener.opened[0], path("shown/a.jpg"));
}

TEST_F(NamespaceViewsTest, ClickBesideAnItemSelectsTheItemInThatRow)
{
    // One item per row, each as wide as the list: a click anywhere in a row is on its item.
    showFiles({"a.jpg", "b.jpg"});
    m_list.resize(400, 300);
    m_list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    const QRect second = m_list.visualRect(m_list.model()->index(1, 0));
    // The click lands three pixels from the right edge, far from the item's text, yet in the
    // second row.
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {},
                      QPoint(m_list.viewport()->width() - 3, second.center().y()));
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));
}

TEST_F(NamespaceViewsTest, FileContextMenuActsOnTheItemUnderThePointer)
{
    showFiles({"a.jpg", "b.jpg"});
    m_list.resize(300, 200);
    m_list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
    const QPoint second = m_list.visualRect(m_list.model()->index(1, 0)).center();

    // Copy Path puts the full path of the item under the pointer on the clipboard and makes that
    // item current.
    pickFromContextMenu(&m_list, second, QStringLiteral("Copy Path"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(path("shown/b.jpg")));
    EXPECT_EQ(m_list.GetCurrentPath(), path("shown/b.jpg"));

    // Move to Trash works on the item under the pointer and takes its item out of the list.
    pickFromContextMenu(&m_list, second, QStringLiteral("Move to Trash"));
    EXPECT_FALSE(fs::exists(m_dir / "shown/b.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "shown/a.jpg"));
    EXPECT_EQ(labels(), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(NamespaceViewsTest, NewFolderFromTheTreeMenu)
{
    fs::create_directories(m_dir / "parent");
    m_tree.resize(300, 400);
    m_tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    m_tree.SelectPath(path("parent"));
    const QPoint at = m_tree.visualRect(m_tree.currentIndex()).center();

    m_prompts.typed = QStringLiteral("Neue Bilder");
    // The new name comes from askText. The new folder appears under the current one in the tree.
    pickFromContextMenu(&m_tree, at, QStringLiteral("New Folder\u2026"));
    EXPECT_TRUE(fs::is_directory(m_dir / "parent/Neue Bilder"));
    const QModelIndex parent = m_tree.currentIndex();
    ASSERT_EQ(m_tree.model()->rowCount(parent), 1);
    EXPECT_EQ(m_tree.model()->index(0, 0, parent).data().toString(), QStringLiteral("Neue Bilder"));

    m_prompts.typed = QStringLiteral("a/b");
    // A name with a slash makes nothing and gives exactly one message.
    pickFromContextMenu(&m_tree, at, QStringLiteral("New Folder\u2026"));
    EXPECT_FALSE(fs::exists(m_dir / "parent/a"));
    EXPECT_EQ(m_prompts.told.size(), 1);

    // A name that is taken is said to be taken.
    for (const char* taken : {"Neue Bilder", "a file"}) {
        SCOPED_TRACE(taken);
        m_dir.write("parent/a file", "x");
        m_prompts.told.clear();
        m_prompts.typed = QString::fromUtf8(taken);
        pickFromContextMenu(&m_tree, at, QStringLiteral("New Folder\u2026"));
        ASSERT_EQ(m_prompts.told.size(), 1);
        EXPECT_TRUE(m_prompts.told[0].contains(QStringLiteral("already")));
    }
    EXPECT_EQ(TempDir::read(m_dir / "parent/a file"), "x");
}

TEST_F(NamespaceViewsTest, TheTreesMenuOnAFolderThatIsRemovedWhileItIsOpen)
{
    fs::create_directories(m_dir / "top/going/deeper");
    m_tree.resize(300, 400);
    m_tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    m_tree.SelectPath(path("top/going/deeper"));
    // A persistent index stays valid while rows under `top` are removed.
    const QPersistentModelIndex top = m_tree.currentIndex().parent().parent();
    for (const bool pickNewFolder : {false, true}) {
        SCOPED_TRACE(pickNewFolder ? "New Folder picked" : "closed with Escape");
        // The folders are made again each round, since the previous round removed them.
        fs::create_directories(m_dir / "top/going/deeper");
        m_tree.SelectPath(path("top/going/deeper"));
        // The menu opens on the row of `going`, the parent of the current folder.
        const QPoint here = m_tree.visualRect(m_tree.currentIndex().parent()).center();
        m_prompts.typed = QStringLiteral("new");
        bool followed = false;
        // While the menu is open another program removes the folder, and the tree follows.
        QTimer::singleShot(0, &m_tree, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // The folder is removed while the menu is open, and the wait confirms the tree dropped
            // it before the menu is answered.
            fs::remove_all(m_dir / "top/going");
            followed = QTest::qWaitFor([&] { return m_tree.model()->rowCount(top) == 0; });
            if (pickNewFolder) {
                // Either the last action, which the trace names New Folder, is picked or the menu
                // is closed with Escape. In both rounds nothing may be created where the folder
                // used to be.
                menu->setActiveAction(menu->actions().last());
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, here,
                                m_tree.viewport()->mapToGlobal(here));
        QCoreApplication::sendEvent(m_tree.viewport(), &event);
        EXPECT_TRUE(followed);
        EXPECT_FALSE(fs::exists(m_dir / "top/going")); // nothing made where nothing is
    }
}

TEST_F(NamespaceViewsTest, ListWithoutTreeSaysSo)
{
    // A list that was never attached to a tree.
    CNamespaceListView alone(m_services);
    alone.Refresh();
    ASSERT_EQ(m_prompts.told.size(), 1);
    // Refresh gives one message saying there is no tree to fill the list from.
    EXPECT_TRUE(m_prompts.told[0].startsWith(QStringLiteral("There is no CNamespaceTreeView")));
}

} // namespace
