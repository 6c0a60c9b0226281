/*
 * Drives the whole CTessalineView as the program shows it, built over a TempDir holding in/p1.jpg
 * to p4.jpg. The fixture gives the view recording fakes for the settings, the frame's status,
 * count and title, the name-clash question, opening files that are no pictures, error reports,
 * prompts and the delete-pattern dialog. Tests act through button clicks, key events and command
 * ids passed to onCommand. They then check the files on disk, the current path, what the frame
 * shows and which widget holds the keyboard. Trash and undo use the private home that the shell
 * tests' main sets up.
 */
#include "tessaline_view.h"

#include <deque>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "appearing_file.h"
#include "command_ids.h"
#include "conflict_resolver.h"
#include "fake_settings.h"
#include "file_io.h"
#include "image_control.h"
#include "image_file_list.h"
#include "namespace_tree_view.h"
#include "target_button.h"
#include "temp_dir.h"
#include "view_frame.h"
#include "view_texts.h"

namespace fs = std::filesystem;

namespace {

// Encodes a solid image of the given size and colour as JPEG bytes in memory, ready to be written
// as a file. Only its size and colour matter to the tests.
std::string jpeg(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data.toStdString();
}

// Keeps the last text given to each part of the frame. statusWrites counts status updates, so a
// test can tell whether the picture was shown again.
class RecordingFrame : public ViewFrame
{
public:
    void setStatusText(const QString& text) override
    {
        status = text;
        ++statusWrites;
    }
    int statusWrites = 0;
    void setFileCountText(const QString& text) override { fileCount = text; }
    void setAutoText(const QString& text) override { autoText = text; }
    void setDocumentTitle(const std::string& t) override { title = t; }
    QString status, fileCount, autoText;
    std::string title;
};

// Answers every name clash with the preset answer and records each question, so tests can check
// how often the view asked and about which files.
class ScriptedResolver : public ConflictResolver
{
public:
    ConflictResolution resolveConflict(const std::string& current, const std::string& existing,
                                       bool move) override
    {
        asked.push_back({current, existing, move});
        return answer;
    }
    struct Question
    {
        std::string current, existing;
        bool move;
    };
    std::vector<Question> asked;
    ConflictResolution answer;
};

// Records the files the view hands off instead of showing them. The comma expression pushes the
// path and then returns true.
class FakeOpener : public FileOpener
{
public:
    bool openFile(const std::string& path) override { return opened.push_back(path), true; }
    bool openFolder(const std::string&) override { return true; }
    std::vector<std::string> opened;
};

// Collects every error the view reports, so a test can assert there were none or exactly one.
class RecordingErrors : public FileErrorReporter
{
public:
    void report(const FileError& error) override { errors.push_back(error); }
    std::vector<FileError> errors;
};

// Declines every confirmation, answers every question with empty text, and keeps each message it
// is told, so an unexpected message shows up in told.
class SilentPrompts : public UserPrompts
{
public:
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void tell(QWidget*, const QString&, const QString& text) override { told << text; }
    QString askText(QWidget*, const QString&, const QString&) override { return {}; }
    QStringList told;
};

class ViewTest : public ::testing::Test
{
protected:
    // Sets up four identical 640x480 pictures in in, with home at in and fitting on. Destination 0
    // is cats, and destination 2 is three/deeper with a trailing slash and the name Three. Neither
    // folder exists yet, so sending there must create it.
    ViewTest()
    {
        for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"})
            m_dir.write(fs::path("in") / name, jpeg(640, 480, qRgb(10, 200, 30)));
        settings.homeFolder = path("in");
        settings.dirs[0] = path("cats");
        settings.dirs[2] = path("three/deeper") + "/";
        settings.names[2] = "Three";
        settings.fit = 1;
    }

    // The view as the program shows it, on the home folder, with `current` picked.
    void open(int current = 0)
    {
        // The last argument is what the view calls to ask for a delete pattern. It records the
        // name offered and answers with the next queued pattern, or with an empty one when the
        // queue is empty.
        view = std::make_unique<CTessalineView>(
            settings, frame, ShellServices{&prompts, &opener, &errors, &resolver}, nullptr,
            [this](QWidget*, const std::string& name) {
                offered.push_back(name);
                std::string p = patterns.empty() ? std::string() : patterns.front();
                if (!patterns.empty())
                    patterns.pop_front();
                return p;
            });
        // This window size gives the button and picture geometry that
        // TheLayoutAtTheDocumentedHeight expects.
        view->resize(1000, 489);
        view->initialise();
        view->show();
        // A negative current leaves the list without a chosen picture.
        if (current >= 0)
            view->list()->SelectIndex(current, true);
    }
    std::string path(const fs::path& relative) const { return (m_dir / relative).string(); }
    std::string current() const { return view->list()->GetCurrentPath(); }
    void clickTarget(int index, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(view->targetButton(index), Qt::LeftButton, keys);
    }
    // Returns the sorted file names of a folder under the root, empty when the folder does not
    // exist, so results compare directly with literals.
    std::vector<std::string> filesIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        if (fs::exists(m_dir / folder))
            for (const auto& e : fs::directory_iterator(m_dir / folder))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
    FakeSettings settings;
    RecordingFrame frame;
    ScriptedResolver resolver;
    FakeOpener opener;
    RecordingErrors errors;
    SilentPrompts prompts;
    std::deque<std::string> patterns;
    std::vector<std::string> offered;
    std::unique_ptr<CTessalineView> view;
};

TEST_F(ViewTest, AClickMovesAndTheNextPictureShows)
{
    // Picture 2 goes to destination 2, whose folder is created on the way. The view then makes the
    // next picture current and shows it.
    open(1);
    ASSERT_EQ(current(), path("in/p2.jpg"));
    clickTarget(2);
    EXPECT_EQ(filesIn("three/deeper"), std::vector<std::string>{"p2.jpg"}); // folder made
    EXPECT_EQ(current(), path("in/p3.jpg"));
    EXPECT_TRUE(view->picture()->hasImage());

    clickTarget(0, Qt::ShiftModifier); // Shift: copy, and still the next picture
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{"p3.jpg"});
    EXPECT_TRUE(fs::exists(m_dir / "in/p3.jpg"));
    EXPECT_EQ(current(), path("in/p4.jpg"));

    // With moveFiles off, a plain click copies and Shift moves. p1 stays in in and p3 becomes
    // current, and then Shift sends p4 out of in.
    settings.move = 0; // the roles swap
    view->list()->SelectIndex(0, true);
    clickTarget(0);
    EXPECT_TRUE(fs::exists(m_dir / "in/p1.jpg"));
    EXPECT_EQ(current(), path("in/p3.jpg"));
    view->onCommand(cmd::kNextImage);
    clickTarget(0, Qt::ShiftModifier);
    EXPECT_FALSE(fs::exists(m_dir / "in/p4.jpg"));
    EXPECT_EQ(filesIn("cats"), (std::vector<std::string>{"p1.jpg", "p3.jpg", "p4.jpg"}));
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, HomeButtonSendsHomeAndGoHomeShowsIt)
{
    // On a folder other than home, sending its only picture Home leaves the list empty, so the
    // status and title fall back to their idle texts. Going home then lists five files: the four
    // pictures and e.jpg.
    settings.homeFolder = path("in");
    m_dir.write("elsewhere/e.jpg", jpeg(8, 8, qRgb(1, 2, 3)));
    open(-1);
    view->tree()->SelectPath(path("elsewhere"));
    view->list()->SelectIndex(0, true);
    clickTarget(20);
    EXPECT_TRUE(fs::exists(m_dir / "in/e.jpg"));
    EXPECT_EQ(view->list()->itemCount(), 0);
    EXPECT_EQ(frame.status, QStringLiteral("Ready"));
    EXPECT_EQ(frame.title, " Quillmoor");
    view->onCommand(cmd::kGoHome);
    EXPECT_EQ(view->list()->shownFolder(), path("in"));
    EXPECT_EQ(view->list()->itemCount(), 5);
}

TEST_F(ViewTest, ANameClashAsksAndCarriesOutTheAnswer)
{
    struct Case
    {
        const char* what;
        ConflictAction action;
        std::string newName;
        std::vector<std::string> in, cats;
        std::string currentAfter;
        const char* status; // part of pane 0, or empty to skip
    };
    // Each answer is applied to p1 clashing with cats/p1.jpg. The case lists what stays in in and
    // in cats, and which picture is current afterwards. For example, a copy over keeps p1 in in
    // but still moves on to p2.
    const Case cases[] = {
        {"nothing chosen",
         ConflictAction::None,
         "",
         {"p1.jpg", "p2.jpg"},
         {"p1.jpg"},
         "p1.jpg",
         "Not moved: \u201Cp1.jpg\u201D already exists in "},
        {"delete the picture",
         ConflictAction::DeleteCurrent,
         "",
         {"p2.jpg"},
         {"p1.jpg"},
         "p2.jpg",
         nullptr},
        {"move over", ConflictAction::MoveOver, "", {"p2.jpg"}, {"p1.jpg"}, "p2.jpg", nullptr},
        {"copy over",
         ConflictAction::CopyOver,
         "",
         {"p1.jpg", "p2.jpg"},
         {"p1.jpg"},
         "p2.jpg",
         nullptr},
        {"rename the picture",
         ConflictAction::RenameCurrent,
         "kept",
         {"kept.jpg", "p2.jpg"},
         {"p1.jpg"},
         "kept.jpg",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case rebuilds both folders and reopens the view, so no answer affects another.
        fs::remove_all(m_dir / "in");
        fs::remove_all(m_dir / "cats");
        m_dir.write("in/p1.jpg", jpeg(16, 16, qRgb(255, 0, 0)));
        m_dir.write("in/p2.jpg", jpeg(16, 16, qRgb(0, 255, 0)));
        m_dir.write("cats/p1.jpg", "already there");
        resolver.asked.clear();
        resolver.answer = {c.action, c.newName, false};
        open(0);
        clickTarget(0);
        ASSERT_EQ(resolver.asked.size(), 1u);
        EXPECT_EQ(resolver.asked[0].current, path("in/p1.jpg"));
        EXPECT_EQ(resolver.asked[0].existing, path("cats/p1.jpg"));
        // The view asks exactly once per clash, naming the picture, the file in the way and that
        // this is a move.
        EXPECT_TRUE(resolver.asked[0].move);
        EXPECT_EQ(filesIn("in"), c.in);
        EXPECT_EQ(filesIn("cats"), c.cats);
        EXPECT_EQ(current(), path(fs::path("in") / c.currentAfter));
        if (c.status) {
            EXPECT_TRUE(frame.status.startsWith(QString::fromUtf8(c.status)))
                << frame.status.toStdString();
        }
    }
    // Copy over: the copy replaced the file there.
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, AFileReplacedAtADestinationGoesToTheTrashAndUndoBringsItBack)
{
    struct Case
    {
        const char* what;
        ConflictAction action;
        int trash;
        const char* inAfterUndo;   // the picture back in "in" after Undo
        const char* catsAfterUndo; // what "cats/p1.jpg" holds after Undo; null: nothing
    };
    // After Undo the picture must be back in in, and a replaced file that went to the trash must
    // be back in cats. Replacing for good leaves cats empty.
    const Case cases[] = {
        {"move over, to the trash", ConflictAction::MoveOver, 1, "picture", "already there"},
        {"copy over, to the trash", ConflictAction::CopyOver, 1, "picture", "already there"},
        // Without the trash the user chose to replace it for good: Undo brings the picture.
        {"move over, for good", ConflictAction::MoveOver, 0, "picture", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_dir / "in");
        fs::remove_all(m_dir / "cats");
        m_dir.write("in/p1.jpg", "picture");
        m_dir.write("cats/p1.jpg", "already there");
        settings.trash = c.trash;
        resolver.answer = {c.action, "", false};
        open(0);
        clickTarget(0);
        ASSERT_EQ(TempDir::read(m_dir / "cats/p1.jpg"), "picture");

        view->onCommand(cmd::kEditUndo);
        EXPECT_EQ(TempDir::read(m_dir / "in/p1.jpg"), c.inAfterUndo);
        if (c.catsAfterUndo)
            EXPECT_EQ(TempDir::read(m_dir / "cats/p1.jpg"), c.catsAfterUndo);
        else
            EXPECT_EQ(filesIn("cats"), std::vector<std::string>{});
        // Undo must succeed without telling the user anything.
        EXPECT_TRUE(prompts.told.isEmpty()) << prompts.told.join(u'\n').toStdString();
        // Emptying the trash between cases keeps each case's replaced file from clashing with an
        // earlier one's.
        fs::remove_all(fs::path(std::getenv("XDG_DATA_HOME")) / "Trash");
    }
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, AFileThatAppearsWhileTheCopyRunsIsAClashNeverReplaced)
{
    // Another program writes a file of the picture's name into the destination while our
    // copy runs.
    fs::create_directories(m_dir / "cats");
    // Installed as the default file writer only around the Shift click, AppearingFile puts a
    // foreign file at cats/p1.jpg during the copy. The view must treat it as a clash, leave it as
    // it is, and, with the answer None, report the copy as not done.
    AppearingFile appearing(m_dir / "cats/p1.jpg", "another program's");
    resolver.answer = {ConflictAction::None, "", false};
    open(0);
    setDefaultFileWriter(&appearing);
    clickTarget(0, Qt::ShiftModifier);
    // Resetting right after the click means later writes go through the ordinary writer.
    setDefaultFileWriter(nullptr);
    ASSERT_EQ(resolver.asked.size(), 1u);
    EXPECT_EQ(resolver.asked[0].existing, path("cats/p1.jpg"));
    EXPECT_EQ(TempDir::read(m_dir / "cats/p1.jpg"), "another program's");
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{"p1.jpg"});
    EXPECT_TRUE(frame.status.startsWith(QStringLiteral("Not copied: ")))
        << frame.status.toStdString();
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, APictureSentToTheFolderItIsInStaysAndTheStatusLineSaysSo)
{
    fs::create_directory_symlink(m_dir / "in", m_dir / "link-to-in");
    // Every spelling names in itself: with a trailing slash, with a dot segment, through a
    // symlink, and through "..".
    const std::string spellings[] = {path("in"), path("in") + "/", path("in") + "/./",
                                     path("link-to-in"), path("three/../in")};
    for (const std::string& folder : spellings) {
        SCOPED_TRACE(folder);
        // three must exist for three/../in to resolve to in.
        fs::create_directories(m_dir / "three");
        settings.dirs[1] = folder;
        open(0);
        clickTarget(1);
        EXPECT_TRUE(resolver.asked.empty()); // no comparison of the picture with itself
        EXPECT_EQ(filesIn("in"),
                  (std::vector<std::string>{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
        // Nothing moves, the picture stays current, and the status line says it is already there.
        EXPECT_EQ(current(), path("in/p1.jpg"));
        EXPECT_TRUE(frame.status.startsWith(QStringLiteral("\u201Cp1.jpg\u201D is already in ")))
            << frame.status.toStdString();
    }
    // Home while the list shows the home folder.
    view->onCommand(cmd::kGoHome);
    // The same holds for Home while the list already shows the home folder.
    view->list()->SelectIndex(1, true);
    clickTarget(20);
    EXPECT_TRUE(resolver.asked.empty());
    EXPECT_EQ(current(), path("in/p2.jpg"));
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, APipeNamedLikeAPictureIsListedNeverWaitedOn)
{
    fs::remove_all(m_dir / "in");
    fs::create_directories(m_dir / "in");
    // Creates a FIFO named x.jpg and a symlink y.jpg to it. Opening a FIFO for reading can block
    // until a writer appears, so the view must list both but refuse to show either.
    ASSERT_EQ(::mkfifo((m_dir / "in/x.jpg").c_str(), 0600), 0);
    fs::create_symlink(m_dir / "in/x.jpg", m_dir / "in/y.jpg");
    for (const int row : {0, 1}) {
        open(row);
        ASSERT_EQ(view->list()->itemCount(), 2);
        const std::string name = row == 0 ? "x.jpg" : "y.jpg";
        EXPECT_EQ(frame.status,
                  QString::fromStdString("Cannot show " + name + ": not a regular file"));
        EXPECT_FALSE(view->picture()->hasImage());
    }
    // It can still be moved away like any file.
    view->list()->SelectIndex(0, true);
    clickTarget(0);
    // The moved entry is still a FIFO, so it was moved as an entry, not read and written.
    EXPECT_EQ(fs::status(m_dir / "cats/x.jpg").type(), fs::file_type::fifo);
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, EveryCommandButSetsAndPatternsEndsWithTheKeyboardInTheList)
{
    struct Case
    {
        const char* what;
        int command;
        bool withPicture; // a picture is current first (otherwise the command cannot run)
        bool listFocused;
    };
    // Most commands give the keyboard back to the list. Choosing a set and deleting by pattern
    // leave the list without it.
    const Case cases[] = {
        {"Next", cmd::kNextImage, true, true},
        {"Previous", cmd::kPreviousImage, true, true},
        {"Home", cmd::kGoHome, true, true},
        {"Refresh", cmd::kRefresh, true, true},
        {"Auto", cmd::kToggleResize, true, true},
        {"Center", cmd::kToggleCenter, true, true},
        {"Delete", cmd::kDeletePicture, true, true},
        {"the Delete button without a picture", view_id::kDeleteButton, false, true},
        {"a destination", view_id::kFirstTarget, true, true},
        {"a destination without a picture", view_id::kFirstTarget, false, true},
        {"Undo", cmd::kEditUndo, false, true},
        {"Scan Directory", cmd::kScanDirectory, true, true},
        {"Program Configuration", cmd::kProgramConfig, true, true},
        {"Target Directories", cmd::kTargetDirectories, true, true},
        {"File Types", cmd::kFileTypes, true, true},
        {"a destination set", cmd::kSelectSet1 + 1, true, false},
        {"deleting by pattern", cmd::kDeleteFilespec, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.withPicture ? 1 : -1);
        // Every option dialog is replaced by one that does nothing, so each command runs without
        // blocking.
        view->setDialogs({[](QWidget*) {}, [](QWidget*) {}, [](QWidget*) {}, [](QWidget*) {}});
        QApplication::setActiveWindow(view.get());
        view->tree()->setFocus();
        ASSERT_TRUE(view->tree()->hasFocus());
        view->onCommand(c.command);
        EXPECT_EQ(view->list()->hasFocus(), c.listFocused);
        // This undoes the set command's change before the next case opens a fresh view.
        settings.set = 0;
    }
}

TEST_F(ViewTest, TheKeysWorkAtOnce)
{
    // At start the keyboard is in the list, on the home folder, without a current picture.
    open(-1);
    QApplication::setActiveWindow(view.get());
    EXPECT_TRUE(view->list()->hasFocus());
    EXPECT_TRUE(current().empty());
    // Down makes the first picture current, Up (from none) the last.
    ASSERT_TRUE(view->commandState(cmd::kNextImage)->enabled);
    view->onCommand(cmd::kNextImage);
    EXPECT_EQ(current(), path("in/p1.jpg"));
    open(-1);
    view->onCommand(cmd::kPreviousImage);
    EXPECT_EQ(current(), path("in/p4.jpg"));

    // A folder chosen in the tree by a click, or by Enter, gives the keyboard to the list;
    // stepping through the tree with the arrows leaves it in the tree.
    m_dir.write("other/o.jpg", jpeg(8, 8, qRgb(1, 2, 3)));
    QApplication::setActiveWindow(view.get());
    view->tree()->SelectPath(path("other"));
    view->tree()->setFocus();
    // Arrow keys in the tree keep the keyboard there, while Return, or a click on the row, hands
    // it to the list.
    QTest::keyClick(view->tree(), Qt::Key_Up);
    EXPECT_TRUE(view->tree()->hasFocus());
    QTest::keyClick(view->tree(), Qt::Key_Return);
    EXPECT_TRUE(view->list()->hasFocus());
    view->tree()->SelectPath(path("other"));
    view->tree()->setFocus();
    // Scrolling first makes the row visible, so its rectangle is a real place to click.
    view->tree()->scrollTo(view->tree()->currentIndex());
    const QRect row = view->tree()->visualRect(view->tree()->currentIndex());
    QTest::mouseClick(view->tree()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(view->list()->hasFocus());

    // A folder named on the command line too.
    view->tree()->setFocus();
    // openPath also hands the keyboard to the list.
    ASSERT_TRUE(view->openPath(path("in")));
    EXPECT_TRUE(view->list()->hasFocus());
}

TEST_F(ViewTest, TheWheelOverTheSetTabsChangesNoSet)
{
    open(0);
    QTabBar* tabs = view->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    for (const int notches : {-2, 2}) {
        // One notch is 120 units. Two notches each way over the tab bar must change neither the
        // set nor the tab.
        QWheelEvent wheel(QPointF(5, 5), tabs->mapToGlobal(QPointF(5, 5)), {},
                          QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(tabs, &wheel);
        EXPECT_EQ(settings.set, 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

TEST_F(ViewTest, AltAndADigitsKeyChoosesTheSetOnAnyLayout)
{
    open(0);
    QApplication::setActiveWindow(view.get());
    // Alt and the key in the place of 3, which types '"' on a French keyboard.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::AltModifier, 12, '"', 0,
                    QStringLiteral("\""));
    QApplication::sendEvent(view->list(), &press);
    EXPECT_EQ(settings.set, 2);
    EXPECT_EQ(view->findChild<QTabBar*>()->currentIndex(), 2);
    EXPECT_EQ(current(), path("in/p1.jpg")); // nothing sent
    EXPECT_EQ(filesIn("in").size(), 4u);
}

TEST_F(ViewTest, ADisabledDestinationsKeyReachesTheListsTypeAhead)
{
    // Button 4 (key 4) has no folder: the key types "4" into the list's search.
    m_dir.write("in/4 seasons.jpg", jpeg(8, 8, qRgb(1, 2, 3)));
    open(0);
    QApplication::setActiveWindow(view.get());
    // Button 3 has no folder, so its key must reach the list's type-ahead, which jumps to the file
    // whose name starts with 4.
    ASSERT_FALSE(view->targetButton(3)->isEnabled());
    QTest::keyClick(view->list(), Qt::Key_4);
    EXPECT_EQ(current(), path("in/4 seasons.jpg"));
    EXPECT_EQ(filesIn("in").size(), 5u); // nothing sent anywhere
}

TEST_F(ViewTest, ARenamedOrDeletedPictureIsSaidEverywhere)
{
    open(1);
    // The status shows the current path in upper case.
    ASSERT_TRUE(frame.status.contains(QStringLiteral("P2.JPG"))) << frame.status.toStdString();
    // Renamed through its label (F2): the caption and the status line show the new name.
    view->list()->SetItemLabel(1, QStringLiteral("renamed"));
    EXPECT_EQ(current(), path("in/renamed.jpg"));
    EXPECT_TRUE(frame.status.contains(QStringLiteral("RENAMED.JPG"))) << frame.status.toStdString();
    EXPECT_NE(frame.title.find("renamed.jpg"), std::string::npos) << frame.title;

    // The only file deleted through the list's own menu (not the view's Delete): nothing is
    // shown, said or named any more.
    for (const std::string& name : filesIn("in"))
        if (name != "renamed.jpg")
            fs::remove(m_dir / "in" / name);
    view->list()->Refresh();
    view->list()->SelectIndex(0, true);
    ASSERT_EQ(current(), path("in/renamed.jpg"));
    ASSERT_TRUE(view->picture()->isVisible());
    // Deleting through the list itself, not through the view, must still hide the picture and
    // reset the status and title.
    view->list()->DeleteCurrentFile(true); // "Move to Trash" in the list's menu
    EXPECT_TRUE(filesIn("in").empty());
    EXPECT_FALSE(view->picture()->isVisible());
    EXPECT_EQ(frame.status, QStringLiteral("Ready"));
    EXPECT_EQ(frame.title, " Quillmoor");
}

TEST_F(ViewTest, DeletingTheLastAndTheOnlyPicture)
{
    for (const int trash : {0, 1}) {
        SCOPED_TRACE(trash ? "to the trash" : "for good");
        // An empty trash, so the file keeps its name there whatever ran before.
        fs::remove_all(fs::path(std::getenv("XDG_DATA_HOME")) / "Trash");
        fs::remove_all(m_dir / "in");
        m_dir.write("in/a.jpg", jpeg(8, 8, qRgb(1, 1, 1)));
        m_dir.write("in/b.jpg", jpeg(8, 8, qRgb(2, 2, 2)));
        settings.trash = trash;
        open(1);
        // Deleting the last picture makes the one before it current. Deleting the only one leaves
        // none, disables Delete and hides the picture.
        view->onCommand(cmd::kDeletePicture);
        EXPECT_EQ(filesIn("in"), std::vector<std::string>{"a.jpg"});
        EXPECT_EQ(current(), path("in/a.jpg")); // the new last one
        QTest::mouseClick(view->deleteButton(), Qt::LeftButton);
        EXPECT_TRUE(filesIn("in").empty());
        EXPECT_EQ(current(), "");
        view->updateIndicators();
        EXPECT_EQ(frame.fileCount, QStringLiteral("0 files"));
        EXPECT_FALSE(view->commandState(cmd::kDeletePicture)->enabled);
        EXPECT_FALSE(view->picture()->isVisible());
        const fs::path trashed = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash/files/b.jpg";
        // b.jpg reaches the trash only when the trash setting is on.
        EXPECT_EQ(fs::exists(trashed), trash == 1);
        fs::remove(trashed);
    }
}

TEST_F(ViewTest, SteppingTogglingAndSets)
{
    open(0);
    view->onCommand(cmd::kPreviousImage); // first: nothing
    EXPECT_EQ(current(), path("in/p1.jpg"));
    view->onCommand(cmd::kNextImage);
    EXPECT_EQ(current(), path("in/p2.jpg"));
    view->list()->SelectIndex(3, true);
    view->onCommand(cmd::kNextImage); // last: nothing
    EXPECT_EQ(current(), path("in/p4.jpg"));

    // Fitting was switched on in the fixture, so Auto starts checked. Toggling clears the frame's
    // Auto text and stops fitting, and toggling again brings back "Auto ON".
    EXPECT_TRUE(view->commandState(cmd::kToggleResize)->checked);
    view->onCommand(cmd::kToggleResize);
    EXPECT_EQ(frame.autoText, QString());
    EXPECT_FALSE(view->commandState(cmd::kToggleResize)->checked);
    EXPECT_FALSE(view->picture()->fitsToWindow());
    view->onCommand(cmd::kToggleResize);
    EXPECT_EQ(frame.autoText, QStringLiteral("Auto ON"));

    settings.names[5] = "Set one";
    // Choosing set 2 updates both the settings and the tab, but keeps the current picture.
    view->onCommand(cmd::kSelectSet1 + 2);
    EXPECT_EQ(settings.set, 2);
    EXPECT_EQ(view->tabs()->currentIndex(), 2);
    EXPECT_EQ(current(), path("in/p4.jpg")); // the picture stays
}

TEST_F(ViewTest, ButtonsFollowTheActiveSet)
{
    // Button 1 gets a folder but an empty name, so it shows no text yet is enabled. Button 0 keeps
    // the default name with its folder, and button 3, having no folder, is disabled.
    settings.names[1] = "";
    settings.dirs[1] = path("unnamed");
    open(-1);
    EXPECT_EQ(view->targetButton(0)->text(), QStringLiteral("< None >"));
    EXPECT_TRUE(view->targetButton(0)->isEnabled()); // a folder, no name
    EXPECT_EQ(view->targetButton(1)->text(), QString());
    EXPECT_TRUE(view->targetButton(1)->isEnabled());
    EXPECT_EQ(view->targetButton(2)->text(), QStringLiteral("Three"));
    EXPECT_FALSE(view->targetButton(3)->isEnabled());
    EXPECT_EQ(view->targetButton(20)->text(), QStringLiteral("Home"));
    EXPECT_TRUE(view->targetButton(20)->isEnabled());
    // Five tabs, numbered from 1.
    EXPECT_EQ(view->tabs()->count(), 5);
    EXPECT_EQ(view->tabs()->tabText(2), QStringLiteral("3"));

    // A tab chosen by the user: the set changes, nothing else.
    view->list()->SelectIndex(1, true);
    // Picking a tab writes the set to the settings and leaves the current picture alone.
    view->tabs()->setCurrentIndex(4);
    EXPECT_EQ(settings.set, 4);
    EXPECT_EQ(current(), path("in/p2.jpg"));
}

TEST_F(ViewTest, DeleteByPattern)
{
    m_dir.write("in/x.png", "png");
    m_dir.write("in/y.png", "png");
    settings.filter = 31; // every file
    open(0);
    // Each command uses one queued answer. The offered name unchanged deletes only that file, a
    // pattern deletes its matches, and an empty answer deletes nothing.
    patterns = {"p1.jpg"}; // the name offered, unchanged
    view->onCommand(cmd::kDeleteFilespec);
    EXPECT_EQ(offered, std::vector<std::string>{"p1.jpg"});
    EXPECT_EQ(filesIn("in"),
              (std::vector<std::string>{"p2.jpg", "p3.jpg", "p4.jpg", "x.png", "y.png"}));
    patterns = {"*.png"};
    view->onCommand(cmd::kDeleteFilespec);
    EXPECT_EQ(filesIn("in"), (std::vector<std::string>{"p2.jpg", "p3.jpg", "p4.jpg"}));
    EXPECT_EQ(view->list()->itemCount(), 3);
    patterns = {""}; // Cancel, Esc, or an emptied box
    view->onCommand(cmd::kDeleteFilespec);
    EXPECT_EQ(filesIn("in").size(), 3u);
}

TEST_F(ViewTest, StatusLineCaptionAndFilesThatAreNoPictures)
{
    m_dir.write("in/readme.txt", "text");
    m_dir.write("in/broken.jpg", "this is no JPEG");
    settings.filter = 16;
    open(-1);
    view->updateIndicators();
    // Six files are listed: broken.jpg first, then the four pictures and readme.txt. With p1
    // selected, the count reads its position, #2.
    EXPECT_EQ(frame.fileCount, QStringLiteral("6 files"));
    view->list()->SelectIndex(1, true); // p1.jpg: broken.jpg comes first
    view->updateIndicators();
    EXPECT_EQ(frame.fileCount, QStringLiteral("#2 of 6 files"));
    const auto size = fs::file_size(m_dir / "in/p1.jpg");
    // The status is the upper-cased path followed by the size and depth, the byte count and the
    // JPEG type.
    EXPECT_EQ(frame.status,
              QString::fromStdString(path("in/p1.jpg")).toUpper() +
                  QStringLiteral(" - 640x480x24 bpp,  %1 bytes,  JFIF Compliant").arg(size));
    EXPECT_EQ(frame.title, " p1.jpg");

    view->list()->SelectIndex(0, true); // broken.jpg
    EXPECT_TRUE(frame.status.startsWith(QStringLiteral("Cannot show broken.jpg: ")))
        << frame.status.toStdString();
    EXPECT_FALSE(view->picture()->hasImage());

    // A file that is no picture goes to the opener, and the view returns to its idle status and
    // title.
    view->list()->SelectIndex(5, true); // readme.txt
    EXPECT_EQ(opener.opened, std::vector<std::string>{path("in/readme.txt")});
    EXPECT_EQ(frame.status, QStringLiteral("Ready"));
    EXPECT_EQ(frame.title, " Quillmoor");
}

TEST_F(ViewTest, AReleaseOutsideTheButtonSendsNothing)
{
    open(0);
    TargetButton* button = view->targetButton(0);
    // The release comes 20 pixels past the button's right edge, so no click happens and nothing is
    // sent.
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 20, 5));
    EXPECT_FALSE(fs::exists(m_dir / "cats"));
    EXPECT_EQ(current(), path("in/p1.jpg"));
    // Nor does the keyboard.
    button->setFocus();
    // Space on a focused button must not send either.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_FALSE(fs::exists(m_dir / "cats"));
}

TEST_F(ViewTest, AFailedMoveKeepsThePictureAndSaysWhy)
{
    // A plain file named blocked makes creating blocked/sub fail. The view reports exactly one
    // error and keeps p1 in place and current.
    m_dir.write("blocked", "a file where the destination folder should be");
    settings.dirs[0] = path("blocked/sub");
    open(0);
    clickTarget(0);
    EXPECT_EQ(current(), path("in/p1.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "in/p1.jpg"));
    EXPECT_EQ(errors.errors.size(), 1u);
}

TEST_F(ViewTest, AfterTheOptionDialogs)
{
    open(0);
    int configRuns = 0, targetRuns = 0, typeRuns = 0;
    std::function<void()> configChange, targetChange, typeChange;
    // The first dialog slot is null, which disables Scan Directory. Each other slot counts its
    // runs and applies the change the test sets just before the command.
    view->setDialogs({nullptr, [&](QWidget*) { ++configRuns, configChange(); },
                      [&](QWidget*) { ++targetRuns, targetChange(); },
                      [&](QWidget*) { ++typeRuns, typeChange(); }});
    for (const int id : {cmd::kProgramConfig, cmd::kTargetDirectories, cmd::kFileTypes})
        EXPECT_TRUE(view->commandState(id)->enabled) << id;
    EXPECT_FALSE(view->commandState(cmd::kScanDirectory)->enabled); // no dialog handed in

    // Program Config: the picture is shown again only when fit or centre changed.
    configChange = [] {};
    // A run that changes nothing must not write the status, so the picture was not shown again.
    // Changing centring does show it again.
    int writes = frame.statusWrites;
    view->onCommand(cmd::kProgramConfig);
    EXPECT_EQ(frame.statusWrites, writes);
    configChange = [this] { settings.center = 1; };
    view->onCommand(cmd::kProgramConfig);
    EXPECT_GT(frame.statusWrites, writes);
    EXPECT_TRUE(view->list()->CenterPicture);
    EXPECT_TRUE(view->picture()->centresImage());
    configChange = [this] { settings.fit = 0; };
    view->onCommand(cmd::kProgramConfig);
    EXPECT_FALSE(view->picture()->fitsToWindow());
    EXPECT_EQ(frame.autoText, QString());

    // Target Directories: the buttons from the (changed) table, the active set's tab.
    targetChange = [this] {
        settings.dirs[0].clear();
        settings.names[1] = "Renamed";
        settings.dirs[1] = path("renamed");
        settings.set = 3;
    };
    // The change clears button 0's folder, names button 1 and gives it a folder, and picks set 3.
    // The view must rebuild the buttons and the tab from that.
    view->onCommand(cmd::kTargetDirectories);
    EXPECT_FALSE(view->targetButton(0)->isEnabled());
    EXPECT_EQ(view->targetButton(1)->text(), QStringLiteral("Renamed"));
    EXPECT_TRUE(view->targetButton(1)->isEnabled());
    EXPECT_EQ(view->tabs()->currentIndex(), 3);

    // File Types: the filter rebuilt and the list read again, whether anything changed or not.
    m_dir.write("in/new.jpg", jpeg(4, 4, qRgb(9, 9, 9)));
    m_dir.write("in/notes.txt", "x");
    // Even a cancelled File Types run reads the folder again, so new.jpg appears and makes five.
    // Then notes.txt is added under the all-files filter, making six.
    typeChange = [] {}; // Cancel
    view->onCommand(cmd::kFileTypes);
    EXPECT_EQ(view->list()->itemCount(), 5);
    typeChange = [this] { settings.filter = 16; };
    view->onCommand(cmd::kFileTypes);
    EXPECT_EQ(view->list()->itemCount(), 6);
    // Program Config ran three times, Target Directories once and File Types twice, exactly once
    // per command.
    EXPECT_EQ(configRuns, 3);
    EXPECT_EQ(targetRuns, 1);
    EXPECT_EQ(typeRuns, 2);
}

TEST_F(ViewTest, TheLayoutAtTheDocumentedHeight)
{
    open(-1);
    // Delete, the first and last destinations and Home sit in one column at the right, with the
    // picture to the left of it.
    EXPECT_EQ(view->deleteButton()->geometry(), QRect(888, 23, 108, 30));
    EXPECT_EQ(view->targetButton(0)->geometry(), QRect(888, 53, 108, 20));
    EXPECT_EQ(view->targetButton(19)->geometry(), QRect(888, 433, 108, 20));
    EXPECT_EQ(view->targetButton(20)->geometry(), QRect(888, 455, 108, 30));
    EXPECT_EQ(view->picture()->geometry(), QRect(211, 3, 669, 484));
}

} // namespace

namespace {

TEST_F(ViewTest, UndoTakesBackTheViewsActionsAndShowsWhatCameBack)
{
    open(1);
    // Before anything is done, Undo is off and shows its bare label.
    EXPECT_FALSE(view->commandState(cmd::kEditUndo)->enabled);
    EXPECT_EQ(view->commandState(cmd::kEditUndo)->text, "&Undo");
    clickTarget(2);                    // p2 moved
    clickTarget(0, Qt::ShiftModifier); // p3 copied
    ASSERT_EQ(current(), path("in/p4.jpg"));
    view->onCommand(cmd::kDeletePicture); // p4 to the trash
    ASSERT_FALSE(fs::exists(m_dir / "in/p4.jpg"));
    EXPECT_EQ(view->commandState(cmd::kEditUndo)->text, "&Undo Deletion of p4.jpg");
    EXPECT_TRUE(view->commandState(cmd::kEditUndo)->enabled);

    // Each undo makes the restored picture current again: p4 from the trash, then p3 once its copy
    // in cats is removed, then p2 back from three/deeper.
    view->onCommand(cmd::kEditUndo);
    EXPECT_TRUE(fs::exists(m_dir / "in/p4.jpg"));
    EXPECT_EQ(current(), path("in/p4.jpg"));
    EXPECT_EQ(view->commandState(cmd::kEditUndo)->text, "&Undo Copy of p3.jpg");
    view->onCommand(cmd::kEditUndo);
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{});
    EXPECT_EQ(current(), path("in/p3.jpg"));
    view->onCommand(cmd::kEditUndo);
    EXPECT_EQ(filesIn("three/deeper"), std::vector<std::string>{});
    EXPECT_EQ(filesIn("in"), (std::vector<std::string>{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));
    EXPECT_EQ(current(), path("in/p2.jpg"));
    EXPECT_FALSE(view->commandState(cmd::kEditUndo)->enabled);
    EXPECT_TRUE(prompts.told.isEmpty());
}

TEST_F(ViewTest, UndoOfAPatternDeletionAndOfAMoveWhosePlaceIsTaken)
{
    open(0);
    // Two queued patterns serve two commands. The first matches nothing, and the second trashes
    // all four pictures as one step.
    patterns = {"p[12]*", "*.jpg"};
    view->onCommand(cmd::kDeleteFilespec); // matches nothing: "[" is an ordinary character
    view->onCommand(cmd::kDeleteFilespec);
    EXPECT_EQ(filesIn("in"), std::vector<std::string>{});
    EXPECT_EQ(view->commandState(cmd::kEditUndo)->text, "&Undo Deletion of 4 Files");
    view->onCommand(cmd::kEditUndo);
    EXPECT_EQ(filesIn("in"), (std::vector<std::string>{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}));

    view->list()->SelectIndex(0, true);
    clickTarget(0); // p1 to cats
    // Filling p1's old place makes the move's undo refuse. The user is told once, and both files
    // stay where they are.
    m_dir.write("in/p1.jpg", "a new p1");
    view->onCommand(cmd::kEditUndo);
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_TRUE(prompts.told[0].contains(QStringLiteral("is taken")))
        << prompts.told[0].toStdString();
    EXPECT_EQ(TempDir::read(m_dir / "in/p1.jpg"), "a new p1");
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{"p1.jpg"});
}

TEST_F(ViewTest, TheNextAndPreviousPicturesAreDecodedAhead)
{
    settings.fit = 1;
    open(1);
    // The cache decodes neighbours in the background. The test waits up to ten seconds for its
    // idle signal unless it is idle already.
    PictureCache& cache = view->pictureCache();
    QSignalSpy idle(&cache, &PictureCache::idle);
    if (!cache.isIdle()) {
        ASSERT_TRUE(idle.wait(10000));
    }
    // Entries are kept by path and by the area decoded for. With p2 current, p1 and p3 beside it
    // are held and p4 is not.
    const QSize area = view->picture()->decodeArea();
    EXPECT_TRUE(cache.holds(path("in/p2.jpg"), area));
    EXPECT_TRUE(cache.holds(path("in/p3.jpg"), area));
    EXPECT_TRUE(cache.holds(path("in/p1.jpg"), area));
    EXPECT_FALSE(cache.holds(path("in/p4.jpg"), area));
    const std::optional<LoadedPicture> next = cache.find(path("in/p3.jpg"), area);
    ASSERT_TRUE(next.has_value());

    clickTarget(0); // p2 moved: p3 shows, taken from the cache
    ASSERT_EQ(current(), path("in/p3.jpg"));
    // Sharing the pixel buffer shows that the picture displayed after the move is the cached image
    // itself, not a new decode.
    EXPECT_EQ(view->picture()->keptImage().constBits(), next->image.constBits());

    // Switching the fit drops what was decoded for the fitted area.
    view->onCommand(cmd::kToggleResize);
    EXPECT_FALSE(cache.holds(path("in/p3.jpg"), area));
}

} // namespace

namespace {

// A key as an X server under a given layout reports it: its place, its symbol, the modifiers.
void pressKey(QWidget* to, unsigned scanCode, unsigned symbol, int key,
              Qt::KeyboardModifiers mods = {})
{
    // The press also carries the symbol as its text, as a real key press would. The release
    // repeats the place and symbol without text.
    QKeyEvent press(QEvent::KeyPress, key, mods, scanCode, symbol, 0,
                    QString(QChar(static_cast<char16_t>(symbol))));
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, scanCode, symbol, 0);
    QApplication::sendEvent(to, &release);
}

TEST_F(ViewTest, KeysSendToTheDestinationsOnAnyLayout)
{
    settings.homeFolder = path("home");
    open(-1);
    view->tree()->SelectPath(path("in"));
    view->list()->SelectIndex(0, true);
    view->list()->setFocus();
    ASSERT_EQ(current(), path("in/p1.jpg"));
    // The folder first (where there is one), then the key.
    EXPECT_EQ(view->targetButton(0)->toolTip(),
              QString::fromStdString(path("cats")) +
                  QStringLiteral("\nKey: 1 (with Shift: the other of move and copy)"));
    EXPECT_TRUE(view->targetButton(19)->toolTip().startsWith(QStringLiteral("Key: Ctrl+0 ")));
    EXPECT_TRUE(view->targetButton(20)->toolTip().startsWith(QString::fromStdString(path("home")) +
                                                             QStringLiteral("\nKey: H ")));

    pressKey(view->list(), 10, '1', Qt::Key_1); // 1 on a US keyboard
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{"p1.jpg"});
    ASSERT_EQ(current(), path("in/p2.jpg"));

    // German Shift+3 types "§": still the third button, with the action reversed (a copy).
    pressKey(view->list(), 12, 0xa7, Qt::Key_section, Qt::ShiftModifier);
    EXPECT_EQ(filesIn("three/deeper"), std::vector<std::string>{"p2.jpg"});
    EXPECT_TRUE(fs::exists(m_dir / "in/p2.jpg"));
    ASSERT_EQ(current(), path("in/p3.jpg"));

    // The second button has no folder: its key does nothing, and types nothing either.
    ASSERT_FALSE(view->targetButton(1)->isEnabled());
    // The fixture gives button 1 no folder, so key 2 neither sends nor moves the list by
    // type-ahead, and p3 stays current.
    pressKey(view->list(), 11, '2', Qt::Key_2);
    EXPECT_EQ(current(), path("in/p3.jpg"));
    EXPECT_EQ(filesIn("in"), (std::vector<std::string>{"p2.jpg", "p3.jpg", "p4.jpg"}));

    pressKey(view->list(), 43, 'h', Qt::Key_H); // Home
    EXPECT_EQ(filesIn("home"), std::vector<std::string>{"p3.jpg"});
    EXPECT_EQ(current(), path("in/p4.jpg"));
    EXPECT_TRUE(errors.errors.empty());
}

TEST_F(ViewTest, KeysDoNothingWhileALabelIsEditedOrADialogIsOpen)
{
    open(0);
    view->list()->setFocus();
    // This opens the label editor on the current row. The key sent to the editor must go into the
    // name, not to a destination.
    view->list()->edit(view->list()->currentIndex());
    ASSERT_TRUE(view->list()->isEditingLabel());
    auto* editor = view->list()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    pressKey(editor, 10, '1', Qt::Key_1);
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{});
    EXPECT_TRUE(editor->text().endsWith(u'1')); // typed into the name
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_FALSE(view->list()->isEditingLabel());

    QDialog dialog(view.get());
    // While the modal dialog runs its loop, the same key sent to the list does nothing. Rejecting
    // the dialog then ends exec().
    QTimer::singleShot(0, &dialog, [&] {
        pressKey(view->list(), 10, '1', Qt::Key_1);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{});
    EXPECT_EQ(current(), path("in/p1.jpg"));

    // With nothing in the way the same key sends.
    view->list()->setFocus();
    pressKey(view->list(), 10, '1', Qt::Key_1);
    EXPECT_EQ(filesIn("cats"), std::vector<std::string>{"p1.jpg"});
}

} // namespace

namespace {

TEST_F(ViewTest, UnderAllFilesEveryFormatThePluginsReadIsShownHere)
{
    struct Case
    {
        const char* name;
        const char* format; // nullptr: not a picture
    };
    // Pictures are written in three formats the program has no named type for, plus one text file.
    const Case cases[] = {
        {"a.webp", "WEBP"}, {"b.TIF", "TIFF"}, {"c.ppm", "PPM"}, {"d.txt", nullptr}};
    fs::create_directories(m_dir / "more");
    for (const Case& c : cases) {
        if (!c.format) {
            m_dir.write(fs::path("more") / c.name, "some text");
            continue;
        }
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        // Saving fails when no image plugin writes that format, so this also checks the plugins
        // are present.
        ASSERT_TRUE(image.save(QString::fromStdString(path(fs::path("more") / c.name)), c.format))
            << c.name;
    }
    settings.filter = 16; // "*.* (All Files)"
    open(-1);
    view->tree()->SelectPath(path("more"));
    ASSERT_EQ(view->list()->itemCount(), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(view->list()->itemLabel(row).toStdString());
        const std::size_t opened = opener.opened.size();
        view->list()->SelectIndex(row, true);
        const bool text = current().ends_with(".txt");
        // Only the text file is passed to the opener; every picture is shown instead.
        EXPECT_EQ(opener.opened.size(), opened + (text ? 1 : 0)); // only text goes elsewhere
        if (!text) {
            EXPECT_TRUE(view->picture()->isVisible());
            const QColor seen = view->picture()->keptImage().pixelColor(0, 0); // WebP is lossy
            // The corner must be close to magenta, within about 15 per channel, which allows for
            // lossy encoding.
            EXPECT_TRUE(seen.red() > 240 && seen.green() < 16 && seen.blue() > 240)
                << seen.name().toStdString();
            EXPECT_EQ(view->picture()->GetImageType(), 5); // none of the five named types
            // Named by the file's ending, having no description of its own.
            const QString ending = QString::fromStdString(current()).section(u'.', -1).toUpper();
            EXPECT_TRUE(frame.status.endsWith(QStringLiteral(" bytes,  ") + ending))
                << frame.status.toStdString();
            // The size part reads 40x30 followed by the depth.
            EXPECT_TRUE(frame.status.contains(QStringLiteral(" - 40x30x")))
                << frame.status.toStdString();
        }
    }
}

} // namespace
