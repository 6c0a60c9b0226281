/*
 * Shows the replacer's form. Four slots hold the game bitmaps of the current category page, two
 * fields name the WinPlan and source folders, paging buttons and a category list choose the page,
 * and a strip of six candidates from the source folder scrolls with a scrollbar. Each control
 * forwards to the ReplacerModel and then redraws from the model's state: showPage for the slots,
 * refillStrip for the strip and updateRestoreButtons after anything that can make or remove a
 * backup. A candidate is dragged by grabbing the mouse on a press in the strip and dropping it on
 * release over a slot. Files from other programs reach the slots through Qt's drag and drop.
 * Choosing a folder and showing a warning go through callbacks, which default to a folder dialog
 * and a message box.
 */
#include "norvane_view.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

#include "bitmap_catalogue.h"
#include "description_label.h"
#include "image_control.h"
#include "norvane_texts.h"
#include "path_text.h"
#include "paths.h"
#include "replacer_model.h"
#include "select_dir.h"

namespace {

// The form is laid out in the classic dialog units of 6 × 13 pixels, so that its 493 × 347
// units fill the fixed window as they were drawn for.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

// The largest size of `font` whose letters fit those units, so that every text fits the
// control it was measured for.
QFont fontForForm(QFont font)
{
    // The font shrinks by half a point at a time; for example, a 10-point font whose letters are
    // too wide is tried at 9.5, then 9, and so on. The loop also stops at 6 points, even if the
    // letters still do not fit there.
    while (font.pointSizeF() > 6.0) {
        const DialogUnits measured(font);
        if (measured.baseX() <= kBaseX && measured.baseY() <= kBaseY)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

void place(QWidget* widget, const DialogUnits& units, const FormRect& r)
{
    units.place(widget, r.x, r.y, r.w, r.h);
}

// 32 × 32 pixels in two colours: a framed picture with an arrow whose tip is the hot spot.
QCursor makeDragCursor()
{
    QPixmap pixmap(32, 32);
    // A transparent fill leaves everything outside the drawing invisible, so the cursor shows only
    // the picture and the arrow.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The framed picture, up and left of the tip.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 15, 11);
    painter.setBrush(Qt::black);
    // A black hill and a small dot are drawn inside the white frame.
    const QPoint hill[] = {{4, 11}, {9, 5}, {12, 8}, {14, 6}, {16, 11}};
    painter.drawPolygon(hill, 5);
    painter.drawEllipse(QPoint(13, 3), 1, 1);
    // The arrow, its tip at (20, 13).
    painter.setBrush(Qt::white);
    const QPoint arrow[] = {{20, 13}, {20, 29}, {24, 25}, {27, 31},
                            {29, 30}, {26, 24}, {31, 24}, {20, 13}};
    painter.drawPolygon(arrow, 8);
    painter.end();
    return QCursor(pixmap, kDragCursorHotX, kDragCursorHotY);
}

// The local files a drag from outside brings, as bytes.
std::vector<std::string> droppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        // Links that are not local files are skipped, so a drag of web addresses carries no files.
        if (!url.isLocalFile())
            continue;
        // The encoded path keeps bytes that are not UTF-8.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        files.push_back(path.toStdString());
    }
    return files;
}

// The one bitmap a drag from outside carries; empty when it carries anything else.
std::string droppedBitmap(const QMimeData* data)
{
    const std::vector<std::string> files = droppedFiles(data);
    // Two or more files, or one file that is not a bitmap, give an empty result, and the view then
    // refuses the drag.
    return files.size() == 1 && isBitmapFileName(files.front()) ? files.front() : std::string();
}

std::string chooseWithDialog(QWidget* parent, const std::optional<std::string>& start)
{
    return chooseFolder(parent, true, start);
}

} // namespace

std::string CNorvaneView::PathField::path() const
{
    // The shown text may not be able to hold bytes that are not UTF-8. So while the field still
    // shows the chosen path unchanged, the chosen bytes themselves are returned, and only text
    // that was edited is converted back.
    return edit->text() == pathToDisplay(chosen) ? chosen : pathFromDisplay(edit->text());
}

void CNorvaneView::PathField::show(const std::string& path, bool keepCursor)
{
    chosen = path;
    // The cursor is read before setText, which moves it to the end of the text.
    const int cursor = edit->cursorPosition();
    edit->setText(pathToDisplay(path));
    // Typing goes on where it was: a separator the field gained stays behind the cursor.
    if (keepCursor)
        edit->setCursorPosition(std::min(cursor, static_cast<int>(edit->text().size())));
}

CNorvaneView::CNorvaneView(ReplacerModel& model, QWidget* parent, ChooseFolder choose, Warn warn)
    : QWidget(parent), m_model(model), m_choose(std::move(choose)), m_warn(std::move(warn)),
      m_units(kBaseX, kBaseY), m_winPlan(new QLineEdit(this)),
      m_source(new QLineEdit(this)), m_winPlanField{m_winPlan, {}}, m_sourceField{m_source, {}},
      m_winPlanBrowse(new QPushButton(uiText(norvane_text::kBrowse), this)),
      m_sourceBrowse(new QPushButton(uiText(norvane_text::kBrowse), this)),
      m_previous(new QPushButton(uiText(norvane_text::kPreviousBitmaps), this)),
      m_next(new QPushButton(uiText(norvane_text::kNextBitmaps), this)),
      m_selection(new QComboBox(this)), m_scrollbar(new QScrollBar(Qt::Horizontal, this)),
      m_dragCursor(makeDragCursor())
{
    // An empty callback is replaced here, so later code can call m_choose and m_warn without
    // checking them.
    if (!m_choose)
        m_choose = [this](const std::optional<std::string>& start) {
            return chooseWithDialog(this, start);
        };
    if (!m_warn)
        m_warn = [this](const QString& text) {
            QMessageBox::warning(this, uiText(norvane_text::kTitle), text);
        };
    // The form's units stay fixed at 6 × 13 pixels whatever the font, so the font is shrunk until
    // its own measure fits them.
    setFont(fontForForm(font()));
    setFixedSize(m_units.size(kFormWidthUnits, kFormHeightUnits));
    setAcceptDrops(true);

    // The four slots.
    for (int k = 0; k < ReplacerModel::kSlots; ++k) {
        const SlotRects& r = kSlotRects[idx(k)];
        SlotControls& s = m_slots[idx(k)];
        s.picture = new CImageControl(this);
        s.picture->setAccessibleName(uiText(norvane_text::kSlotPicture).arg(k + 1));
        s.fileName = new QLabel(uiText(norvane_text::kFilename), this);
        s.description = new DescriptionLabel(uiText(norvane_text::kDescription), this);
        s.restore = new QPushButton(uiText(norvane_text::kRestoreOriginal), this);
        // The button starts disabled; updateRestoreButtons enables it once the model reports that
        // the slot can be restored.
        s.restore->setEnabled(false);
        place(s.picture, m_units, r.picture);
        place(s.fileName, m_units, r.fileName);
        place(s.description, m_units, r.description);
        place(s.restore, m_units, r.restore);
        // The slot number is captured by value, so each button restores its own slot.
        connect(s.restore, &QPushButton::clicked, this, [this, k] { restore(k); });
    }

    // The folders, paging and the category.
    auto* winPlanLabel = new QLabel(uiText(norvane_text::kWinPlanDir), this);
    auto* sourceLabel = new QLabel(uiText(norvane_text::kBmpSource), this);
    auto* selectionLabel = new QLabel(uiText(norvane_text::kSelection), this);
    // The fields and the list take their labels' texts as accessible names, and the Browse buttons
    // take them as descriptions.
    m_winPlan->setAccessibleName(winPlanLabel->text());
    m_source->setAccessibleName(sourceLabel->text());
    m_selection->setAccessibleName(selectionLabel->text());
    m_winPlanBrowse->setAccessibleDescription(winPlanLabel->text());
    m_sourceBrowse->setAccessibleDescription(sourceLabel->text());
    winPlanLabel->setBuddy(m_winPlan);
    sourceLabel->setBuddy(m_source);
    selectionLabel->setBuddy(m_selection);
    for (int c = 0; c < kBitmapCategoryCount; ++c)
        m_selection->addItem(uiText(categoryName(c)));
    // The list starts with nothing selected. This is set before the signal is connected, so no
    // selectionChanged runs for it, and the slots keep the form's starting texts.
    m_selection->setCurrentIndex(-1);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    place(winPlanLabel, m_units, kWinPlanLabelRect);
    place(m_winPlan, m_units, kWinPlanEditRect);
    place(m_winPlanBrowse, m_units, kWinPlanBrowseRect);
    place(sourceLabel, m_units, kSourceLabelRect);
    place(m_source, m_units, kSourceEditRect);
    place(m_sourceBrowse, m_units, kSourceBrowseRect);
    place(m_previous, m_units, kPreviousRect);
    place(m_next, m_units, kNextRect);
    place(selectionLabel, m_units, kSelectionLabelRect);
    place(m_selection, m_units, kSelectionRect);
    // textEdited fires only for the user's typing, not for setText, so PathField::show never calls
    // back into the apply functions.
    connect(m_winPlan, &QLineEdit::textEdited, this, &CNorvaneView::winPlanEdited);
    connect(m_source, &QLineEdit::textEdited, this, &CNorvaneView::sourceEdited);
    connect(m_winPlanBrowse, &QPushButton::clicked, this, &CNorvaneView::browseWinPlan);
    connect(m_sourceBrowse, &QPushButton::clicked, this, &CNorvaneView::browseSource);
    connect(m_previous, &QPushButton::clicked, this, &CNorvaneView::previousBitmaps);
    connect(m_next, &QPushButton::clicked, this, &CNorvaneView::nextBitmaps);
    connect(m_selection, &QComboBox::currentIndexChanged, this, &CNorvaneView::selectionChanged);

    // The strip of candidates.
    for (int k = 0; k < ReplacerModel::kStripPositions; ++k) {
        StripControls& s = m_strip[idx(k)];
        s.label = new QLabel(this);
        s.picture = new CImageControl(this);
        s.picture->setAccessibleName(uiText(norvane_text::kStripPicture).arg(k + 1));
        m_units.place(s.label, kStripX[idx(k)], kStripLabelY, kStripWidth, kStripLabelHeight);
        m_units.place(s.picture, kStripX[idx(k)], kStripPictureY, kStripWidth, kStripPictureHeight);
        // A press on a candidate starts a drag from that strip position.
        connect(s.picture, &CImageControl::MouseDown, this, [this, k] { startDrag(k); });
    }
    m_scrollbar->setAccessibleName(uiText(norvane_text::kStripScrollbar));
    // The range stays 0..0 and the bar stays disabled until a source folder is applied. A page
    // step of six moves the strip by its whole width.
    m_scrollbar->setRange(0, 0);
    m_scrollbar->setPageStep(ReplacerModel::kStripPositions);
    m_scrollbar->setEnabled(false);
    place(m_scrollbar, m_units, kScrollbarRect);
    // Each slider action is turned into a model request, and the thumb is then set from the model;
    // a thumb drag is applied only when the thumb is released.
    connect(m_scrollbar, &QScrollBar::actionTriggered, this, &CNorvaneView::stripAction);
    connect(m_scrollbar, &QScrollBar::sliderReleased, this, &CNorvaneView::stripThumbReleased);
}

QLabel* CNorvaneView::slotDescription(int k) const
{
    return m_slots[idx(k)].description;
}

void CNorvaneView::initialUpdate(const std::string& winPlanDir, const std::string& lastBitmapPath)
{
    m_winPlanField.show(winPlanDir);
    m_sourceField.show(lastBitmapPath);
    if (!winPlanDir.empty())
        applyWinPlanDir();
    if (!lastBitmapPath.empty())
        applySourceFolder();
    for (SlotControls& s : m_slots) {
        s.picture->FitToWindow(false); // game bitmaps at their own size
        s.picture->CenterImage(true);
    }
    for (StripControls& s : m_strip) {
        // Candidates are scaled to fit their cells, while the game bitmaps keep their own size.
        s.picture->FitToWindow(true);
        s.picture->CenterImage(true);
    }
}

// ---- the slots ----

void CNorvaneView::selectionChanged(int index)
{
    m_model.select(index);
    showPage();
}

void CNorvaneView::nextBitmaps()
{
    // The model is asked first, so a call with no page to move to changes nothing.
    if (!m_model.canGoNext())
        return;
    m_model.next();
    showPage();
}

void CNorvaneView::previousBitmaps()
{
    if (!m_model.canGoPrevious())
        return;
    m_model.previous();
    showPage();
}

void CNorvaneView::winPlanEdited()
{
    applyWinPlanDir();
}

void CNorvaneView::browseWinPlan()
{
    // The folder as chosen: its name in another letter case would be another folder here.
    const std::string chosen = m_choose(std::nullopt);
    // An empty choice leaves the field and the model as they were.
    if (chosen.empty())
        return;
    m_winPlanField.show(chosen);
    applyWinPlanDir();
}

void CNorvaneView::applyWinPlanDir()
{
    const std::string folder = m_winPlanField.path();
    // Texts shorter than two characters, such as "" or "/", are not applied, and the model keeps
    // its previous folder.
    if (folder.size() < 2)
        return;
    m_model.applyWinPlanDir(folder);
    // Without a category list, that is, with no category selected, the slots are left as they are.
    if (!m_model.categoryList().empty())
        showPage();
}

void CNorvaneView::showPage()
{
    // While the slots still stand as the form started, their texts and pictures are left
    // untouched, but the paging and Restore buttons are still updated.
    if (!m_model.slotsAsFormStarts()) {
        for (int k = 0; k < ReplacerModel::kSlots; ++k) {
            const ReplacerModel::Slot slot = m_model.slot(k);
            m_slots[idx(k)].fileName->setText(pathToDisplay(slot.fileName));
            m_slots[idx(k)].description->setText(uiText(slot.description));
            showSlotPicture(k);
        }
    }
    m_previous->setEnabled(m_model.canGoPrevious());
    m_next->setEnabled(m_model.canGoNext());
    updateRestoreButtons();
}

void CNorvaneView::showSlotPicture(int k)
{
    const ReplacerModel::Slot slot = m_model.slot(k);
    CImageControl* picture = m_slots[idx(k)].picture;
    // The picture is cleared first, so a slot whose game file is absent shows nothing instead of
    // the previous page's picture.
    picture->ClearImage();
    if (slot.present)
        picture->OpenImageFile(slot.gameFile);
}

void CNorvaneView::updateRestoreButtons()
{
    for (int k = 0; k < ReplacerModel::kSlots; ++k)
        m_slots[idx(k)].restore->setEnabled(m_model.slot(k).restorable);
}

void CNorvaneView::restore(int k)
{
    m_model.restore(k); // a failed copy keeps the backup, and the button stays
    showSlotPicture(k);
    updateRestoreButtons();
}

// ---- the candidates ----

void CNorvaneView::sourceEdited()
{
    // A "/" typed just before the one the field added steps over it instead of doubling it.
    const QString text = m_source->text();
    const int cursor = m_source->cursorPosition();
    // Suppose the field holds "/games/" with the cursor before its final "/". Typing "/" gives
    // "/games//" with the cursor at 7; characters 6 and 7 are both "/", so the one at 7 is removed
    // and the cursor stays at 7, at the end of "/games/".
    if (cursor > 0 && cursor < text.size() && text[cursor - 1] == u'/' && text[cursor] == u'/') {
        m_source->setText(text.left(cursor) + text.mid(cursor + 1));
        m_source->setCursorPosition(cursor);
    }
    // The cleaned text is what the model receives.
    applySourceFolder();
}

void CNorvaneView::browseSource()
{
    // The dialog starts at the folder the field now names.
    const std::string chosen = m_choose(m_sourceField.path());
    if (chosen.empty())
        return;
    m_sourceField.show(chosen);
    applySourceFolder();
}

void CNorvaneView::applySourceFolder()
{
    // The strip goes back to its start even when the text turns out too short to apply.
    m_scrollbar->setValue(m_scrollbar->minimum());
    const std::string text = m_sourceField.path();
    if (text.size() < 2)
        return;
    // The model returns the path as it shows it. When this differs from what was typed, the field
    // takes the model's form and keeps the cursor where the typing was.
    const std::string shown = m_model.applySourceFolder(text);
    if (shown != text)
        m_sourceField.show(shown, true);
    refillStrip();
}

void CNorvaneView::refillStrip()
{
    // The strip repaints once, when all six are loaded.
    setUpdatesEnabled(false);
    // The range starts at 1, and its maximum and the enabled state come from the model.
    m_scrollbar->setRange(1, m_model.scrollbarMaximum());
    m_scrollbar->setEnabled(m_model.scrollbarEnabled());
    m_scrollbar->setSliderPosition(m_model.thumb());
    for (int k = 0; k < ReplacerModel::kStripPositions; ++k) {
        StripControls& s = m_strip[idx(k)];
        s.picture->ClearImage();
        s.label->clear();
        const std::string candidate = m_model.stripCandidate(k);
        // A position with no candidate stays cleared, so a short folder leaves the strip's right
        // end empty.
        if (candidate.empty())
            continue;
        s.picture->OpenImageFile(candidate);
        // The label shows only the file's own name, not its folder.
        s.label->setText(pathToDisplay(std::string(fileNameOf(candidate))));
    }
    setUpdatesEnabled(true);
}

void CNorvaneView::stripAction(int action)
{
    using Scroll = ReplacerModel::Scroll;
    // Every case below either sets the request or returns, so the request is never used unset.
    Scroll request;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        request = Scroll::StepLeft;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        request = Scroll::StepRight;
        break;
    case QAbstractSlider::SliderPageStepSub:
        request = Scroll::PageLeft;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        request = Scroll::PageRight;
        break;
    case QAbstractSlider::SliderToMinimum:
        request = Scroll::ToStart;
        break;
    case QAbstractSlider::SliderToMaximum:
        request = Scroll::ToEnd;
        break;
    case QAbstractSlider::SliderMove:
        // The thumb follows the pointer while it is dragged; the strip follows on release.
        // A wheel or a key moved it: where it went is where the strip goes.
        if (!m_scrollbar->isSliderDown())
            stripThumbReleased();
        return;
    default:
        return;
    }
    scrollStrip(request);
}

void CNorvaneView::stripThumbReleased()
{
    // The model receives the position where the thumb was let go.
    scrollStrip(ReplacerModel::Scroll::ThumbReleased, m_scrollbar->sliderPosition());
}

void CNorvaneView::scrollStrip(ReplacerModel::Scroll request, int position)
{
    // The strip is reloaded only when the model's window has moved. The thumb is always reset from
    // the model, so a step left at the start leaves the thumb where it was.
    if (m_model.scroll(request, position))
        refillStrip();
    m_scrollbar->setSliderPosition(m_model.thumb());
}

// ---- the drag ----

void CNorvaneView::startDrag(int k)
{
    // When the model refuses, the mouse is not grabbed, and no drag cursor appears.
    if (!m_model.startDrag(k))
        return;
    // The view holds the mouse, so the release reaches it wherever it happens.
    grabMouse(m_dragCursor);
}

void CNorvaneView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons go to QWidget's handling and do not end a drag.
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The drag state is read before drop, which ends the drag.
    const bool dragging = m_model.dragging();
    const int slot = slotAt(event->globalPosition().toPoint());
    // drop runs for every left release, including one outside the slots with slot -1; the slot is
    // redrawn and a failure reported only for a drag dropped on a slot.
    const bool ok = m_model.drop(slot);
    if (dragging && slot >= 0)
        replaced(slot, ok);
    // The mouse is released on every left release, whether or not startDrag grabbed it.
    releaseMouse();
    updateRestoreButtons();
}

int CNorvaneView::slotAt(const QPoint& global) const
{
    for (int k = 0; k < ReplacerModel::kSlots; ++k) {
        const CImageControl* picture = m_slots[idx(k)].picture;
        // The rectangle is built in global pixels; for example, a picture at global (40, 30) sized
        // 79 × 61 holds the points whose x runs from 40 to 118.
        if (QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()).contains(global))
            return k;
    }
    return -1;
}

int CNorvaneView::dropSlotAt(const QPoint& local) const
{
    const int k = slotAt(mapToGlobal(local));
    // A slot whose file name is empty, with no game bitmap at that place on the page, refuses a
    // drop from outside.
    return k >= 0 && !m_model.slot(k).fileName.empty() ? k : -1;
}

void CNorvaneView::replaced(int k, bool ok)
{
    // The slot shows the game's file as it now is: the candidate, or what stayed.
    showSlotPicture(k);
    // A failure is reported only when the model gives an error text and a warning callback exists.
    if (!ok && !m_model.replaceError().empty() && m_warn)
        m_warn(pathToDisplay(m_model.replaceError()));
}

// ---- bitmaps dropped from outside ----

void CNorvaneView::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering accepts any single bitmap file, and dragMoveEvent then narrows the accepted area to
    // the slots.
    if (!droppedBitmap(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CNorvaneView::dragMoveEvent(QDragMoveEvent* event)
{
    if (dropSlotAt(event->position().toPoint()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CNorvaneView::dropEvent(QDropEvent* event)
{
    const int k = dropSlotAt(event->position().toPoint());
    const std::string file = droppedBitmap(event->mimeData());
    if (k < 0 || file.empty())
        return;
    // The drop is taken as a copy, so the program the file came from keeps it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    replaced(k, m_model.dropFile(k, file));
    // The Restore buttons are updated because the replacement may have made a backup.
    updateRestoreButtons();
}
