#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QCursor>
#include <QWidget>

#include "dialog_units.h"
#include "replacer_model.h"

class CImageControl;
class DescriptionLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// Norvane's working area: four game bitmaps of a category with their names, descriptions and
// "Restore Original" buttons; the game and candidate folders; and the strip of six candidates
// that are dragged onto a game bitmap to replace it. Every decision is the model's.
class CNorvaneView : public QWidget
{
    Q_OBJECT

public:
    // Picks a folder, starting at `start` when given; the chooser always yields one.
    using ChooseFolder = std::function<std::string(const std::optional<std::string>& start)>;
    // Tells the user something went wrong.
    using Warn = std::function<void(const QString& text)>;

    explicit CNorvaneView(ReplacerModel& model, QWidget* parent = nullptr, ChooseFolder choose = {},
                          Warn warn = {});

    // Fills the fields from the stored texts and shows what they name.
    void initialUpdate(const std::string& winPlanDir, const std::string& lastBitmapPath);

    const DialogUnits& units() const { return m_units; }
    CImageControl* slotPicture(int k) const { return m_slots[idx(k)].picture; }
    QLabel* slotFileName(int k) const { return m_slots[idx(k)].fileName; }
    QLabel* slotDescription(int k) const;
    QPushButton* restoreButton(int k) const { return m_slots[idx(k)].restore; }
    QLineEdit* winPlanEdit() const { return m_winPlan; }
    QLineEdit* sourceEdit() const { return m_source; }
    QPushButton* winPlanBrowse() const { return m_winPlanBrowse; }
    QPushButton* sourceBrowse() const { return m_sourceBrowse; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QComboBox* selectionList() const { return m_selection; }
    CImageControl* stripPicture(int k) const { return m_strip[idx(k)].picture; }
    QLabel* stripLabel(int k) const { return m_strip[idx(k)].label; }
    QScrollBar* stripScrollbar() const { return m_scrollbar; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct SlotControls
    {
        CImageControl* picture;
        QLabel* fileName;
        DescriptionLabel* description;
        QPushButton* restore;
    };
    struct StripControls
    {
        CImageControl* picture;
        QLabel* label;
    };
    // A folder field shows display text; the bytes of a chosen folder are kept as they are.
    struct PathField
    {
        QLineEdit* edit;
        std::string chosen;
        std::string path() const;
        void show(const std::string& path, bool keepCursor = false);
    };

    static std::size_t idx(int k) { return static_cast<std::size_t>(k); }

    void selectionChanged(int index);
    void nextBitmaps();
    void previousBitmaps();
    void winPlanEdited();
    void browseWinPlan();
    void sourceEdited();
    void browseSource();
    void restore(int k);
    void stripAction(int action);
    void stripThumbReleased();
    // A request of the strip's scrollbar carried out, the thumb put where the strip is.
    void scrollStrip(ReplacerModel::Scroll request, int position = 0);
    void startDrag(int k);

    void applyWinPlanDir();
    void applySourceFolder();
    void showPage();
    void showSlotPicture(int k);
    void updateRestoreButtons();
    void refillStrip();
    // The slot whose picture holds a point of the screen (left and top edges inside, right and
    // bottom outside); -1 when none does.
    int slotAt(const QPoint& global) const;
    // The slot under a point of the view that can take a dropped file; -1 when none.
    int dropSlotAt(const QPoint& local) const;
    void replaced(int k, bool ok);

    ReplacerModel& m_model;
    ChooseFolder m_choose;
    Warn m_warn;
    DialogUnits m_units;
    std::array<SlotControls, 4> m_slots;
    std::array<StripControls, 6> m_strip;
    QLineEdit* m_winPlan;
    QLineEdit* m_source;
    PathField m_winPlanField;
    PathField m_sourceField;
    QPushButton* m_winPlanBrowse;
    QPushButton* m_sourceBrowse;
    QPushButton* m_previous;
    QPushButton* m_next;
    QComboBox* m_selection;
    QScrollBar* m_scrollbar;
    QCursor m_dragCursor;
};
