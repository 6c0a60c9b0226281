/*
 * Tests CNorvaneView against a real ReplacerModel on temporary folders: where each control sits in
 * dialog units and what it says, paging, scrolling the strip, dragging a candidate onto a slot
 * with mouse events, drops from outside through MIME URLs, and the two Browse buttons. The fixture
 * writes real one-colour BMP files, so a slot picture's pixel colour shows which file a game slot
 * now holds. Instead of dialogs, the view gets two callbacks. One is a folder chooser that records
 * the start folder it was given and returns m_chosen; the other collects warning texts. Tests can
 * then script choices and inspect warnings without any window opening. start() loads the game and
 * source folders and selects category 0; tests that depend on those must call it first.
 */
#include "norvane_view.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "bitmap_catalogue.h"
#include "image_control.h"
#include "norvane_texts.h"
#include "path_text.h"
#include "replacer_model.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// A real bitmap of one colour.
void writeBitmap(const fs::path& file, Qt::GlobalColor colour, QSize size = {40, 30})
{
    // QImage::save does not create missing folders, so they are made first. The ASSERT returns
    // only from this helper, so a failed save fails the test while the fixture constructor carries
    // on.
    fs::create_directories(file.parent_path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP")) << file;
}

// Goes through global coordinates, so `widget` need not be a direct child of `in`.
QPoint centreOf(const QWidget* widget, const QWidget* in)
{
    return in->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
}

// The view over a game folder holding the first two bitmaps of "The Solar Federation", a
// folder of two candidates and an empty backup folder.
class NorvaneViewTest : public ::testing::Test
{
protected:
    // The view is shown so that the mouse tests work on a visible widget.
    NorvaneViewTest()
    {
        // Game 0 is red, game 1 green, and the single candidate blue; tests read these colours
        // back from the slot pictures.
        writeBitmap(game(0), Qt::red);
        writeBitmap(game(1), Qt::green);
        writeBitmap(m_temp / "src/blue.bmp", Qt::blue);
        fs::create_directories(m_temp / "tmp");
        m_view.show();
    }

    // Uses a lowercase "bmp" folder; BrowseTakesTheFolderAsChosen uses "BMP" for its second game
    // folder.
    fs::path game(int k) const
    {
        return m_temp / "WinPlan/bmp" /
               bitmapFileName(categoryList(0)[static_cast<std::size_t>(k)]);
    }
    // The backup of game(k) keeps the same file name directly under the model's backup folder.
    fs::path backup(int k) const
    {
        return m_temp / "tmp" / bitmapFileName(categoryList(0)[static_cast<std::size_t>(k)]);
    }
    void start()
    {
        // Loads the folders as they would come from stored settings, then selecting category 0
        // fills the slots from game(0) and game(1).
        m_view.initialUpdate((m_temp / "WinPlan").string(), (m_temp / "src").string());
        m_view.selectionList()->setCurrentIndex(0);
    }
    // Presses strip position `k`, moves over the view and lets go over `target` (a point of the
    // view).
    void dragTo(int k, QPoint target)
    {
        QTest::mousePress(m_view.stripPicture(k), Qt::LeftButton);
        // The move comes between press and release, as in a real drag, and it takes place over the
        // view.
        QTest::mouseMove(&m_view, target);
        // The view holds the mouse: the release reaches it wherever it happens.
        ASSERT_EQ(QWidget::mouseGrabber(), &m_view);
        QTest::mouseRelease(&m_view, Qt::LeftButton, {}, target);
    }

    TempDir m_temp;
    // Built after m_temp so that the backup folder path comes from the existing temporary
    // directory; the trailing "/" is part of the folder text the model is given.
    ReplacerModel m_model{(m_temp / "tmp/").string()};
    // One entry per chooser call: the start folder it was given, or nullopt when it was opened
    // without one.
    std::vector<std::optional<std::string>> m_chooserStarts;
    // What the chooser returns; an empty string is how these tests stand for Cancel.
    std::string m_chosen;
    QStringList m_warnings;
    // Declared last because it refers to m_model and its lambdas capture this.
    CNorvaneView m_view{m_model, nullptr,
                        [this](const std::optional<std::string>& start) {
                            m_chooserStarts.push_back(start);
                            return m_chosen;
                        },
                        [this](const QString& text) { m_warnings << text; }};
};

TEST_F(NorvaneViewTest, ControlsAtTheirFormPlacesWithTheirTexts)
{
    // Expected geometries are in dialog units converted by the view's own units, so they hold
    // under any font.
    const DialogUnits& u = m_view.units();
    EXPECT_EQ(m_view.size(), u.size(493, 347));
    struct Case
    {
        QWidget* widget;
        QRect units;
        const char* text; // nullptr: no text of its own
    };
    // The slots form a 2×2 grid with picture columns at x 7 and 257 and rows at y 7 and 113, and
    // the text fields sit 83 units to the right of the pictures (7 → 90, 257 → 340). The six strip
    // positions step by 80 units: (407 − 7) / 5 = 80.
    const Case cases[] = {
        {m_view.slotPicture(0), {7, 7, 79, 61}, nullptr},
        {m_view.slotFileName(0), {90, 7, 146, 8}, "Filename:"},
        {m_view.slotDescription(0), {90, 17, 146, 87}, "Description:"},
        {m_view.restoreButton(0), {7, 68, 79, 14}, "Restore Original"},
        {m_view.slotPicture(1), {7, 113, 79, 61}, nullptr},
        {m_view.restoreButton(1), {7, 175, 79, 14}, "Restore Original"},
        {m_view.slotPicture(2), {257, 7, 79, 61}, nullptr},
        {m_view.slotDescription(2), {340, 17, 146, 87}, "Description:"},
        {m_view.slotPicture(3), {257, 113, 79, 61}, nullptr},
        {m_view.slotFileName(3), {340, 113, 146, 8}, "Filename:"},
        {m_view.restoreButton(3), {257, 175, 79, 14}, "Restore Original"},
        {m_view.winPlanEdit(), {56, 219, 128, 14}, nullptr},
        {m_view.winPlanBrowse(), {191, 219, 50, 14}, "Browse"},
        {m_view.sourceEdit(), {56, 239, 128, 14}, nullptr},
        {m_view.sourceBrowse(), {191, 239, 50, 14}, "Browse"},
        {m_view.previousButton(), {289, 219, 81, 14}, "Previous Bitmaps"},
        {m_view.nextButton(), {374, 219, 81, 14}, "Next Bitmaps"},
        {m_view.selectionList(), {290, 239, 165, 14}, nullptr},
        {m_view.stripLabel(0), {7, 258, 79, 8}, ""},
        {m_view.stripPicture(0), {7, 267, 79, 61}, nullptr},
        {m_view.stripLabel(5), {407, 258, 79, 8}, ""},
        {m_view.stripPicture(5), {407, 267, 79, 61}, nullptr},
        {m_view.stripScrollbar(), {7, 329, 479, 11}, nullptr},
    };
    for (const Case& c : cases) {
        // Names the control's class and accessible name, so a failing geometry says which control
        // it was.
        SCOPED_TRACE(std::string(c.widget->metaObject()->className()) + ' ' +
                     c.widget->accessibleName().toStdString());
        const QRect& r = c.units;
        EXPECT_EQ(c.widget->geometry(), u.rect(r.x(), r.y(), r.width(), r.height()));
        // Texts are checked only when the case gives one; "" for the strip labels means they start
        // empty.
        if (const auto* label = qobject_cast<QLabel*>(c.widget); label && c.text) {
            EXPECT_EQ(label->text(), q(c.text));
        }
        if (const auto* button = qobject_cast<QPushButton*>(c.widget); button && c.text) {
            EXPECT_EQ(button->text(), q(c.text));
        }
    }
    // The labels' texts beside the fields, and the list of categories.
    const QList<QLabel*> labels = m_view.findChildren<QLabel*>();
    for (const char* caption : {"WinPlan Dir:", "BMP Source:", "Selection:"}) {
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) {
            return l->text() == QString::fromUtf8(caption);
        })) << caption;
    }
    // The list holds one entry per category, in catalogue order.
    ASSERT_EQ(m_view.selectionList()->count(), kBitmapCategoryCount);
    EXPECT_EQ(m_view.selectionList()->itemText(0), q("The Solar Federation"));
    EXPECT_EQ(m_view.selectionList()->itemText(16), q("Planet Bitmaps"));
    // Every control can be found by its name on the accessibility bus.
    for (QWidget* w : m_view.findChildren<QWidget*>()) {
        // Skips labels, hidden controls, and widgets whose parent is not the view itself, such as
        // the parts inside composite controls.
        if (qobject_cast<QLabel*>(w) || !w->isVisibleTo(&m_view) || w->parentWidget() != &m_view)
            continue;
        const QString name = w->accessibleName();
        const auto* button = qobject_cast<QPushButton*>(w);
        // Passes when the control has an accessible name, or when it is a push button whose own
        // text is not empty.
        EXPECT_FALSE(name.isEmpty() && !(button && !button->text().isEmpty()))
            << w->metaObject()->className();
    }
}

TEST_F(NorvaneViewTest, FirstStartWithNothingStored)
{
    // Empty strings are what a first start passes when nothing is stored.
    m_view.initialUpdate("", "");
    EXPECT_EQ(m_view.winPlanEdit()->text(), q(""));
    EXPECT_EQ(m_view.sourceEdit()->text(), q(""));
    EXPECT_EQ(m_view.selectionList()->currentIndex(), -1);
    EXPECT_FALSE(m_view.previousButton()->isEnabled());
    EXPECT_FALSE(m_view.nextButton()->isEnabled());
    EXPECT_FALSE(m_view.stripScrollbar()->isEnabled());
    for (int k = 0; k < 4; ++k) {
        // "Filename:" is the text shown before any category is chosen; after a selection an empty
        // slot shows "" and "Description" instead, as the paging test checks.
        EXPECT_EQ(m_view.slotFileName(k)->text(), q("Filename:"));
        EXPECT_FALSE(m_view.restoreButton(k)->isEnabled());
        EXPECT_FALSE(m_view.slotPicture(k)->hasImage());
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(m_view.stripPicture(k)->hasImage());
    // The pictures' settings: game bitmaps at their own size, candidates fitted.
    EXPECT_FALSE(m_view.slotPicture(0)->fitsToWindow());
    EXPECT_TRUE(m_view.slotPicture(0)->centresImage());
    EXPECT_TRUE(m_view.stripPicture(0)->fitsToWindow());
    EXPECT_TRUE(m_view.stripPicture(0)->centresImage());
}

TEST_F(NorvaneViewTest, PagingThroughACategoryOfSeventeen)
{
    start();
    // Category 1 has 17 entries. Next moves by two, so the starts are 0, 2, …, 14, which takes
    // seven clicks. The cap of 20 keeps the loop finite if Next were never disabled.
    m_view.selectionList()->setCurrentIndex(1); // "The Lizards"
    EXPECT_FALSE(m_view.previousButton()->isEnabled());
    int clicks = 0;
    while (m_view.nextButton()->isEnabled() && clicks < 20) {
        QTest::mouseClick(m_view.nextButton(), Qt::LeftButton);
        ++clicks;
    }
    // The last page starts at 14, so entries 14, 15 and 16 fill slots 0–2 and slot 3 stays empty.
    EXPECT_EQ(clicks, 7); // pages 0, 2, ..., 14
    EXPECT_EQ(m_model.pageStart(), 14);
    EXPECT_EQ(m_view.slotFileName(3)->text(), q(""));
    EXPECT_EQ(m_view.slotDescription(3)->text(), q("Description"));
    EXPECT_EQ(m_view.slotFileName(0)->text(),
              QString::fromStdString(bitmapFileName(categoryList(1)[14])));
    EXPECT_EQ(m_view.slotDescription(2)->text(),
              QString::fromStdString(describeBitmap(categoryList(1)[16])));
    EXPECT_TRUE(m_view.previousButton()->isEnabled());
    QTest::mouseClick(m_view.previousButton(), Qt::LeftButton);
    // Previous steps back by two, from 14 to 12.
    EXPECT_EQ(m_model.pageStart(), 12);
    EXPECT_TRUE(m_view.nextButton()->isEnabled());

    // A keystroke in "WinPlan Dir:" goes back to the first page.
    m_view.winPlanEdit()->setFocus();
    // The cursor is put at the end so the typed "/" is appended, and even this one-key change to a
    // WinPlan folder sends paging back to page 0.
    m_view.winPlanEdit()->end(false);
    QTest::keyClick(m_view.winPlanEdit(), Qt::Key_Slash);
    EXPECT_EQ(m_model.pageStart(), 0);
    EXPECT_FALSE(m_view.previousButton()->isEnabled());
}

TEST_F(NorvaneViewTest, ADragOntoSlotTwoReplacesItsGameFileAndRestoreBringsItBack)
{
    start();
    // Both game files are read first, to show that the drop changes only the file it targets.
    const std::string original = TempDir::read(game(1));
    const std::string other = TempDir::read(game(0));
    ASSERT_TRUE(m_view.slotPicture(1)->hasImage());
    // blue.bmp is the only candidate, so it sits at strip position 0.
    ASSERT_EQ(m_view.stripLabel(0)->text(), q("blue.bmp"));
    EXPECT_FALSE(m_view.restoreButton(1)->isEnabled());

    dragTo(0, centreOf(m_view.slotPicture(1), &m_view));
    // The release ended the view's mouse grab.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Game 1 now holds the bytes of blue.bmp and its backup holds the former green file, while
    // game 0 is left alone and gets no backup.
    EXPECT_EQ(TempDir::read(game(1)), TempDir::read(m_temp / "src/blue.bmp"));
    EXPECT_EQ(TempDir::read(backup(1)), original);
    EXPECT_TRUE(m_view.restoreButton(1)->isEnabled());
    EXPECT_FALSE(m_view.restoreButton(0)->isEnabled());
    // The slot picture is reloaded from the replaced file, so it shows blue.
    EXPECT_EQ(m_view.slotPicture(1)->keptImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(TempDir::read(game(0)), other);
    EXPECT_FALSE(fs::exists(backup(0)));

    // Restore copies the backup back, deletes it, disables the button and reloads green; this
    // successful path raises no warning.
    QTest::mouseClick(m_view.restoreButton(1), Qt::LeftButton);
    EXPECT_EQ(TempDir::read(game(1)), original);
    EXPECT_FALSE(fs::exists(backup(1)));
    EXPECT_FALSE(m_view.restoreButton(1)->isEnabled());
    EXPECT_EQ(m_view.slotPicture(1)->keptImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(m_warnings.isEmpty());
}

TEST_F(NorvaneViewTest, ReleasesThatReplaceNothing)
{
    start();
    const std::string original = TempDir::read(game(0));
    // Outside every slot; on the right and bottom edges, which belong outside.
    const QWidget* slot = m_view.slotPicture(0);
    // The slot's top-left corner in view coordinates; adding its width or height gives the first
    // point past the right or bottom edge.
    const QPoint topLeft = m_view.mapFromGlobal(slot->mapToGlobal(QPoint(0, 0)));
    // (2,2) lies in the margin before the first slot; the other two points lie just past the
    // slot's right and bottom edges. Each drag must end the grab and replace nothing.
    for (const QPoint target :
         {QPoint(2, 2), topLeft + QPoint(slot->width(), 5), topLeft + QPoint(5, slot->height())}) {
        dragTo(0, target);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    // A press on a strip position without a candidate starts no drag.
    QTest::mousePress(m_view.stripPicture(1), Qt::LeftButton);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseRelease(&m_view, Qt::LeftButton, {}, centreOf(slot, &m_view));
    EXPECT_EQ(TempDir::read(game(0)), original);
    // The backup folder is still empty, so no copy was made at any point.
    EXPECT_TRUE(fs::is_empty(m_temp / "tmp"));

    // The left edge belongs to the slot.
    dragTo(0, topLeft);
    // The drop at the exact top-left corner replaced game 0, as the new backup shows.
    EXPECT_TRUE(fs::exists(backup(0)));
}

TEST_F(NorvaneViewTest, AReplacementWithoutABackupIsRefusedAndSaid)
{
    start();
    // With the backup folder gone no backup can be made, so the replacement is refused: the file
    // stays, the picture stays red and one warning goes through the callback.
    fs::remove_all(m_temp / "tmp");
    const std::string original = TempDir::read(game(0));
    dragTo(0, centreOf(m_view.slotPicture(0), &m_view));
    EXPECT_EQ(TempDir::read(game(0)), original);
    EXPECT_FALSE(m_view.restoreButton(0)->isEnabled());
    EXPECT_EQ(m_view.slotPicture(0)->keptImage().pixelColor(0, 0), QColor(Qt::red));
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].startsWith(q("No backup of "))) << m_warnings[0].toStdString();
}

TEST_F(NorvaneViewTest, TypingTheSourceFolderAndScrollingTheStrip)
{
    // Eight candidates across six strip positions leave two steps of scrolling: stripStart runs
    // from 0 to 2, and the thumb from 1 to 3.
    for (int i = 0; i < 8; ++i)
        writeBitmap(m_temp / "many" / ("c" + std::to_string(i) + ".bmp"), Qt::yellow);
    m_view.initialUpdate("", "");
    QLineEdit* field = m_view.sourceEdit();
    field->setFocus();
    const QString path = QString::fromStdString((m_temp / "many").string());
    QTest::keyClicks(field, path.left(1));
    EXPECT_EQ(field->text(), path.left(1));
    // Once the field holds two characters it adds a "/" after them.
    QTest::keyClicks(field, path.mid(1, 1));
    EXPECT_EQ(field->text(), path.left(2) + u'/');
    // Typing goes on before the separator the field added; a typed "/" steps over it.
    QTest::keyClicks(field, path.mid(2));
    EXPECT_EQ(field->text(), path + u'/');
    // The model's lastBitmapPath follows what the field shows, separator included.
    EXPECT_EQ(m_model.lastBitmapPath(), path.toStdString() + "/");
    ASSERT_EQ(m_model.candidates().size(), 8u);
    EXPECT_FALSE(m_view.stripLabel(5)->text().isEmpty());

    QScrollBar* bar = m_view.stripScrollbar();
    EXPECT_TRUE(bar->isEnabled());
    // The thumb is always stripStart + 1, so its maximum is 8 − 6 + 1 = 3.
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 1);
    const QString firstShown = m_view.stripLabel(0)->text();
    // A page step moves by six, and here it stops at the last start, 2, with thumb 3.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(m_model.stripStart(), 2);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(m_view.stripLabel(0)->text(),
              QString::fromStdString(std::string(fs::path(m_model.candidates()[2]).filename())));
    // A single step left moves from 2 to 1, with thumb 2.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(m_model.stripStart(), 1);
    EXPECT_EQ(bar->value(), 2);
    // Going to the minimum returns to start 0, so label 0 shows the first name again.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(m_view.stripLabel(0)->text(), firstShown);
}

TEST_F(NorvaneViewTest, BrowseTakesTheFolderAsChosen)
{
    // The second game folder spells its bitmap folder "BMP". Slot 0 turning black shows the model
    // found that folder despite the different letter case.
    start();
    fs::create_directories(m_temp / "Other Game/BMP");
    writeBitmap(m_temp / "Other Game/BMP" / bitmapFileName(categoryList(0)[0]), Qt::black);
    m_chosen = (m_temp / "Other Game").string();
    QTest::mouseClick(m_view.winPlanBrowse(), Qt::LeftButton);
    ASSERT_EQ(m_chooserStarts.size(), 1u);
    // The WinPlan chooser gets no start folder, even though a WinPlan folder is set.
    EXPECT_FALSE(m_chooserStarts[0].has_value());
    EXPECT_EQ(m_view.winPlanEdit()->text(), QString::fromStdString(m_chosen));
    EXPECT_EQ(m_model.winPlanDir(), m_chosen);
    EXPECT_EQ(m_view.slotPicture(0)->keptImage().pixelColor(0, 0), QColor(Qt::black));

    m_chosen = (m_temp / "Other Game/BMP").string();
    QTest::mouseClick(m_view.sourceBrowse(), Qt::LeftButton);
    ASSERT_EQ(m_chooserStarts.size(), 2u);
    // The source chooser starts at the current source folder, trailing "/" included.
    EXPECT_EQ(m_chooserStarts[1], (m_temp / "src/").string());
    EXPECT_EQ(m_view.sourceEdit()->text(), QString::fromStdString(m_chosen + "/"));
    // The one candidate is the black game bitmap in that folder.
    EXPECT_EQ(m_model.candidates().size(), 1u);

    // Cancel in the chooser (no folder) changes neither field nor what they hold.
    m_chosen.clear();
    QTest::mouseClick(m_view.winPlanBrowse(), Qt::LeftButton);
    QTest::mouseClick(m_view.sourceBrowse(), Qt::LeftButton);
    EXPECT_EQ(m_view.winPlanEdit()->text(),
              QString::fromStdString((m_temp / "Other Game").string()));
    EXPECT_EQ(m_model.winPlanDir(), (m_temp / "Other Game").string());
    EXPECT_EQ(m_view.slotPicture(0)->keptImage().pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(m_view.sourceEdit()->text(),
              QString::fromStdString((m_temp / "Other Game/BMP/").string()));
    EXPECT_EQ(m_model.candidates().size(), 1u);
}

TEST_F(NorvaneViewTest, ABitmapDroppedFromTheFileManager)
{
    start();
    writeBitmap(m_temp / "desktop/mine.BMP", Qt::cyan);
    // A file URL, as a file manager offers it. The events are sent straight to the view instead of
    // running a real drag, and the ".BMP" extension is in capitals.
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString((m_temp / "desktop/mine.BMP").string()))});
    const QPoint onSlot = centreOf(m_view.slotPicture(0), &m_view);

    // Entering over a slot is accepted, a move to (2,2) outside every slot is refused, and the
    // drop on the slot replaces game 0 and makes its backup.
    QDragEnterEvent enter(onSlot, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&m_view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent outside(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&m_view, &outside);
    EXPECT_FALSE(outside.isAccepted());
    QDropEvent drop(onSlot, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&m_view, &drop);
    EXPECT_EQ(TempDir::read(game(0)), TempDir::read(m_temp / "desktop/mine.BMP"));
    EXPECT_TRUE(fs::exists(backup(0)));
    EXPECT_TRUE(m_view.restoreButton(0)->isEnabled());

    // Anything but one bitmap is not taken.
    QMimeData text;
    // A URL naming a ".txt" file is refused as soon as the drag enters.
    text.setUrls({QUrl::fromLocalFile(QString::fromStdString((m_temp / "notes.txt").string()))});
    QDragEnterEvent refused(onSlot, Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&m_view, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

} // namespace
