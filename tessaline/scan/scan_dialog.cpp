/*
 * Builds the disk scan dialog at fixed dialog-unit positions, keeps its form in m_values, and runs
 * the scan on the window's own thread through ScanEngine, which calls back into the dialog as its
 * UI for status, button states, the busy cursor, list refills and sounds. While a scan runs, an
 * application-wide event filter swallows input to this window except what stops the scan, and
 * status painting pumps the event queue at most about thirty times a second. Results show through
 * MatchListModel; Delete and double-click comparisons change the MatchList and then refill the
 * model. Values come from the store on opening and go back to it in done.
 */
#include "scan_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "comparison_dialog.h"
#include "dialog_units.h"
#include "match_list_model.h"
#include "path_text.h"
#include "scan_texts.h"
#include "select_dir.h"
#include "shell_services.h"
#include "sound_player.h"
#include "user_folders.h"

namespace {

// Control numbers of the dialog.
enum : int
{
    // The numbers key m_controls, through which pickMode reaches the labels, edits and browse
    // buttons by id.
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
    kScanButton = 1307,
    kCloseButton = 1012,
    kSelectAll = 1147,
    kDeleteButton = 1146,
    kListCaption = 1011,
    kList = 1090,
    kStatus = 1331,
};

constexpr qint64 kStatusIntervalMs = 33; // about 30 paintings a second

std::string chooseWithSelectDir(QWidget* parent)
{
    return chooseFolder(parent, false);
}

// Returns the Index of the entry the comparison showed last, so the list can select that line
// again afterwards.
int compareWithDialog(QWidget* parent, const MatchList& list, int entry, std::function<int()> lines,
                      bool moveFiles, bool useRecyclingBin)
{
    ComparisonDialog dialog(list, entry, std::move(lines), moveFiles, useRecyclingBin, parent);
    dialog.exec();
    return dialog.model().entryIndex();
}

// The event types counted as user input by the filter; Close is among them so the close box can be
// caught while a scan runs.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

// Missing services get defaults before anything uses them, so chooseFolder, compare and playSound
// are always set; prompts may stay null and is checked where used. Widgets must exist before
// showValues, and updateScanEnabled reads the edits showValues filled.
ScanDialog::ScanDialog(ScanSettingsStore& store, Services services, QWidget* parent)
    : QDialog(parent), m_store(store), m_services(std::move(services)),
      m_engine(m_index, m_matches, *this)
{
    if (!m_services.chooseFolder)
        m_services.chooseFolder = &chooseWithSelectDir;
    if (!m_services.compare)
        m_services.compare = &compareWithDialog;
    if (!m_services.playSound)
        m_services.playSound = &playSoundToEnd;
    m_statusText = scan_text::kReady;
    build();
    m_values = openingValues(m_store);
    showValues();
    updateScanEnabled();
}

ScanDialog::~ScanDialog() = default;

namespace {

// How far to the right (in dialog units) a text may grow: to the button column, or to the
// dialog's right margin.
constexpr int kOptionsReach = 248;
constexpr int kCaptionReach = 302;

} // namespace

void ScanDialog::build()
{
    setWindowTitle(uiText(scan_text::kScanTitle));
    const DialogUnits du(font());
    // 309 by 202 dialog units, converted with the font's metrics; every control below is placed in
    // the same units.
    setFixedSize(du.size(309, 202));
    // Places a control and records it in m_controls under its id.
    auto add = [&](int id, QWidget* widget, int x, int y, int w, int h) {
        du.place(widget, x, y, w, h);
        m_controls[id] = widget;
        return widget;
    };
    auto label = [&](int id, std::string_view text, int x, int y, int w, int h) {
        auto* l = new QLabel(uiText(text), this);
        l->setTextFormat(Qt::PlainText);
        add(id, l, x, y, w, h);
        return l;
    };
    auto button = [&](int id, std::string_view text, int x, int y, int w, int h) {
        auto* b = new QPushButton(uiText(text), this);
        b->setAutoDefault(true); // Enter presses the button that has the focus
        add(id, b, x, y, w, h);
        return b;
    };
    auto check = [&](int id, std::string_view text, int x, int y, int w, int h) {
        auto* c = new QCheckBox(uiText(text), this);
        add(id, c, x, y, w, h);
        return c;
    };

    QLabel* sourceLabel = label(kSourceLabel, scan_text::kSourceLabel, 7, 9, 26, 8);
    m_source = new QLineEdit(this);
    add(kSource, m_source, 51, 7, 117, 14);
    sourceLabel->setBuddy(m_source);
    m_source->setAccessibleName(uiText(scan_text::kSourceLabel));
    QPushButton* sourceBrowse = button(kSourceBrowse, scan_text::kBrowse, 173, 7, 37, 14);
    m_sourceSubdirs = check(kSourceSubdirs, scan_text::kIncludeSubdirectories, 216, 10, 86, 10);
    QLabel* archivesLabel = label(kArchivesLabel, scan_text::kArchivesLabel, 7, 27, 38, 8);
    m_archives = new QLineEdit(this);
    add(kArchives, m_archives, 51, 24, 117, 14);
    archivesLabel->setBuddy(m_archives);
    m_archives->setAccessibleName(uiText(scan_text::kArchivesLabel));
    QPushButton* archivesBrowse = button(kArchivesBrowse, scan_text::kBrowse, 173, 24, 37, 14);
    m_archiveSubdirs = check(kArchiveSubdirs, scan_text::kIncludeSubdirectories, 216, 27, 86, 10);
    const struct
    {
        ScanMode mode;
        int id;
        std::string_view text;
        int y, width;
    } modes[] = {
        {ScanMode::CompareSourceToDestination, kModeCompare, scan_text::kModeCompare, 42, 144},
        {ScanMode::WeedSource, kModeWeedSource, scan_text::kModeWeedSource, 53, 187},
        {ScanMode::WeedArchives, kModeWeedArchives, scan_text::kModeWeedArchives, 64, 187},
    };
    for (const auto& m : modes) {
        auto* radio = new QRadioButton(uiText(m.text), this);
        add(m.id, radio, 24, m.y, m.width, 10);
        m_modes[m.mode] = radio;
        // Connected to clicked, which the user's clicks emit but setChecked in showValues does
        // not.
        connect(radio, &QRadioButton::clicked, this, [this, mode = m.mode] { pickMode(mode); });
    }
    m_includeSizes = check(kIncludeSizes, scan_text::kIncludeSizes, 38, 76, 132, 10);
    m_minimize = check(kMinimize, scan_text::kMinimize, 38, 88, 153, 10);
    m_scan = button(kScanButton, scan_text::kScan, 252, 41, 50, 14);
    m_scan->setDefault(true);
    m_close = button(kCloseButton, scan_text::kClose, 252, 57, 50, 14);
    QPushButton* selectAll = button(kSelectAll, scan_text::kSelectAll, 252, 73, 50, 14);
    m_delete = button(kDeleteButton, scan_text::kDelete, 252, 89, 50, 14);
    m_delete->setEnabled(false);
    QLabel* listCaption = label(kListCaption, scan_text::kListCaption, 7, 101, 219, 8);
    m_list = new QListView(this);
    add(kList, m_list, 7, 111, 295, 75);
    // Parented to the view, so it is destroyed with it; it reads m_matches each time a line is
    // shown.
    m_model = new MatchListModel(m_matches, m_list);
    m_list->setModel(m_model);
    // Extended selection lets Shift and Ctrl choose several lines for Delete.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listCaption->setBuddy(m_list);
    m_list->setAccessibleName(listCaption->text());
    m_status = label(kStatus, scan_text::kReady, 7, 187, 295, 8);

    // A text wider than its place in the template takes the empty room to its right: the
    // options up to the button column, the list's caption up to the dialog's margin.
    const auto widenToText = [&](QWidget* widget, int reachUnits) {
        // Only widens: a label whose text needs 150 pixels in a 100-pixel slot grows to 150, or to
        // the reach's x position minus its own x when that is less.
        const int needed = widget->sizeHint().width();
        if (needed > widget->width())
            widget->resize(std::min(needed, du.x(reachUnits) - widget->x()), widget->height());
    };
    for (const auto& [mode, radio] : m_modes)
        widenToText(radio, kOptionsReach);
    widenToText(m_includeSizes, kOptionsReach);
    widenToText(m_minimize, kOptionsReach);
    widenToText(listCaption, kCaptionReach);

    connect(m_source, &QLineEdit::textChanged, this, &ScanDialog::updateScanEnabled);
    connect(m_archives, &QLineEdit::textChanged, this, &ScanDialog::updateScanEnabled);
    connect(sourceBrowse, &QPushButton::clicked, this, [this] { browse(m_source); });
    connect(archivesBrowse, &QPushButton::clicked, this, [this] { browse(m_archives); });
    connect(m_scan, &QPushButton::clicked, this, &ScanDialog::scan);
    connect(m_close, &QPushButton::clicked, this, &ScanDialog::closeByButton);
    // Select All acts on the view directly and does not pass through the dialog.
    connect(selectAll, &QPushButton::clicked, m_list, &QListView::selectAll);
    connect(m_delete, &QPushButton::clicked, this, &ScanDialog::deleteSelected);
    connect(m_list, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { compareLine(index.row()); });
}

void ScanDialog::showValues()
{
    m_source->setText(uiText(m_values.source));
    m_archives->setText(uiText(m_values.archives));
    m_sourceSubdirs->setChecked(m_values.sourceSubdirs);
    m_archiveSubdirs->setChecked(m_values.archiveSubdirs);
    m_modes.at(m_values.mode)->setChecked(true);
    m_includeSizes->setChecked(m_values.includeSizes);
    m_minimize->setChecked(m_values.minimize);
}

// Edit texts are stored as UTF-8; the mode is taken from whichever radio button is checked.
void ScanDialog::takeValues()
{
    m_values.source = m_source->text().toStdString();
    m_values.archives = m_archives->text().toStdString();
    m_values.sourceSubdirs = m_sourceSubdirs->isChecked();
    m_values.archiveSubdirs = m_archiveSubdirs->isChecked();
    for (const auto& [mode, radio] : m_modes) {
        if (radio->isChecked())
            m_values.mode = mode;
    }
    m_values.includeSizes = m_includeSizes->isChecked();
    m_values.minimize = m_minimize->isChecked();
}

// The form is taken first so typed folders survive; modeControls then decides which fields are
// enabled, how the sub-folder boxes are checked and the status text, which is kept in m_statusText
// for later restores.
void ScanDialog::pickMode(ScanMode mode)
{
    takeValues();
    m_values.mode = mode;
    const ModeControls c = modeControls(mode);
    for (const int id : {kSourceLabel, kSource, kSourceBrowse})
        m_controls.at(id)->setEnabled(c.sourceEnabled);
    m_sourceSubdirs->setEnabled(c.sourceSubdirsEnabled);
    m_sourceSubdirs->setChecked(c.sourceSubdirsChecked);
    for (const int id : {kArchivesLabel, kArchives, kArchivesBrowse})
        m_controls.at(id)->setEnabled(c.archivesEnabled);
    m_archiveSubdirs->setEnabled(c.archiveSubdirsEnabled);
    m_archiveSubdirs->setChecked(c.archiveSubdirsChecked);
    m_status->setText(uiText(c.status));
    m_statusText = c.status;
    updateScanEnabled();
}

// The edits' texts are read directly, since textChanged fires while m_values still holds older
// text.
void ScanDialog::updateScanEnabled()
{
    if (scanning())
        return; // the button is "Stop" meanwhile
    ScanDialogValues shown = m_values;
    shown.source = m_source->text().toStdString();
    shown.archives = m_archives->text().toStdString();
    m_scan->setEnabled(scanAllowed(shown));
}

// An empty answer means no folder was chosen and leaves the edit as it was.
void ScanDialog::browse(QLineEdit* edit)
{
    const std::string chosen = m_services.chooseFolder(this);
    if (!chosen.empty())
        edit->setText(pathToDisplay(chosen));
}

int ScanDialog::lineCount() const
{
    return m_model->rowCount();
}

// m_lastSizes records whether this scan matched by size, for the later deleteEntries and
// dropStaleLines calls. The filter is installed before runScan and removed only after the final
// processEvents, so input queued during the scan is swallowed by it instead of acting on the
// finished window. Invalidating m_sinceShown makes the first status paint at once.
void ScanDialog::scan()
{
    takeValues();
    if (!scanAllowed(m_values))
        return;
    ScanSettings settings = scanSettingsFor(m_values, homeFolder());
    m_lastSizes = settings.includeSizes;
    settings.status = m_statusText;
    // The scan runs here, on the window's thread: input that comes meanwhile is refused,
    // the input queued when it ends too.
    qApp->installEventFilter(this);
    m_sinceShown.invalidate();
    m_scan->setText(uiText(scan_text::kStop));
    m_engine.runScan(settings);
    m_scan->setText(uiText(scan_text::kScan));
    updateScanEnabled();
    m_status->setText(uiText(m_statusText)); // the last text, always
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
}

void ScanDialog::stopScan()
{
    m_engine.requestStop();
}

// Only widget events aimed at this dialog or one of its children are caught, so other windows keep
// working. The filter is installed only inside scan, so when scanning() is already false during
// the final processEvents, input is still swallowed but no stop is requested.
bool ScanDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (isInput(event->type()) && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget)) {
            // While it scans, the window answers only what stops the scan: Escape, its close
            // box, and the Scan button, which says "Stop" meanwhile.
            const bool escape = event->type() == QEvent::KeyPress &&
                                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            const bool stopClicked =
                event->type() == QEvent::MouseButtonRelease && widget == m_scan &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                m_scan->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            const bool closeBox = event->type() == QEvent::Close && widget == this;
            if (scanning() && (escape || stopClicked || closeBox))
                stopScan();
            event->ignore(); // a close refused, not carried out
            return true;     // the window takes no input while it scans
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The text is always kept, but painted only when 33 ms have passed since the last painting.
// repaint paints at once, since the event loop is not running during the scan, and the following
// processEvents is where the filter sees Escape, the close box and Stop. duringScan, when set,
// runs on every status while the engine scans, painted or not.
void ScanDialog::setStatus(const std::string& text)
{
    m_statusText = text;
    if (!m_sinceShown.isValid() || m_sinceShown.elapsed() >= kStatusIntervalMs) {
        m_status->setText(uiText(m_statusText));
        m_status->repaint();
        m_sinceShown.start();
        // What stops the scan is answered between files; all other input is refused.
        if (m_engine.scanning())
            QCoreApplication::processEvents();
    }
    if (duringScan && m_engine.scanning())
        duringScan();
}

void ScanDialog::setScanEnabled(bool enabled)
{
    // While a scan runs the button stays, to stop it.
    m_scan->setEnabled(enabled || scanning());
}

void ScanDialog::setCloseEnabled(bool enabled)
{
    m_close->setEnabled(enabled);
}

void ScanDialog::setDeleteEnabled(bool enabled)
{
    m_delete->setEnabled(enabled);
}

// Without the hook the dialog is only minimized.
void ScanDialog::hideToTrayWith()
{
    if (m_services.hooks.hideToTrayWith)
        m_services.hooks.hideToTrayWith(this);
    else
        showMinimized();
}

// Qt's override cursors stack, so the guard keeps one push matched by one restore however often
// the engine repeats a state.
void ScanDialog::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The selection is cleared because row numbers may now point at other entries; Delete is usable
// only while the list has entries.
void ScanDialog::refillList()
{
    m_status->setText(uiText(scan_text::kFillingList));
    m_status->repaint();
    m_model->refill();
    m_list->clearSelection();
    m_delete->setEnabled(m_matches.count() > 0);
}

void ScanDialog::reportInvalidDirectory(const std::string& message)
{
    if (m_services.prompts)
        m_services.prompts->tell(this, QStringLiteral("Error"), pathToDisplay(message));
}

void ScanDialog::playSound(const std::string& file)
{
    if (m_services.playSound)
        m_services.playSound(file);
}

// Nothing happens without a prompt service or a confirmation. Rows are sorted ascending before
// deleteEntries gets them; lines it reports as kept are selected again, and the status names their
// count, such as "2 lines" or "1 line", in place of "%1".
void ScanDialog::deleteSelected()
{
    if (!m_services.prompts || !m_services.prompts->confirm(this, uiText(scan_text::kConfirmTitle),
                                                            uiText(scan_text::kReallyDelete)))
        return;
    std::vector<int> positions;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        positions.push_back(index.row());
    std::sort(positions.begin(), positions.end());
    const DeletionResult result = deleteEntries(
        m_matches, positions, m_store.useRecyclingBin(), m_lastSizes,
        [this](const std::string& path) {
            m_services.prompts->tell(this, QStringLiteral("Error"),
                                     uiText(scan_text::kProblemDeleting) + pathToDisplay(path));
        },
        m_services.errors);
    refillList();
    if (result.kept.empty()) {
        m_status->setText(uiText(m_statusText));
        return;
    }
    // The lines kept stay chosen, and the status line says why.
    for (const int line : result.kept)
        m_list->selectionModel()->select(m_model->index(line), QItemSelectionModel::Select);
    const std::string count =
        std::to_string(result.kept.size()) + (result.kept.size() == 1 ? " line" : " lines");
    m_statusText = std::string(scan_text::kLinesKept);
    m_statusText.replace(m_statusText.find("%1"), 2, count);
    m_status->setText(uiText(m_statusText));
}

void ScanDialog::compareLine(int line)
{
    if (line < 0 || line >= lineCount())
        return;
    int shown = m_services.compare(
        this, m_matches, line, [this] { return lineCount(); }, m_store.moveFiles(),
        m_store.useRecyclingBin());
    // What the comparison deleted, moved or renamed leaves the list; the line shown last is
    // found again by its path.
    const CFileEntry* last = m_matches.entryAt(shown);
    const std::string lastPath = last ? last->FullPath : std::string();
    if (dropStaleLines(m_matches, m_lastSizes) > 0 || last == nullptr) {
        refillList();
        m_status->setText(uiText(m_statusText));
        // -1 when no entry was shown last or its path left the list.
        shown = lastPath.empty() ? -1 : m_matches.find(lastPath);
    }
    if (shown < 0 || shown >= lineCount())
        return;
    m_list->clearSelection();
    const QModelIndex index = m_model->index(shown);
    m_list->selectionModel()->select(index, QItemSelectionModel::Select);
    m_list->setCurrentIndex(index);
    // The line shown last is selected, made current and scrolled to the top of the view.
    m_list->scrollTo(index, QAbstractItemView::PositionAtTop);
}

// Takes the form so done stores what the user sees; a press during a scan does nothing.
void ScanDialog::closeByButton()
{
    takeValues();
    if (!scanning())
        accept();
}

// Keys are dropped while scanning, as the filter does for the window's children.
void ScanDialog::keyPressEvent(QKeyEvent* event)
{
    if (scanning())
        return;
    QDialog::keyPressEvent(event);
}

// A close during a scan stops it and is refused; the user closes again once it has ended.
void ScanDialog::closeEvent(QCloseEvent* event)
{
    if (scanning()) {
        stopScan();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Ignored while scanning. Otherwise the values are stored and the busy cursor restored, so no
// override cursor outlives the dialog.
void ScanDialog::done(int result)
{
    if (scanning())
        return;
    storeValues(m_values, m_store); // as last taken: Escape and the close box take none
    setBusy(false);
    QDialog::done(result);
}
