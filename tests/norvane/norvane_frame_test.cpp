/*
 * Tests the main frame as a whole: its fixed size, its menu bar and About dialog, what a first
 * start creates and stores, and how stored settings come back in a later frame. The fixture moves
 * each test into a new working folder under a temporary directory. It also points both
 * XDG_CONFIG_HOME and QSettings' user-scope path at a config folder there, so settings written by
 * one frame are read by the next frame of the same test and never reach another test. Frames live
 * in inner blocks so that everything a frame does when it closes and is destroyed has happened
 * before the checks that follow.
 */
#include "main_frame.h"

#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "bitmap_catalogue.h"
#include "dialog_units.h"
#include "image_control.h"
#include "norvane_about_dialog.h"
#include "norvane_view.h"
#include "replacer_model.h"
#include "temp_dir.h"
#include "test_bitmaps.h"

namespace fs = std::filesystem;

namespace {

// Lets expectations compare with QString values by writing plain UTF-8 literals.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// Runs each test in a working folder of its own, with a settings store of its own.
class NorvaneFrameTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so m_temp exists before m_config takes a path from
    // it, and m_oldFolder captures the working folder before the body changes it.
    NorvaneFrameTest()
        : m_oldFolder(fs::current_path()), m_config("XDG_CONFIG_HOME", (m_temp / "config").string())
    {
        // This folder becomes the frame's start folder; the tests expect it back with a trailing
        // "/".
        fs::create_directories(m_temp / "start");
        fs::current_path(m_temp / "start");
        // The settings' folder is read once per process: each test names its own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((m_temp / "config").string()));
    }
    // Returns to the folder the test began in, before members such as m_temp are destroyed.
    ~NorvaneFrameTest() override { fs::current_path(m_oldFolder); }

    // A key that was never written gives an empty string here, just as an empty stored value does,
    // so tests that must tell the two apart also call contains().
    static QString storedValue(const char* name)
    {
        QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Norvane"));
        return settings.value(QStringLiteral("Settings/") + QString::fromUtf8(name)).toString();
    }
    // Matches the exact text, '&' mnemonic included, against top-level actions only; gives nullptr
    // when none matches.
    static QAction* menuBarAction(CMainFrame& frame, const QString& text)
    {
        for (QAction* a : frame.menuBar()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    TempDir m_temp;
    fs::path m_oldFolder;
    // Holds XDG_CONFIG_HOME set to the same config folder the constructor gives
    // QSettings::setPath.
    ScopedEnv m_config;
};

TEST_F(NorvaneFrameTest, WindowMenusAndAbout)
{
    CMainFrame frame;
    EXPECT_EQ(frame.windowTitle(), q("Norvane"));
    // Equal minimum and maximum sizes keep the frame from being resized.
    EXPECT_EQ(frame.minimumSize(), QSize(748, 612));
    EXPECT_EQ(frame.maximumSize(), QSize(748, 612));
    QStringList bar;
    for (QAction* a : frame.menuBar()->actions())
        bar << a->text();
    // "Exit!" sits on the bar itself as a plain action beside the two menus.
    EXPECT_EQ(bar, (QStringList{q("&File"), q("&Help"), q("Exit!")}));
    ASSERT_NE(menuBarAction(frame, q("&File"))->menu(), nullptr);
    ASSERT_EQ(menuBarAction(frame, q("&File"))->menu()->actions().size(), 1);
    EXPECT_EQ(menuBarAction(frame, q("&File"))->menu()->actions()[0]->text(), q("E&xit"));
    ASSERT_EQ(menuBarAction(frame, q("&Help"))->menu()->actions().size(), 1);
    EXPECT_EQ(menuBarAction(frame, q("&Help"))->menu()->actions()[0]->text(),
              q("&About Norvane..."));

    NorvaneAboutDialog about(&frame);
    EXPECT_EQ(about.windowTitle(), q("About Norvane"));
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(q("Norvanet Version 1.0")));
    // The expected size is in dialog units, converted with the dialog's own font, so the check
    // holds whatever font the machine uses.
    EXPECT_EQ(about.size(), DialogUnits(about.font()).size(225, 44));
}

TEST_F(NorvaneFrameTest, FirstStartAndExit)
{
    // The start folder is the working folder with a trailing "/" added.
    const std::string start = (m_temp / "start").string() + "/";
    {
        CMainFrame frame;
        EXPECT_EQ(frame.startFolder(), start);
        // The backup folder is "tmp/" under the start folder, and it already exists on disk
        // straight after construction, before any drop.
        EXPECT_EQ(frame.backupFolder(), start + "tmp/");
        EXPECT_TRUE(fs::is_directory(start + "tmp"));
        EXPECT_EQ(frame.view()->winPlanEdit()->text(), q(""));
        EXPECT_EQ(frame.view()->sourceEdit()->text(), q(""));
        frame.show();
        // The top-level "Exit!" action hides the frame; the block's end then destroys it.
        menuBarAction(frame, q("Exit!"))->trigger();
        EXPECT_FALSE(frame.isVisible());
    }
    // A first run with empty fields still writes both keys, as empty strings, which the contains()
    // checks below tell apart from keys never written.
    EXPECT_EQ(storedValue("WinPlanDir"), q(""));
    EXPECT_EQ(storedValue("LastBitmapPath"), q(""));
    QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Norvane"));
    EXPECT_TRUE(settings.contains(QStringLiteral("Settings/WinPlanDir")));
    EXPECT_TRUE(settings.contains(QStringLiteral("Settings/LastBitmapPath")));
    // WindowPos must be ten comma-separated integers: first 0 or 2, second 1 to 3, then eight that
    // may be negative. Only the shape is checked, because the numbers depend on where the window
    // manager put the frame.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[02],[123](,-?\\d+){8}$"))
                    .match(storedValue("WindowPos"))
                    .hasMatch())
        << storedValue("WindowPos").toStdString();
}

TEST_F(NorvaneFrameTest, SettingsComeBackAndExitRemovesOnlyThisRunsBackups)
{
    // The game file of the first bitmap of category 0. write() takes a path relative to m_temp,
    // which is why lexically_relative is used.
    const fs::path gameFile = m_temp / "WinPlan/bmp" / bitmapFileName(categoryList(0)[0]);
    m_temp.write(gameFile.lexically_relative(m_temp.path()), "GAME");
    m_temp.write("src/a.bmp", bitmapTagged("CANDIDATE"));
    // A file in the backup folder that this run did not make; exit must leave it alone.
    m_temp.write("start/tmp/holiday.bmp", "USER'S OWN");
    // A folder name that is not UTF-8 is kept byte for byte.
    const std::string odd = (m_temp / "src\xff").string();
    fs::create_directories(odd);
    {
        CMainFrame frame;
        frame.view()->winPlanEdit()->setText(QString::fromStdString((m_temp / "WinPlan").string()));
        // setText does not emit textEdited, so the signal is sent by hand to run the frame's
        // handling of typed text.
        Q_EMIT frame.view()->winPlanEdit()->textEdited(frame.view()->winPlanEdit()->text());
        frame.view()->selectionList()->setCurrentIndex(0);
        frame.view()->sourceEdit()->setText(QString::fromStdString((m_temp / "src").string()));
        Q_EMIT frame.view()->sourceEdit()->textEdited(frame.view()->sourceEdit()->text());
        // Drag the candidate onto the first slot.
        frame.show();
        // The release goes to the view, at slot 0's centre mapped through global coordinates into
        // the view's own.
        QTest::mousePress(frame.view()->stripPicture(0), Qt::LeftButton);
        const QWidget* slot = frame.view()->slotPicture(0);
        QTest::mouseRelease(frame.view(), Qt::LeftButton, {},
                            frame.view()->mapFromGlobal(slot->mapToGlobal(slot->rect().center())));
        // The drop copied the candidate over the game file and kept the game file's earlier
        // content in start/tmp.
        ASSERT_EQ(TempDir::read(gameFile), bitmapTagged("CANDIDATE"));
        ASSERT_TRUE(fs::exists(m_temp / "start/tmp" / gameFile.filename()));
        frame.close(); // the window manager's close button
    }
    // Closing removed only the backup this run made; the user's own file and the replacement stay.
    EXPECT_FALSE(fs::exists(m_temp / "start/tmp" / gameFile.filename()));
    EXPECT_EQ(TempDir::read(m_temp / "start/tmp/holiday.bmp"), "USER'S OWN");
    EXPECT_EQ(TempDir::read(gameFile), bitmapTagged("CANDIDATE")); // the replacement stays
    EXPECT_EQ(storedValue("WinPlanDir"), QString::fromStdString((m_temp / "WinPlan").string()));
    // LastBitmapPath is stored with the "/" that the source field adds.
    EXPECT_EQ(storedValue("LastBitmapPath"), QString::fromStdString((m_temp / "src/").string()));

    {
        CMainFrame frame;
        EXPECT_EQ(frame.view()->winPlanEdit()->text(),
                  QString::fromStdString((m_temp / "WinPlan").string()));
        EXPECT_EQ(frame.view()->sourceEdit()->text(),
                  QString::fromStdString((m_temp / "src/").string()));
        // The new frame reloads the stored source folder, so its one candidate shows at strip
        // position 0.
        EXPECT_EQ(frame.view()->stripLabel(0)->text(), q("a.bmp"));
    }

    // The odd name is stored as bytes and read back as they were.
    {
        QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Norvane"));
        // Stored as a QByteArray, not a QString, so the non-UTF-8 byte stays raw.
        settings.setValue(QStringLiteral("Settings/LastBitmapPath"),
                          QByteArray::fromStdString(odd + "/"));
    }
    {
        // Opening and closing a frame writes LastBitmapPath back, and the check below shows the
        // same bytes come out unchanged.
        CMainFrame frame;
        frame.close();
    }
    QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Norvane"));
    EXPECT_EQ(settings.value(QStringLiteral("Settings/LastBitmapPath")).toByteArray().toStdString(),
              odd + "/");
}

} // namespace
