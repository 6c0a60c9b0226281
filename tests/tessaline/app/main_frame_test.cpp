/*
 * Tests for the main window and the application start-up around it, run under the offscreen
 * platform with fake tray and message services. Each fixture points XDG_CONFIG_HOME at its own
 * temporary folder, so the profile tessaline.ini is read and written there and each test starts
 * from whatever it writes itself. Command routing is tested through FakeView, a CommandTarget that
 * takes exactly the commands it has a state for and records what reaches it; the frame keeps Clear
 * Picture (Esc, hide to tray) and About for itself. Further tests cover menus, toolbar, status
 * panes, splash handling, saved geometry and bars, profile failures and start paths.
 */
#include "main_frame.h"

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "command_target.h"
#include "fakes.h"
#include "image_file_list.h"
#include "path_text.h"
#include "profile_file.h"
#include "resource.h"
#include "temp_dir.h"
#include "tessaline_app.h"
#include "tessaline_doc.h"
#include "tessaline_view.h"

namespace fs = std::filesystem;

namespace {

// Flattens the menu bar into one list that a single assertion can compare. Each title appears as
// it is, each item is indented by two spaces, and each separator is a single dash.
QStringList menuLayout(const QMenuBar* bar)
{
    QStringList layout;
    for (const QAction* title : bar->actions()) {
        layout << title->text();
        for (const QAction* item : title->menu()->actions())
            layout << (item->isSeparator() ? QStringLiteral("-")
                                           : QStringLiteral("  ") + item->text());
    }
    return layout;
}

// Members are built in declaration order. m_startFolder is taken before anything runs, and m_dir
// exists before m_env points XDG_CONFIG_HOME at it in the constructor.
class MainFrameTest : public ::testing::Test
{
protected:
    MainFrameTest() : m_env("XDG_CONFIG_HOME", m_dir.path().string()) {}
    // The program enters its home folder at start: the tests after it start where this began.
    ~MainFrameTest() override { ::chdir(m_startFolder.c_str()); }

    // The path a doc or app looks for, because XDG_CONFIG_HOME is m_dir while the fixture lives.
    std::filesystem::path profile() const { return m_dir / "tessaline.ini"; }

    // Taken at construction, before any app in the test changes folder; the destructor returns
    // here.
    std::string m_startFolder = std::filesystem::current_path().string();
    TempDir m_dir;
    ScopedEnv m_env;
    FakeTray m_tray;
    FakeMessages m_messages;
};

TEST_F(MainFrameTest, MenusHaveTheirTextsInOrder)
{
    CTessalineDoc doc(profile());
    CMainFrame frame(doc, m_tray, m_messages);
    const QStringList expected = {
        QStringLiteral("&File"),
        QStringLiteral("  E&xit"),
        QStringLiteral("&Edit"),
        QStringLiteral("  &Undo\tCtrl+Z"),
        QStringLiteral("-"),
        QStringLiteral("  C&lear Picture\tEsc"),
        QStringLiteral("  Delete Picture\tDel"),
        QStringLiteral("  Delete Filespec\tCtrl + D"),
        QStringLiteral("-"),
        QStringLiteral("  Program &Config"),
        QStringLiteral("  &Target Directories"),
        QStringLiteral("  File &Types"),
        QStringLiteral("&Tools"),
        QStringLiteral("  &Scan Directory"),
        QStringLiteral("&View"),
        QStringLiteral("  &Toolbar"),
        QStringLiteral("  &Status Bar"),
        QStringLiteral("&Help"),
        QStringLiteral("  &About Tessal..."),
    };
    // The shortcut text after the tab is part of each item's text, so the accelerators are checked
    // here too.
    EXPECT_EQ(menuLayout(frame.menuBar()), expected);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Quillmoor - Tessaline"));
}

TEST_F(MainFrameTest, ToolbarButtonsHaveTheirOrderPromptsAndTips)
{
    CTessalineDoc doc(profile());
    CMainFrame frame(doc, m_tray, m_messages);
    QStringList layout;
    // Separators appear as a bar. Every other action must have an icon and is recorded as its
    // status tip, then its tool tip.
    for (const QAction* action : frame.toolBar()->actions()) {
        layout << (action->isSeparator()
                       ? QStringLiteral("|")
                       : action->statusTip() + QStringLiteral(" / ") + action->toolTip());
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
    const QStringList expected = {
        QStringLiteral("Return to the Home Directory / Go To Home"),
        QStringLiteral("Refresh the file list / Refresh Files"),
        QStringLiteral("Scan Directories for Duplicates / Scan Directories"),
        QStringLiteral("|"),
        QStringLiteral("Edit the main program configuration / Edit Program Config"),
        QStringLiteral("Change the target Destination Directories / Edit Destinations"),
        QStringLiteral("Edit the image types available in the file list / Edit File Types"),
        QStringLiteral("|"),
        QStringLiteral("Hides the current picture on screen / Hides the Current Pic"),
        QStringLiteral("Toggle automatic picture resizing / Toggle Resize"),
        QStringLiteral("Toggle automatic picture centering / Toggle Center"),
        QStringLiteral("|"),
        QStringLiteral("Delete the current picture onscreen / Delete the Current Pic"),
        QStringLiteral("Delete multiple files from the directory / Delete Multiple Files"),
        QStringLiteral("Retreat to the previous available image / Previous Image"),
        QStringLiteral("Advance to the next available image / Next Image"),
        QStringLiteral("|"),
        QStringLiteral("Display program information, version number and copyright / About"),
    };
    EXPECT_EQ(layout, expected);
}

TEST_F(MainFrameTest, StatusBarHasThreePanes)
{
    // The Auto pane is filled only when the profile turns on fitting the picture to the window; an
    // empty profile leaves it empty. The profile is rewritten before each doc is made, so the two
    // passes share no settings.
    for (const bool fitting : {false, true}) {
        SCOPED_TRACE(fitting ? "fitting on" : "fitting off");
        m_dir.write("tessaline.ini", fitting ? "[Config]\nFitPicToWindow=1\n" : "");
        CTessalineDoc doc(profile());
        CMainFrame frame(doc, m_tray, m_messages);
        EXPECT_EQ(frame.paneText(Pane::Status), QStringLiteral("Ready"));
        EXPECT_EQ(frame.paneText(Pane::FileCount), QStringLiteral("0 Files"));
        EXPECT_EQ(frame.paneText(Pane::Auto), fitting ? QStringLiteral("Auto ON") : QString());
    }
}

TEST_F(MainFrameTest, AProfileThatCannotBeReadIsReportedAndLeftAlone)
{
    struct Case
    {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // Two profiles that exist but are not regular files. Each must give exactly one error with the
    // reason, the window must still come up, and the thing at the profile path must be left as it
    // was.
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made, folder or pipe, before making this one.
        fs::remove_all(profile());
        c.make(profile());
        // The app takes ownership of the message service, so a raw pointer is kept to read the
        // errors while the app lives.
        auto messages = std::make_unique<FakeMessages>();
        FakeMessages* seen = messages.get();
        {
            CTessalineApp app({std::make_unique<FakeTray>(), std::move(messages)});
            app.setSplashEnabled(false);
            ASSERT_TRUE(app.start()); // at once, whatever is there
            EXPECT_TRUE(app.mainFrame()->isVisible());
            ASSERT_EQ(seen->errors.size(), 1);
            EXPECT_TRUE(seen->errors[0].contains(QStringLiteral("could not be read")));
            EXPECT_TRUE(seen->errors[0].contains(QString::fromLatin1(c.reason)))
                << seen->errors[0].toStdString();
            app.mainFrame()->close();
        }
        // status follows a link and symlink_status does not, so equal types show the path is not a
        // symlink.
        EXPECT_EQ(fs::status(profile()).type(), fs::symlink_status(profile()).type());
        EXPECT_FALSE(fs::is_regular_file(profile())); // not replaced by a written profile
    }
}

// A view that speaks for the commands given a state and records those it receives.
class FakeView : public CommandTarget
{
public:
    // A command is taken only if it has an entry in states; false leaves it to whoever else may
    // handle it.
    bool onCommand(int id) override
    {
        if (!states.contains(id))
            return false;
        received.push_back(id);
        return true;
    }
    // No entry gives no state at all, and such a command ends up disabled when nothing else
    // handles it, as the Go Home check shows. An entry is returned as stored.
    std::optional<CommandState> commandState(int id) const override
    {
        const auto it = states.find(id);
        return it == states.end() ? std::nullopt : std::optional(it->second);
    }
    // Announces new states at once. Without this the frame catches up only at its next idle
    // refresh, which one test relies on.
    void statesChanged() const { notifyStatesChanged(); }

    std::map<int, CommandState> states;
    std::vector<int> received;
};

// Every command of the accelerator table and the toolbar except the frame's own.
std::map<int, CommandState> allViewCommands()
{
    std::map<int, CommandState> states;
    for (const Accelerator& accel : kAccelerators)
        states[accel.id] = {};
    for (int id : kToolbarLayout)
        states[id] = {};
    // Separators in the toolbar layout are not commands, and Clear Picture and About are handled
    // by the frame, so none of them get a view state.
    for (int id : {cmd::kSeparator, cmd::kClearPicture, cmd::kAppAbout})
        states.erase(id);
    return states;
}

class MainFrameWithViewTest : public MainFrameTest
{
protected:
    // The doc reads the profile in m_dir before the frame is built on it. The frame is shown and
    // activated so that key tests can wait for it to be the active window.
    MainFrameWithViewTest() : m_doc(profile()), m_frame(m_doc, m_tray, m_messages)
    {
        m_view.states = allViewCommands();
        // m_view, like all members, is built before this body runs. It is filled with every view
        // command before the frame is told of it.
        m_frame.setView(new QWidget, &m_view);
        m_frame.show();
        m_frame.activateWindow();
    }

    // Null for a command that has no toolbar button.
    QWidget* button(int id) const
    {
        return m_frame.toolBar()->widgetForAction(m_frame.commandAction(id));
    }

    CTessalineDoc m_doc;
    CMainFrame m_frame;
    FakeView m_view;
};

TEST_F(MainFrameWithViewTest, PressedAcceleratorsReachTheView)
{
    // Shortcuts act only in an active window, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    for (const Accelerator& accel : kAccelerators) {
        if (accel.id == cmd::kClearPicture)
            continue; // the frame's own; see the tray tests
        SCOPED_TRACE(std::string(accel.key));
        m_view.received.clear();
        // uiText turns the table's key text into a key sequence. Each key must reach the view
        // exactly once, with its own command.
        QTest::keySequence(&m_frame, QKeySequence(uiText(accel.key)));
        EXPECT_EQ(m_view.received, std::vector<int>{accel.id});
    }
}

TEST_F(MainFrameWithViewTest, ClickedToolbarButtonsReachTheView)
{
    for (int id : kToolbarLayout) {
        // Separators and the frame's own commands have no view state and are skipped.
        if (!m_view.states.contains(id))
            continue;
        SCOPED_TRACE(id);
        m_view.received.clear();
        QTest::mouseClick(button(id), Qt::LeftButton);
        EXPECT_EQ(m_view.received, std::vector<int>{id});
    }
}

TEST_F(MainFrameWithViewTest, StatesShowOnScreenAndDisabledCommandsDoNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    // The first value sets enabled and the second sets checked, as the checks below show: Delete
    // Picture is disabled, and Toggle Resize is enabled and checked.
    m_view.states[cmd::kDeletePicture] = {false, false};
    m_view.states[cmd::kToggleResize] = {true, true};
    m_view.statesChanged();
    EXPECT_FALSE(button(cmd::kDeletePicture)->isEnabled());
    EXPECT_TRUE(m_frame.commandAction(cmd::kToggleResize)->isChecked());
    EXPECT_TRUE(qobject_cast<QToolButton*>(button(cmd::kToggleResize))->isChecked());

    // Neither the Del key nor a click on the disabled button may reach the view.
    QTest::keyClick(&m_frame, Qt::Key_Delete);
    QTest::mouseClick(button(cmd::kDeletePicture), Qt::LeftButton);
    EXPECT_TRUE(m_view.received.empty());

    // Changed without a word: the next idle moment shows it. (A real event loop, which waits
    // for events when it has none; QTest::qWait only polls.)
    m_view.states[cmd::kDeletePicture] = {true, false};
    m_view.states[cmd::kToggleCenter] = {false, false};
    QEventLoop loop;
    // Quits the loop after 20 ms, which gives the frame's idle refresh its turn.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(button(cmd::kDeletePicture)->isEnabled());
    EXPECT_FALSE(button(cmd::kToggleCenter)->isEnabled());

    // A command run before the screen caught up with its state still checks it.
    m_view.states[cmd::kNextImage] = {false, false};
    // The states were neither announced nor refreshed, so the button still reflects the old state.
    // runCommand must ask the view again and refuse.
    m_frame.runCommand(cmd::kNextImage);
    EXPECT_TRUE(m_view.received.empty());
}

TEST_F(MainFrameWithViewTest, CommandsNotTheViewsGoToTheFrameOrAreDisabled)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    // With no state for Go Home, neither the view nor the frame handles it, so its button is
    // disabled.
    m_view.states.erase(cmd::kGoHome);
    m_view.statesChanged();
    EXPECT_FALSE(button(cmd::kGoHome)->isEnabled()); // nobody handles it

    QTest::keyClick(&m_frame, Qt::Key_Escape); // not the view's: the frame hides
    EXPECT_TRUE(m_view.received.empty());
    EXPECT_FALSE(m_frame.isVisible());
    EXPECT_TRUE(m_tray.isShown());
}

TEST_F(MainFrameTest, ToolbarButtonsAreNamedForScreenReaders)
{
    CTessalineDoc doc(profile());
    CMainFrame frame(doc, m_tray, m_messages);
    // A screen reader's name for each toolbar button must be that command's tool tip.
    for (const CommandText& texts : kCommandTexts) {
        QWidget* button = frame.toolBar()->widgetForAction(frame.commandAction(texts.id));
        if (!button)
            continue; // a menu-only command
        SCOPED_TRACE(std::string(texts.tip));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), uiText(texts.tip));
    }
}

TEST_F(MainFrameTest, EscHidesToTrayAndDoubleClickBringsBackCompanionFirst)
{
    CTessalineDoc doc(profile());
    CMainFrame frame(doc, m_tray, m_messages);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // A second window that the frame hides with itself and brings back before itself.
    QWidget companion;
    companion.show();

    QStringList shown;
    // Records the objectName of each watched widget when it gets a Show event, so the order of the
    // redisplay can be compared. It returns false, so the show goes on.
    struct ShowRecorder : QObject
    {
        QStringList* log;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                *log << watched->objectName();
            return false;
        }
    } recorder;
    recorder.log = &shown;
    frame.setObjectName(QStringLiteral("main"));
    companion.setObjectName(QStringLiteral("companion"));
    frame.installEventFilter(&recorder);
    companion.installEventFilter(&recorder);

    // Hides both windows and puts up the tray icon once, with the redisplay tip.
    frame.hideToTrayWith(&companion);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(companion.isVisible());
    EXPECT_TRUE(m_tray.isShown());
    EXPECT_EQ(m_tray.adds, 1);
    EXPECT_EQ(m_tray.tip, QStringLiteral("Redisplay Tessal"));

    m_tray.doubleClick();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(companion.isVisible());
    EXPECT_FALSE(m_tray.isShown());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("companion"), QStringLiteral("main")}));

    // Esc alone hides only the main window; the companion is forgotten.
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(companion.isVisible());
    // Each hide adds the icon again, so the count goes from 1 to 2.
    EXPECT_EQ(m_tray.adds, 2);
    m_tray.doubleClick();
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(MainFrameTest, SortingKeysBelongToTheWindowNotTheList)
{
    const fs::path in = m_dir / "in";
    fs::create_directories(in);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        std::ofstream(in / name) << "x";
    // Target set 01's home folder is `in`, so the list starts with its three pictures.
    m_dir.write("tessaline.ini", "[TargetSet01]\nHomeDirectory=" + in.string() + "\n");
    CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
    app.setSplashEnabled(false);
    ASSERT_TRUE(app.start());
    app.mainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainFrame()));
    ImageFileList* list = app.view()->list();
    ASSERT_EQ(list->itemCount(), 3);
    // Selects the first picture and focuses the list, so the key clicks below are sent to the
    // list.
    list->SelectIndex(0, true);
    list->setFocus();
    auto idle = [] { // a real event loop, which goes idle and refreshes the command states
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle();

    // Keys pressed on the list go to the window's commands; the list never sees them.
    struct KeySpy : QObject
    {
        int presses = 0;
        QString keys;
        bool eventFilter(QObject*, QEvent* event) override
        {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (event->type() == QEvent::KeyPress && key->key() != Qt::Key_Alt) {
                ++presses;
                keys += QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()).toString() +
                        u' ';
            }
            return false;
        }
    } spy;
    list->installEventFilter(&spy);
    // Down and Up each move the current picture by one through the window's commands, although
    // they are sent to the list.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->GetCurrentIndex(), 1);
    // Refreshes the states between moves, so that Up sees there is now a picture before the
    // current one.
    idle();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->GetCurrentIndex(), 0);

    // Space flips fitting to the window. Comparing with the value read before makes the check hold
    // whatever the setting started as.
    const int fit = app.document()->settings().config.fitPicToWindow();
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_NE(app.document()->settings().config.fitPicToWindow(), fit);
    // Alt+3 picks the third target set, which is stored as selection 2, so the stored index counts
    // from zero.
    QTest::keyClick(list, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(app.document()->settings().targets.selectionSet(), 2);
    EXPECT_EQ(spy.presses, 0) << spy.keys.toStdString();
    list->removeEventFilter(&spy);
    // At the first picture Up cannot run, and the list does not take it either.
    list->SelectIndex(1, true);
    list->SelectIndex(0, true);
    idle();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->GetCurrentIndex(), 0);

    // While a label is edited, Del edits the label.
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = list->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // With the cursor at the start, Del removes the first character of a.jpg and leaves .jpg. The
    // key went to the editor and not to the delete command, so the file remains.
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(editor->text(), QStringLiteral(".jpg"));
    EXPECT_TRUE(fs::exists(in / "a.jpg"));
    // Esc ends the edit without a rename, so a.jpg is still there for the Del below.
    QTest::keyClick(editor, Qt::Key_Escape);
    // Not editing: Del deletes the picture.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(in / "a.jpg"));
    app.mainFrame()->close();
}

TEST(SystemTrayIconTest, OnlyADoubleClickIsReported)
{
    SystemTrayIcon tray;
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    QSignalSpy doubleClicks(&tray, &TrayIcon::doubleClicked);
    // The four reasons other than DoubleClick must emit nothing; DoubleClick alone emits
    // doubleClicked once.
    for (const auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context,
                              QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown})
        Q_EMIT icon->activated(reason);
    EXPECT_EQ(doubleClicks.count(), 0);
    Q_EMIT icon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(MainFrameTest, WithoutNotificationAreaTheWindowIsMinimisedNotLost)
{
    CTessalineDoc doc(profile());
    // A tray that is not available, so hiding has nowhere to put an icon.
    FakeTray noTray(false);
    CMainFrame frame(doc, noTray, m_messages);
    frame.show();
    frame.hideToTray();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.isMinimized());
    EXPECT_FALSE(noTray.isShown());
}

TEST_F(MainFrameTest, StartThenExitWritesTheSameRectangleAndEverySetting)
{
    {
        CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
        app.setSplashEnabled(false);
        ASSERT_TRUE(app.start());
        QCoreApplication::processEvents(); // the frame is fitted once the window shows
        // The first start with no profile places the frame at 16,16 with a size of 768 by 558.
        EXPECT_EQ(app.mainFrame()->frameGeometry(), QRect(16, 16, 768, 558));
        app.mainFrame()->close();
    }
    ProfileFile written(profile());
    std::error_code error;
    ASSERT_TRUE(written.load(error));
    // The profile stores corners, not a size: X2 = 16 + 768 = 784 and Y2 = 16 + 558 = 574.
    EXPECT_EQ(written.getInt("Config", "WindowX1", 0), 16);
    EXPECT_EQ(written.getInt("Config", "WindowY1", 0), 16);
    EXPECT_EQ(written.getInt("Config", "WindowX2", 0), 784);
    EXPECT_EQ(written.getInt("Config", "WindowY2", 0), 574);
    // Settings are written even when they were never set, as with set 05's last target name and
    // its default.
    EXPECT_EQ(written.getString("TargetSet05", "Target20Name", ""), "< None >");
    EXPECT_TRUE(written.value("Toolbars", "State").has_value());

    // A moved window is remembered at its new place.
    {
        CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
        app.setSplashEnabled(false);
        ASSERT_TRUE(app.start());
        QCoreApplication::processEvents();
        app.mainFrame()->move(100, 50);
        app.mainFrame()->close();
    }
    ASSERT_TRUE(written.load(error));
    // After the move to 100,50 the size stays the same: 100 + 768 = 868 and 50 + 558 = 608.
    EXPECT_EQ(written.getInt("Config", "WindowX1", 0), 100);
    EXPECT_EQ(written.getInt("Config", "WindowY1", 0), 50);
    EXPECT_EQ(written.getInt("Config", "WindowX2", 0), 868);
    EXPECT_EQ(written.getInt("Config", "WindowY2", 0), 608);
}

TEST_F(MainFrameTest, HiddenToolbarStaysHiddenNextTime)
{
    {
        CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
        app.setSplashEnabled(false);
        ASSERT_TRUE(app.start());
        // Each command turns one bar off. The second app must read that back from the profile when
        // it starts.
        app.mainFrame()->runCommand(cmd::kViewToolbar);
        app.mainFrame()->runCommand(cmd::kViewStatusBar);
        app.mainFrame()->close();
    }
    CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
    app.setSplashEnabled(false);
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(app.mainFrame()->toolBar()->isVisible());
    EXPECT_FALSE(app.mainFrame()->statusBar()->isVisible());
    EXPECT_FALSE(app.mainFrame()->commandAction(cmd::kViewToolbar)->isChecked());
}

TEST_F(MainFrameTest, ProfileThatCannotBeWrittenIsReportedWithPathAndReason)
{
    // A file where the settings folder should be: the profile cannot be created.
    const auto blocked = m_dir.write("blocked", "not a folder");
    // The settings folder would be blocked/sub, below a regular file, so creating it fails with
    // ENOTDIR, whose text is "Not a directory".
    ScopedEnv env("XDG_CONFIG_HOME", (blocked / "sub").string());
    auto messages = std::make_unique<FakeMessages>();
    FakeMessages* seen = messages.get();
    CTessalineApp app({std::make_unique<FakeTray>(), std::move(messages)});
    app.setSplashEnabled(false);
    // The start still succeeds; the failure shows only as the message.
    ASSERT_TRUE(app.start());
    app.mainFrame()->close();
    ASSERT_EQ(seen->errors.size(), 1);
    EXPECT_TRUE(
        seen->errors[0].contains(QString::fromStdString((blocked / "sub/tessaline.ini").string())))
        << seen->errors[0].toStdString();
    EXPECT_TRUE(seen->errors[0].contains(QStringLiteral("Not a directory")))
        << seen->errors[0].toStdString();
}

TEST_F(MainFrameTest, KeyDuringSplashOnlyRemovesTheSplash)
{
    CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
    ASSERT_TRUE(app.start());
    ASSERT_NE(app.splash(), nullptr);
    EXPECT_TRUE(app.splash()->isVisible());
    app.mainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainFrame()));
    // The splash is still up once the frame is active, so the next key is the splash's to take.
    ASSERT_NE(app.splash(), nullptr);

    QTest::keyClick(app.mainFrame(), Qt::Key_Escape); // would otherwise hide to the tray
    // The key only removed the splash, and the frame stayed up.
    EXPECT_EQ(app.splash(), nullptr);
    EXPECT_TRUE(app.mainFrame()->isVisible());

    QCoreApplication::processEvents(); // the splash window goes
    app.mainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.mainFrame()));
    QTest::keyClick(app.mainFrame(), Qt::Key_Escape); // now it acts
    EXPECT_FALSE(app.mainFrame()->isVisible());
}

TEST_F(MainFrameTest, EventsAreWatchedOnlyWhileTheSplashShows)
{
    // Counts every event that passes through the app's event filter. After the key removes the
    // splash the count must stop growing.
    struct WatchingApp : CTessalineApp
    {
        using CTessalineApp::CTessalineApp;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            ++seen;
            return CTessalineApp::eventFilter(watched, event);
        }
        int seen = 0;
    };
    WatchingApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
    ASSERT_TRUE(app.start());
    ASSERT_NE(app.splash(), nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // Sent directly, so the event passes through the app's filter at once and removes the splash.
    QCoreApplication::sendEvent(app.mainFrame(), &key);
    EXPECT_EQ(app.splash(), nullptr);
    const int seenWithSplash = app.seen;
    EXPECT_GT(seenWithSplash, 0);

    // A second key and a round of events may add nothing to the count.
    QCoreApplication::sendEvent(app.mainFrame(), &key);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.seen, seenWithSplash);
}

TEST_F(MainFrameTest, ClickDuringSplashIsConsumedAndTheTimerRemovesIt)
{
    CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
    ASSERT_TRUE(app.start());
    ASSERT_NE(app.splash(), nullptr);
    // Clear Picture is the command that hides the frame to the tray, so a click that went through
    // would leave the frame hidden.
    QTest::mouseClick(app.mainFrame()->toolBar()->widgetForAction(
                          app.mainFrame()->commandAction(cmd::kClearPicture)),
                      Qt::LeftButton);
    EXPECT_EQ(app.splash(), nullptr);
    EXPECT_TRUE(app.mainFrame()->isVisible());

    // A splash shown directly, and left alone, must go by its timer within the five seconds
    // waited.
    app.showSplash(QPixmap(10, 10));
    ASSERT_NE(app.splash(), nullptr);
    QSignalSpy gone(app.splash(), &QObject::destroyed);
    ASSERT_TRUE(gone.wait(5000));
    EXPECT_EQ(app.splash(), nullptr);
}

} // namespace

namespace {

TEST_F(MainFrameTest, AFolderOrPictureNamedOnTheCommandLineOpens)
{
    const fs::path home = m_dir / "home";
    const fs::path other = m_dir / "other";
    fs::create_directories(home);
    fs::create_directories(other);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        std::ofstream(home / name) << "x";
        std::ofstream(other / name) << "x";
    }
    m_dir.write("tessaline.ini", "[TargetSet01]\nHomeDirectory=" + home.string() + "\n");
    struct Case
    {
        const char* what;
        std::string path;
        std::string folder;  // the list shows
        std::string current; // empty: none
        bool said;           // the status line tells that it is missing
    };
    // A folder opens with no current picture, and a picture opens its folder with itself current.
    // A missing path falls back to the home folder and says so on the status line, naming the
    // path.
    const Case cases[] = {
        {"a folder", other.string(), other.string(), "", false},
        {"a picture", (other / "b.jpg").string(), other.string(), (other / "b.jpg").string(),
         false},
        {"nothing there", (m_dir / "gone").string(), home.string(), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTessalineApp app({std::make_unique<FakeTray>(), std::make_unique<FakeMessages>()});
        app.setSplashEnabled(false);
        // The path is passed to start as if it were named on the command line.
        ASSERT_TRUE(app.start(c.path));
        EXPECT_EQ(app.view()->list()->shownFolder(), c.folder);
        EXPECT_EQ(app.view()->list()->GetCurrentPath(), c.current);
        const QString status = app.mainFrame()->paneText(Pane::Status);
        EXPECT_EQ(status.startsWith(QStringLiteral("Cannot open")), c.said) << status.toStdString();
        if (c.said) {
            EXPECT_TRUE(status.contains(QString::fromStdString(c.path)));
        }
        app.mainFrame()->close();
    }
}

} // namespace
