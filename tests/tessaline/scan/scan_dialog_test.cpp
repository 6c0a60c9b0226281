/*
 * Drives the real Qt scan dialog through its controls. The tests cover layout in dialog units, the
 * mode table on screen, when Scan is enabled, browsing, keys, stored values, real scans over a
 * TempDir, deleting source files, the double-click comparison, stopping a running scan, and
 * rechecking matches before deleting. open() builds the dialog with Services wired to the fixture,
 * so prompts, sounds, folder choices and comparison results are scripted beforehand and recorded
 * for checks afterwards. Controls are looked up by numeric id through control() and cast to their
 * widget type.
 */
#include "scan_dialog.h"

#include <deque>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "dialog_units.h"
#include "fake_scan_store.h"
#include "shell_services.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Scripted UserPrompts: confirmations come from a queue, and every question and message is
// recorded for later checks.
class ScriptedPrompts : public UserPrompts
{
public:
    // Records title and text joined by a bar, then takes the next queued answer. Once the queue is
    // empty it answers false, so an unscripted question is declined.
    bool confirm(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + u'|' + text;
        const bool a = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    }
    void tell(QWidget*, const QString&, const QString& text) override { told << text; }
    // Always answers with empty text.
    QString askText(QWidget*, const QString&, const QString&) override { return {}; }
    std::deque<bool> answers;
    QStringList questions, told;
};

// The ids that control() takes, one for each widget the tests touch.
enum Id
{
    kSourceLabel = 1009,
    kSource = 1091,
    kSourceBrowse = 1308,
    kSourceSubdirs = 1304,
    kArchivesLabel = 1010,
    kArchives = 1302,
    kArchivesBrowse = 1309,
    kArchiveSubdirs = 1306,
    kModeCompare = 1303,
    kModeWeedSource = 1305,
    kModeWeedArchives = 1339,
    kIncludeSizes = 1021,
    kMinimize = 1022,
    kScan = 1307,
    kClose = 1012,
    kSelectAll = 1147,
    kDelete = 1146,
    kListCaption = 1011,
    kList = 1090,
    kStatus = 1331,
};

class ScanDialogTest : public ::testing::Test
{
protected:
    // Services are filled before the dialog is built, because the dialog takes them by value at
    // construction.
    std::unique_ptr<ScanDialog> open()
    {
        ScanDialog::Services s;
        s.prompts = &prompts;
        s.playSound = [this](const std::string& file) { sounds.push_back(file); };
        // Stands in for the comparison window. It records which entry was opened, calls lines() to
        // see the line count at that moment, and returns shownLast as the line the window showed
        // last.
        s.compare = [this](QWidget*, const MatchList&, int entry, std::function<int()> lines, bool,
                           bool) {
            compared.push_back(entry);
            linesSeen = lines();
            return shownLast;
        };
        // An empty chosen string stands for a cancelled folder choice.
        s.chooseFolder = [this](QWidget*) { return chosen; };
        auto dialog = std::make_unique<ScanDialog>(store, std::move(s));
        // Shown so that visibility, focus and geometry checks see a live window.
        dialog->show();
        return dialog;
    }
    // Yields null when the control is not a T. The text check below relies on this to fall back to
    // buttons.
    template <typename T> static T* get(ScanDialog& d, int id)
    {
        return qobject_cast<T*>(d.control(id));
    }
    std::string path(const fs::path& relative) const { return (m_dir / relative).string(); }

    TempDir m_dir;
    FakeScanStore store;
    ScriptedPrompts prompts;
    std::vector<std::string> sounds;
    std::vector<int> compared;
    int linesSeen = 0;
    // Returned as the last shown line by the fake comparison; tests set it before opening one.
    int shownLast = -1;
    std::string chosen;
};

TEST_F(ScanDialogTest, ControlsAtTheirPlacesWithTheirTexts)
{
    auto dialog = open();
    const DialogUnits du(dialog->font());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Disk Scan Comparison"));
    // DialogUnits turns dialog units into pixels from the dialog's font, so these numbers hold for
    // any font size.
    EXPECT_EQ(dialog->size(), du.size(309, 202));
    struct Place
    {
        int id, x, y, w, h;
        const char* text;
        int reach = 0; // a text wider than w may take the room up to here
    };
    const Place places[] = {
        {kSourceLabel, 7, 9, 26, 8, "Source:"},
        {kSource, 51, 7, 117, 14, nullptr},
        {kSourceBrowse, 173, 7, 37, 14, "Browse"},
        {kSourceSubdirs, 216, 10, 86, 10, "Include Subdirectories"},
        {kArchivesLabel, 7, 27, 38, 8, "Archives:"},
        {kArchives, 51, 24, 117, 14, nullptr},
        {kArchivesBrowse, 173, 24, 37, 14, "Browse"},
        {kArchiveSubdirs, 216, 27, 86, 10, "Include Subdirectories"},
        {kModeCompare, 24, 42, 144, 10, "Compare Source to Destination", 248},
        {kModeWeedSource, 24, 53, 187, 10, "Weed Duplicates from Source Directory (non-recursive)",
         248},
        {kModeWeedArchives, 24, 64, 187, 10, "Weed Duplicates from Archives Directory (recursive)",
         248},
        {kIncludeSizes, 38, 76, 132, 10, "Include File Size in Match Criteria", 248},
        {kMinimize, 38, 88, 153, 10, "Minimize Program During Comparison Scan", 248},
        {kScan, 252, 41, 50, 14, "Scan"},
        {kClose, 252, 57, 50, 14, "Close"},
        {kSelectAll, 252, 73, 50, 14, "Select All"},
        {kDelete, 252, 89, 50, 14, "Delete"},
        {kListCaption, 7, 101, 219, 8,
         "Possible Matches (Double-Click entry to bring up comparison dialog):", 302},
        {kList, 7, 111, 295, 75, nullptr},
        {kStatus, 7, 187, 295, 8, "Ready"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.id);
        const QWidget* control = dialog->control(p.id);
        // Each expected rectangle is converted with the same dialog units as the dialog size.
        const QRect place = du.rect(p.x, p.y, p.w, p.h);
        // A control without a reach must sit exactly at its place.
        if (p.reach == 0) {
            EXPECT_EQ(control->geometry(), place);
        } else {
            // At its place; wider only where its text needs it, and never past the room.
            const QRect at = control->geometry();
            EXPECT_EQ(at.topLeft(), place.topLeft());
            EXPECT_EQ(at.height(), place.height());
            EXPECT_GE(at.width(), place.width());
            // The right edge may never pass reach.
            EXPECT_LE(at.x() + at.width(), du.x(p.reach));
            // Either the whole text fits, or the control stops exactly at reach.
            EXPECT_TRUE(control->sizeHint().width() <= at.width() ||
                        at.x() + at.width() == du.x(p.reach));
            // The control may grow past its own width only when its text asks for more.
            if (at.width() > place.width()) {
                EXPECT_GT(control->sizeHint().width(), place.width());
            }
        }
        if (!p.text)
            continue;
        QString text;
        // Labels and buttons keep their text in different classes. Line edits and the list carry
        // no text here and were skipped above.
        if (auto* l = get<QLabel>(*dialog, p.id))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(dialog->control(p.id)))
            text = b->text();
        EXPECT_EQ(text, QString::fromUtf8(p.text));
    }
    // The default button is the one an Enter press reaches when no other button has the focus.
    EXPECT_TRUE(get<QPushButton>(*dialog, kScan)->isDefault());
    EXPECT_FALSE(dialog->control(kDelete)->isEnabled());
}

TEST_F(ScanDialogTest, TheModeTableOnScreen)
{
    store.source = "/s";
    store.archives = "/a";
    auto dialog = open();
    struct Expected
    {
        bool source, sourceSubdirsEnabled, sourceSubdirs, archives, archiveSubdirsEnabled,
            archiveSubdirs;
        const char* status;
    };
    // The same table as the model test, here read from the widgets and the status line, with the
    // texts written out.
    const std::map<int, Expected> table = {
        {kModeCompare,
         {true, true, false, true, true, true,
          "WARNING: Scans with large source or archive directories may take 15+ minutes"}},
        {kModeWeedSource, {true, false, false, false, false, true, "Ready"}},
        {kModeWeedArchives,
         {false, false, false, true, false, true,
          "WARNING: Scans with large archive directories can take 15+ minutes"}},
    };
    // Opening: everything enabled, "Ready", mode 0, the table not applied.
    for (const int id : {kSource, kSourceSubdirs, kArchives, kArchiveSubdirs})
        EXPECT_TRUE(dialog->control(id)->isEnabled()) << id;
    EXPECT_EQ(dialog->statusLine()->text(), QStringLiteral("Ready"));
    // Each mode is reached from each mode, including itself, so the result can depend only on the
    // target mode.
    for (const int from : {kModeCompare, kModeWeedSource, kModeWeedArchives}) {
        for (const int to : {kModeCompare, kModeWeedSource, kModeWeedArchives}) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            QTest::mouseClick(get<QRadioButton>(*dialog, from), Qt::LeftButton);
            // Ticked before the switch to show that the switch decides the box's state: every
            // target mode leaves it unchecked.
            get<QCheckBox>(*dialog, kSourceSubdirs)->setChecked(true); // ticked where it can be
            QTest::mouseClick(get<QRadioButton>(*dialog, to), Qt::LeftButton);
            const Expected& e = table.at(to);
            for (const int id : {kSourceLabel, kSource, kSourceBrowse})
                EXPECT_EQ(dialog->control(id)->isEnabled(), e.source) << id;
            EXPECT_EQ(dialog->control(kSourceSubdirs)->isEnabled(), e.sourceSubdirsEnabled);
            EXPECT_EQ(get<QCheckBox>(*dialog, kSourceSubdirs)->isChecked(), e.sourceSubdirs);
            for (const int id : {kArchivesLabel, kArchives, kArchivesBrowse})
                EXPECT_EQ(dialog->control(id)->isEnabled(), e.archives) << id;
            EXPECT_EQ(dialog->control(kArchiveSubdirs)->isEnabled(), e.archiveSubdirsEnabled);
            EXPECT_EQ(get<QCheckBox>(*dialog, kArchiveSubdirs)->isChecked(), e.archiveSubdirs);
            EXPECT_EQ(dialog->statusLine()->text(), QString::fromUtf8(e.status));
            // values() must report the mode of the radio button last clicked.
            EXPECT_EQ(dialog->values().mode, to == kModeCompare
                                                 ? ScanMode::CompareSourceToDestination
                                             : to == kModeWeedSource ? ScanMode::WeedSource
                                                                     : ScanMode::WeedArchives);
        }
    }
}

TEST_F(ScanDialogTest, ScanIsEnabledWhileEveryFolderTheModeReadsIsNamed)
{
    struct Case
    {
        int mode;
        const char* source;
        const char* archives;
        bool enabled;
    };
    // Only the folders the mode reads need text, so an empty unused folder leaves Scan enabled.
    const Case cases[] = {
        {kModeCompare, "/s", "/a", true},    {kModeCompare, "", "/a", false},
        {kModeCompare, "/s", "", false},     {kModeCompare, "", "", false},
        {kModeWeedSource, "/s", "", true},   {kModeWeedSource, "", "/a", false},
        {kModeWeedArchives, "", "/a", true}, {kModeWeedArchives, "/s", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mode << " '" << c.source << "' '" << c.archives << "'");
        // A fresh dialog for each case, so no earlier text or mode carries over.
        auto dialog = open();
        QTest::mouseClick(get<QRadioButton>(*dialog, c.mode), Qt::LeftButton);
        get<QLineEdit>(*dialog, kSource)->setText(QString::fromUtf8(c.source));
        get<QLineEdit>(*dialog, kArchives)->setText(QString::fromUtf8(c.archives));
        EXPECT_EQ(dialog->control(kScan)->isEnabled(), c.enabled);
    }
    // A fresh profile without a home folder: nothing named, nothing to scan (never "/").
    store.source.clear();
    store.archives.clear();
    store.homeFolder.clear();
    auto dialog = open();
    EXPECT_FALSE(dialog->control(kScan)->isEnabled());
    // scan() called directly goes past the disabled button, and still nothing is scanned and
    // nothing is told.
    dialog->scan();
    EXPECT_EQ(dialog->lineCount(), 0);
    EXPECT_TRUE(prompts.told.isEmpty());
}

TEST_F(ScanDialogTest, BrowseTakesTheChosenFolderAndCancelChangesNothing)
{
    store.source = "/s";
    store.archives = "/a";
    auto dialog = open();
    chosen = "/chosen";
    QTest::mouseClick(get<QPushButton>(*dialog, kSourceBrowse), Qt::LeftButton);
    EXPECT_EQ(get<QLineEdit>(*dialog, kSource)->text(), QStringLiteral("/chosen"));
    chosen.clear(); // cancelled
    // Both Browse buttons now get an empty choice, and each field keeps the text it had.
    QTest::mouseClick(get<QPushButton>(*dialog, kSourceBrowse), Qt::LeftButton);
    QTest::mouseClick(get<QPushButton>(*dialog, kArchivesBrowse), Qt::LeftButton);
    EXPECT_EQ(get<QLineEdit>(*dialog, kSource)->text(), QStringLiteral("/chosen"));
    EXPECT_EQ(get<QLineEdit>(*dialog, kArchives)->text(), QStringLiteral("/a"));
    EXPECT_TRUE(dialog->control(kScan)->isEnabled());
}

TEST_F(ScanDialogTest, EnterPressesTheButtonThatHasTheFocus)
{
    m_dir.write("src/a.jpg", "a");
    m_dir.write("arc/a.jpg", "a");
    store.source = path("src");
    store.archives = path("arc");
    auto dialog = open();
    // A key click reaches the focused button only while its window is active.
    QApplication::setActiveWindow(dialog.get());
    get<QPushButton>(*dialog, kClose)->setFocus();
    // Return goes to the focused Close rather than the default Scan, so the dialog closes without
    // scanning.
    QTest::keyClick(get<QPushButton>(*dialog, kClose), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible()); // closed, and no scan ran
    EXPECT_EQ(dialog->lineCount(), 0);

    dialog = open();
    // The reopened dialog needs activating again before it takes keys.
    QApplication::setActiveWindow(dialog.get());
    get<QPushButton>(*dialog, kScan)->setFocus();
    QTest::keyClick(get<QPushButton>(*dialog, kScan), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lineCount(), 1);
}

TEST_F(ScanDialogTest, OpeningAndClosingValues)
{
    // No source is stored, so the source field opens with the store's home folder, expected here
    // as /home/folder.
    store.archives = "/stored/archives";
    store.sizes = false;
    store.minimize = true;
    {
        auto dialog = open();
        EXPECT_EQ(get<QLineEdit>(*dialog, kSource)->text(), QStringLiteral("/home/folder"));
        EXPECT_EQ(get<QLineEdit>(*dialog, kArchives)->text(), QStringLiteral("/stored/archives"));
        EXPECT_FALSE(get<QCheckBox>(*dialog, kSourceSubdirs)->isChecked());
        EXPECT_TRUE(get<QCheckBox>(*dialog, kArchiveSubdirs)->isChecked());
        EXPECT_TRUE(get<QRadioButton>(*dialog, kModeCompare)->isChecked());
        EXPECT_FALSE(get<QCheckBox>(*dialog, kIncludeSizes)->isChecked());
        EXPECT_TRUE(get<QCheckBox>(*dialog, kMinimize)->isChecked());
        get<QLineEdit>(*dialog, kSource)->setText(QStringLiteral("/new/source"));
        get<QCheckBox>(*dialog, kIncludeSizes)->setChecked(true);
        // Closing by the button stores what is on screen, including the newly ticked sizes box.
        QTest::mouseClick(get<QPushButton>(*dialog, kClose), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(store.source, "/new/source");
    EXPECT_EQ(store.archives, "/stored/archives");
    EXPECT_TRUE(store.sizes);

    // Escape takes nothing new: the values of the last mode change are stored.
    auto dialog = open();
    get<QLineEdit>(*dialog, kSource)->setText(QStringLiteral("/at/the/change"));
    QTest::mouseClick(get<QRadioButton>(*dialog, kModeWeedSource), Qt::LeftButton);
    get<QLineEdit>(*dialog, kSource)->setText(QStringLiteral("/after/the/change"));
    // Minimize, unticked after the mode change, is not stored either, so the stored true stays.
    get<QCheckBox>(*dialog, kMinimize)->setChecked(false);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(store.source, "/at/the/change");
    EXPECT_TRUE(store.minimize);
}

TEST_F(ScanDialogTest, ARealScanAndNothingFound)
{
    m_dir.write("src/a.jpg", "1");
    m_dir.write("src/b.jpg", "22");
    m_dir.write("arc/a.jpg", "333");
    m_dir.write("arc/deep/b.jpg", "4444");
    m_dir.write("arc/deep/other.jpg", "55555");
    store.source = path("src");
    store.archives = path("arc");
    auto dialog = open();
    // By name only: a.jpg and deep/b.jpg match despite their different sizes, and other.jpg has no
    // namesake in src.
    get<QCheckBox>(*dialog, kIncludeSizes)->setChecked(false);
    QTest::mouseClick(get<QPushButton>(*dialog, kScan), Qt::LeftButton);
    ASSERT_EQ(dialog->lineCount(), 2);
    const QAbstractItemModel* lines = dialog->list()->model();
    EXPECT_EQ(lines->index(0, 0).data().toString(),
              QString::fromStdString(path("src/a.jpg") + " matches to " + path("arc/a.jpg")));
    EXPECT_EQ(lines->index(1, 0).data().toString(),
              QString::fromStdString(path("src/b.jpg") + " matches to " + path("arc/deep/b.jpg")));
    // Delete is enabled once there are lines to delete.
    EXPECT_TRUE(dialog->control(kDelete)->isEnabled());
    EXPECT_EQ(dialog->statusLine()->text(),
              QStringLiteral("Comparing Files: 2 matches found of 3 files scanned"));
    EXPECT_TRUE(dialog->control(kClose)->isEnabled());
    // A scan that is not minimised plays no sound at its end.
    EXPECT_TRUE(sounds.empty());

    // Nothing found: the list empty, Delete off.
    get<QLineEdit>(*dialog, kArchives)->setText(QString::fromStdString(path("arc/deep")));
    get<QCheckBox>(*dialog, kMinimize)->setChecked(true);
    // src2 holds only a name the archives lack, so this scan finds nothing.
    m_dir.write("src2/zzz.jpg", "x");
    get<QLineEdit>(*dialog, kSource)->setText(QString::fromStdString(path("src2")));
    QTest::mouseClick(get<QPushButton>(*dialog, kScan), Qt::LeftButton);
    EXPECT_EQ(dialog->lineCount(), 0);
    EXPECT_FALSE(dialog->control(kDelete)->isEnabled());
    EXPECT_EQ(sounds, std::vector<std::string>{"ZUDuduZI.WAV"}); // a minimised scan's end

    // A folder that does not exist: said, and the results stay.
    get<QLineEdit>(*dialog, kSource)->setText(QStringLiteral("/no/such/folder"));
    QTest::mouseClick(get<QPushButton>(*dialog, kScan), Qt::LeftButton);
    // The message goes to the user through tell, exactly once, with the folder text as typed.
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_EQ(prompts.told[0], QStringLiteral("Invalid Directory: /no/such/folder"));
}

TEST_F(ScanDialogTest, DeletingTheSourceFilesOfLines)
{
    // Both ways of deleting run the same script: permanently, then to the trash.
    for (const bool trash : {false, true}) {
        SCOPED_TRACE(trash ? "to the trash" : "for good");
        // An empty trash, so the files keep their names there whatever ran before.
        fs::remove_all(fs::path(std::getenv("XDG_DATA_HOME")) / "Trash");
        // Both folders are rebuilt each round, so the first round's deletions do not leak into the
        // second.
        fs::remove_all(m_dir.path() / "src");
        fs::remove_all(m_dir.path() / "arc");
        for (const char* name : {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg"}) {
            m_dir.write(fs::path("src") / name, name);
            m_dir.write(fs::path("arc") / name, name);
        }
        fs::remove(m_dir / "src/3.jpg");
        fs::create_directories(m_dir / "src/3.jpg"); // not a file: it cannot be deleted
        m_dir.write("arc/3.jpg", "x");
        store.source = path("src");
        store.archives = path("arc");
        store.trash = trash;
        prompts.answers.clear();
        prompts.told.clear();
        auto dialog = open();
        get<QCheckBox>(*dialog, kIncludeSizes)->setChecked(false);
        dialog->scan();
        ASSERT_EQ(dialog->lineCount(), 4); // the folder named 3.jpg is no file to match
        // Lines 1 and 3: 1.jpg and 4.jpg.
        auto* selection = dialog->list()->selectionModel();
        const QAbstractItemModel* lines = dialog->list()->model();
        selection->select(lines->index(1, 0), QItemSelectionModel::Select);
        selection->select(lines->index(3, 0), QItemSelectionModel::Select);
        // Declined: nothing is deleted and every line stays.
        prompts.answers = {false};
        QTest::mouseClick(get<QPushButton>(*dialog, kDelete), Qt::LeftButton);
        EXPECT_EQ(prompts.questions.back(), QStringLiteral("Confirm|Really delete these items?"));
        EXPECT_EQ(dialog->lineCount(), 4);
        EXPECT_TRUE(fs::exists(m_dir / "src/1.jpg"));

        prompts.answers = {true};
        QTest::mouseClick(get<QPushButton>(*dialog, kDelete), Qt::LeftButton);
        // Confirmed: the two selected lines leave the list and their source files are gone.
        EXPECT_EQ(dialog->lineCount(), 2);
        EXPECT_FALSE(fs::exists(m_dir / "src/1.jpg"));
        EXPECT_FALSE(fs::exists(m_dir / "src/4.jpg"));
        EXPECT_TRUE(fs::exists(m_dir / "arc/1.jpg")); // never the match
        // The selection is cleared along with the deleted lines.
        EXPECT_TRUE(selection->selectedRows().isEmpty());
        // With the trash on, the file lands in the trash folder under XDG_DATA_HOME, under its own
        // name because the trash was emptied first.
        const fs::path trashed = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash/files/1.jpg";
        EXPECT_EQ(fs::exists(trashed), trash);
        fs::remove(trashed);
        fs::remove(fs::path(std::getenv("XDG_DATA_HOME")) / "Trash/files/4.jpg");
    }
    // A file that cannot be deleted: its line goes all the same, with a message.
    auto dialog = open();
    get<QCheckBox>(*dialog, kIncludeSizes)->setChecked(true);
    // src/3.jpg is made a file again so the scan gives it a line, then turned back into a folder
    // so that deleting it must fail.
    fs::remove_all(m_dir / "src/3.jpg");
    m_dir.write("src/3.jpg", "x");
    dialog->scan();
    const int before = dialog->lineCount();
    fs::remove(m_dir / "src/3.jpg");
    fs::create_directories(m_dir / "src/3.jpg");
    int row = -1;
    // The row of 3.jpg is found by the source path its line starts with, since its position
    // depends on the scan.
    for (int i = 0; i < before; ++i)
        if (dialog->list()->model()->index(i, 0).data().toString().startsWith(
                QString::fromStdString(path("src/3.jpg"))))
            row = i;
    ASSERT_NE(row, -1);
    dialog->list()->selectionModel()->select(dialog->list()->model()->index(row, 0),
                                             QItemSelectionModel::Select);
    prompts.answers = {true};
    prompts.told.clear();
    QTest::mouseClick(get<QPushButton>(*dialog, kDelete), Qt::LeftButton);
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_EQ(prompts.told[0],
              QString::fromStdString("Problem deleting file: " + path("src/3.jpg")));
    // The line is removed even though its file could not be deleted.
    EXPECT_EQ(dialog->lineCount(), before - 1);
}

TEST_F(ScanDialogTest, DoubleClickOpensTheComparisonOnTheLineUnderThePointer)
{
    // Thirty pairs with different content, matched by name only, so the list is longer than its
    // view and can scroll.
    for (int i = 0; i < 30; ++i) {
        const std::string name = "f" + std::to_string(100 + i) + ".jpg";
        m_dir.write(fs::path("src") / name, "s");
        m_dir.write(fs::path("arc") / name, "a");
    }
    store.source = path("src");
    store.archives = path("arc");
    auto dialog = open();
    get<QCheckBox>(*dialog, kIncludeSizes)->setChecked(false);
    dialog->scan();
    ASSERT_EQ(dialog->lineCount(), 30);
    QListView* list = dialog->list();
    const QRect second = list->visualRect(list->model()->index(1, 0));
    shownLast = 20;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(compared, std::vector<int>{1});
    // The line count read during the comparison is the full 30.
    EXPECT_EQ(linesSeen, 30);
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 20);
    EXPECT_EQ(list->indexAt(QPoint(5, 2)).row(), 20); // scrolled to the top

    // Below the last line: nothing. (A short list leaves room below.)
    compared.clear();
    fs::remove_all(m_dir.path() / "src");
    m_dir.write("src/f100.jpg", "s");
    dialog->scan();
    ASSERT_EQ(dialog->lineCount(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       QPoint(10, list->viewport()->height() - 3));
    // A double-click where there is no line opens no comparison.
    EXPECT_TRUE(compared.empty());
}

TEST_F(ScanDialogTest, WhileItScansOnlyWhatStopsTheScanIsAnswered)
{
    // Every source file matches itself in the archives: one line per file read.
    for (int i = 0; i < 60; ++i) {
        m_dir.write(fs::path("src") / ("s" + std::to_string(i)), "x");
        m_dir.write(fs::path("arc") / ("s" + std::to_string(i)), "x");
    }
    store.source = path("src");
    store.archives = path("arc");
    // With sizes off, each of the 60 source files matches its one namesake.
    store.sizes = false; // by name only: each file matches one
    struct Case
    {
        const char* what;
        std::function<void(ScanDialog&)> stop;
    };
    const Case cases[] = {
        {"Escape", [](ScanDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"the close box", [](ScanDialog& d) { d.close(); }},
        {"Stop",
         [](ScanDialog& d) {
             // While the scan runs, the Scan button reads Stop and stays enabled.
             auto* button = qobject_cast<QPushButton*>(d.control(kScan));
             EXPECT_EQ(button->text(), QStringLiteral("Stop"));
             EXPECT_TRUE(button->isEnabled());
             QTest::mouseClick(button, Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = open();
        // looks counts the calls to duringScan, which the dialog makes as the scan goes on.
        int looks = 0;
        int linesWhenStopped = -1;
        dialog->duringScan = [&] {
            // Half-way through the comparison (after 60 files loaded and a pass of
            // progress over the index).
            if (++looks != 60 + 60 + 30)
                return;
            // Other input is refused.
            EXPECT_FALSE(dialog->control(kClose)->isEnabled());
            EXPECT_FALSE(dialog->control(kDelete)->isEnabled());
            // A click on the sizes box is refused while scanning, so it stays unchecked as stored.
            QTest::mouseClick(get<QCheckBox>(*dialog, kIncludeSizes), Qt::LeftButton);
            EXPECT_FALSE(get<QCheckBox>(*dialog, kIncludeSizes)->isChecked());
            // At this point 30 of the 60 files have been compared, and so 30 lines have been
            // found.
            linesWhenStopped = dialog->matches().count();
            // The stop runs inside the scan's own callback, as user input would arrive while it is
            // busy.
            c.stop(*dialog);
            EXPECT_TRUE(dialog->isVisible());
        };
        QTest::mouseClick(get<QPushButton>(*dialog, kScan), Qt::LeftButton);
        EXPECT_EQ(looks, 60 + 60 + 30 + 1) << "the scan ends at the next file, says so";
        EXPECT_TRUE(dialog->isVisible()); // still open once the scan is over
        EXPECT_TRUE(dialog->control(kClose)->isEnabled());
        EXPECT_EQ(get<QPushButton>(*dialog, kScan)->text(), QStringLiteral("Scan"));
        EXPECT_EQ(linesWhenStopped, 30);
        // The scan ends early but keeps its 30 lines, and the status says it was stopped.
        EXPECT_EQ(dialog->lineCount(), 30); // what was found is kept
        EXPECT_TRUE(dialog->statusLine()->text().startsWith(QStringLiteral("Scan stopped: ")))
            << dialog->statusLine()->text().toStdString();
    }
}

TEST_F(ScanDialogTest, ALineWhoseMatchIsGoneIsNeverDeleted)
{
    // Each of its own size: a file matches only its namesake, but for e.jpg, which matches
    // another name by its size.
    for (const std::string name : {"a", "bb", "ccc", "dddd"}) {
        // Each file's content is its own name, so the sizes differ and each pair matches by name.
        m_dir.write(fs::path("src") / (name.substr(0, 1) + ".jpg"), name);
        m_dir.write(fs::path("arc") / (name.substr(0, 1) + ".jpg"), name);
    }
    m_dir.write("src/e.jpg", "eeeee");
    // The same size as e.jpg under another name, so the match is by size while sizes count.
    m_dir.write("arc/other name.jpg", "EEEEE");
    store.source = path("src");
    store.archives = path("arc");
    store.trash = false;
    auto dialog = open();
    // Sizes stay on from the store, so e.jpg meets the other name by size.
    dialog->scan();
    ASSERT_EQ(dialog->lineCount(), 5);
    // Between the scan and Delete: a match removed, one of another name grown, one made the
    // source itself, and one of the same name grown (a name match still).
    fs::remove(m_dir / "arc/a.jpg");
    m_dir.write("arc/other name.jpg", "EEEEE, and longer");
    m_dir.write("arc/b.jpg", "bb, and longer");
    fs::remove(m_dir / "arc/c.jpg");
    fs::create_hard_link(m_dir / "src/c.jpg", m_dir / "arc/c.jpg");
    // Select All picks all five lines, and the queued answer confirms the delete.
    QTest::mouseClick(get<QPushButton>(*dialog, kSelectAll), Qt::LeftButton);
    prompts.answers = {true};
    QTest::mouseClick(get<QPushButton>(*dialog, kDelete), Qt::LeftButton);

    // a's match is gone, e's size match has grown, and c's match is now the source itself, so
    // these three sources stay. b still matches by name though it grew, and d is untouched, so
    // both are deleted.
    EXPECT_TRUE(fs::exists(m_dir / "src/a.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "src/e.jpg"));
    EXPECT_TRUE(fs::exists(m_dir / "src/c.jpg"));
    EXPECT_FALSE(fs::exists(m_dir / "src/b.jpg")); // their matches still hold
    EXPECT_FALSE(fs::exists(m_dir / "src/d.jpg"));
    // The three kept lines stay in the list and stay selected, and the status explains why they
    // were kept.
    EXPECT_EQ(dialog->lineCount(), 3);
    EXPECT_EQ(dialog->list()->selectionModel()->selectedRows().size(), 3);
    EXPECT_EQ(dialog->statusLine()->text(),
              QStringLiteral("3 lines kept: no file that matched is there any more as it was"));
}

TEST_F(ScanDialogTest, LinesTheComparisonChangedLeaveTheList)
{
    for (const std::string name : {"a", "bb", "ccc"}) {
        m_dir.write(fs::path("src") / (name.substr(0, 1) + ".jpg"), name);
        m_dir.write(fs::path("arc") / (name.substr(0, 1) + ".jpg"), name);
    }
    store.source = path("src");
    store.archives = path("arc");
    auto dialog = open();
    dialog->scan();
    ASSERT_EQ(dialog->lineCount(), 3);
    // The comparison moved b's match onto the source (That to This) and showed line 2 last.
    fs::rename(m_dir / "arc/b.jpg", m_dir / "src/b.jpg");
    shownLast = 2;
    dialog->list()->doubleClicked(dialog->list()->model()->index(1, 0));
    ASSERT_EQ(compared, std::vector<int>{1});
    // After the comparison the lines are rechecked. b's match no longer exists at its path, so its
    // line leaves, and src/b.jpg no longer has a line.
    EXPECT_EQ(dialog->lineCount(), 2);
    EXPECT_EQ(dialog->matches().find(path("src/b.jpg")), -1);
    // c.jpg, shown last, is chosen at its new place.
    const QModelIndexList picked = dialog->list()->selectionModel()->selectedRows();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].row(), 1);
}

} // namespace
