#include "tessaline_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "busy_cursor.h"
#include "command_ids.h"
#include "delete_files_dialog.h"
#include "destination_keys.h"
#include "file_io.h"
#include "image_control.h"
#include "image_file_list.h"
#include "namespace_tree_view.h"
#include "path_text.h"
#include "paths.h"
#include "sort_commands.h"
#include "sort_settings.h"
#include "target_button.h"
#include "user_folders.h"
#include "view_frame.h"
#include "view_layout.h"
#include "view_texts.h"

namespace {

void place(QWidget* widget, const ControlRect& r)
{
    widget->setGeometry(r.x, r.y, r.width, r.height);
}

std::string askWithDialog(QWidget* parent, const std::string& name)
{
    DeleteFilesDialog dialog(parent);
    dialog.setUp(name);
    dialog.exec();
    return dialog.pattern();
}

} // namespace

CTessalineView::CTessalineView(SortSettings& settings, ViewFrame& frame, ShellServices services,
                               QWidget* parent, AskPattern askPattern)
    : QWidget(parent), m_settings(settings), m_frame(frame), m_services(services),
      m_askPattern(askPattern ? std::move(askPattern) : AskPattern(&askWithDialog)),
      m_tree(new CNamespaceTreeView(services, this)), m_list(new ImageFileList(services, this)),
      m_picture(new CImageControl(this)),
      m_delete(new QPushButton(uiText(view_text::kDelete), this)), m_tabs(new QTabBar(this))
{
    // Creation: the twenty destination buttons and Home, captions until relabelled.
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        auto* button = new TargetButton(i, this);
        button->setText(uiText(view_text::kNone));
        button->setGeometry(0, 0, 1, 1);
        connect(button, &TargetButton::released, this,
                [this](int index, bool shift) { sendToTarget(index, shift); });
        m_buttons[static_cast<std::size_t>(i)] = button;
    }
    connect(m_delete, &QPushButton::clicked, this, [this] { onCommand(cmd::kDeletePicture); });
    m_list->setStatusHandler([this](const std::string& status, const std::string& title) {
        m_frame.setStatusText(uiText(status));
        m_frame.setDocumentTitle(title);
    });
    m_picture->setPictureCache(&m_cache);
    m_list->setShownHandler([this] { preloadNeighbours(); });
    m_list->setUndoRecorder([this](UndoStep step) {
        m_undo.record(std::move(step));
        notifyStatesChanged();
    });
    // Keys go to whatever has the keyboard; the destinations' keys are taken on their way.
    QCoreApplication::instance()->installEventFilter(this);
    m_tree->setAccessibleName(QStringLiteral("Folders"));
    m_list->setAccessibleName(QStringLiteral("Pictures"));
    m_picture->setAccessibleName(QStringLiteral("Picture"));
}

CTessalineView::~CTessalineView() = default;

void CTessalineView::initialise()
{
    m_frame.setAutoText(uiText(autoText(m_settings.fitPicToWindow())));
    // The set tabs: five fixed tabs "1" to "5" that never take the keyboard.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setShape(QTabBar::RoundedNorth);
    m_tabs->setExpanding(false);
    for (int n = 1; n <= 5; ++n)
        m_tabs->addTab(QString::number(n));
    // Each tab 19 × 18 pixels: five fit the column above the Delete button.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setDrawBase(false);
    m_tabs->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: 19px; height: 18px; padding: 0px; margin: 0px; }"));
    m_tabs->setFont(m_delete->font());
    for (TargetButton* button : m_buttons)
        button->setFont(m_delete->font());
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0 || index == m_settings.selectionSet())
            return;
        m_settings.setSelectionSet(index);
        relabel();
    });
    relabel();
    m_list->ImageControl = m_picture;
    applyPictureOptions();
    m_list->setIncludeFolders(false);
    buildFilter();
    m_tree->AttachList(m_list);
    // Once a folder is chosen the keys are the list's: the next key works at once.
    connect(m_tree, &CNamespaceTreeView::folderChosen, this, &CTessalineView::focusList);
    // Two notches of the wheel over the tabs would switch the set the next click sends to: a
    // set changes by a click on its tab or by Alt+digit only.
    m_tabs->installEventFilter(this);
    if (!m_settings.home().empty())
        m_tree->SelectPath(m_settings.home());
    m_picture->hide();
    layOut();
    focusList();
}

void CTessalineView::relabel()
{
    const QSignalBlocker quiet(m_tabs);
    m_tabs->setCurrentIndex(m_settings.selectionSet());
    for (int i = 0; i < 20; ++i) {
        TargetButton* button = m_buttons[static_cast<std::size_t>(i)];
        button->setText(uiText(m_settings.targetName(i)));
        button->setEnabled(destinationEnabled(i, m_settings));
    }
    TargetButton* home = m_buttons[view_id::kHomeIndex];
    home->setText(uiText(view_text::kHome));
    home->setEnabled(destinationEnabled(view_id::kHomeIndex, m_settings));
    for (TargetButton* button : m_buttons) {
        const QString key =
            uiText(view_text::kKeyTip).arg(uiText(destinationKeyName(button->index())));
        const int index = button->index();
        const std::string folder = index == view_id::kHomeIndex ? m_settings.home()
                                                                : m_settings.targetDir(index);
        button->setToolTip(folder.empty() ? key
                                          : uiText(view_text::kFolderTip)
                                                .arg(pathToDisplay(folder), key));
    }
}

void CTessalineView::buildFilter()
{
    m_list->clearExtensions();
    for (const std::string& ending : extensionsFor(m_settings.filterFlags()))
        m_list->AddExtension(ending);
}

void CTessalineView::applyPictureOptions()
{
    m_list->FitPicture = m_settings.fitPicToWindow() != 0;
    m_list->CenterPicture = m_settings.centerPic() != 0;
    m_list->UseRecyclingBin = m_settings.useRecyclingBin() != 0;
}

bool CTessalineView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs && event->type() == QEvent::Wheel)
        return true;
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Only in this window, and not while a dialog, a menu or a label edit has the keyboard.
    const bool ours = widget && widget->window() == window() && isVisible() &&
                      !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
                      !m_list->isEditingLabel() &&
                      !qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!ours)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    const DestinationKeyPress press{.scanCode = key->nativeScanCode(),
                                    .virtualKey = key->nativeVirtualKey(),
                                    .key = key->key(),
                                    .ctrl = mods.testFlag(Qt::ControlModifier),
                                    .shift = mods.testFlag(Qt::ShiftModifier),
                                    .alt = mods.testFlag(Qt::AltModifier),
                                    .meta = mods.testFlag(Qt::MetaModifier)};
    // Alt with a digit's key by its place: the accelerators know only the digits a layout
    // prints (Alt+& on a French keyboard would do nothing).
    if (const std::optional<int> set = setForKey(press)) {
        onCommand(cmd::kSelectSet1 + *set);
        return true;
    }
    const std::optional<DestinationKey> destination = destinationForKey(press);
    if (!destination)
        return QWidget::eventFilter(watched, event);
    // A disabled destination's key is an ordinary key: it reaches the list's type-ahead.
    if (!m_buttons[static_cast<std::size_t>(destination->index)]->isEnabled())
        return QWidget::eventFilter(watched, event);
    sendToTarget(destination->index, destination->reversed);
    return true;
}

void CTessalineView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CTessalineView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The home folder was chosen before the tree had its size: now it can be centred.
    m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void CTessalineView::layOut()
{
    const ViewLayout v = layOutView(width(), height());
    place(m_tree, v.tree);
    place(m_list, v.list);
    place(m_picture, v.picture);
    place(m_tabs, v.tabs);
    place(m_delete, v.deleteButton);
    for (int i = 0; i < 20; ++i)
        place(m_buttons[static_cast<std::size_t>(i)], v.destinations[static_cast<std::size_t>(i)]);
    place(m_buttons[view_id::kHomeIndex], v.home);
    m_tabs->lower();                // the buttons stand on the tab control's face
    m_cache.keepOnly(decodeArea()); // pictures decoded for another size are no use now
}

QSize CTessalineView::decodeArea() const
{
    return m_settings.fitPicToWindow() != 0 ? m_picture->size() : QSize();
}

void CTessalineView::setPreloading(bool on)
{
    m_preloading = on;
    m_picture->setPictureCache(on ? &m_cache : nullptr);
    if (!on)
        m_cache.clear();
}

void CTessalineView::preloadNeighbours()
{
    if (!m_preloading)
        return;
    const int current = m_list->GetCurrentIndex();
    std::vector<std::string> wanted;
    // The current one is kept (it is usually there already); after a move or a copy, and on
    // Down, the next one shows; on Up the previous one.
    if (current >= 0) {
        for (const int row : {current, current + 1, current - 1}) {
            const std::string path = m_list->itemPath(row);
            if (!path.empty() && isShownAsPicture(path))
                wanted.push_back(path);
        }
    }
    m_cache.preload(wanted, decodeArea());
}

void CTessalineView::focusList()
{
    m_list->setFocus(Qt::OtherFocusReason);
}

void CTessalineView::sendToTarget(int index, bool reversed)
{
    if (!m_list->GetCurrentPath().empty() && destinationEnabled(index, m_settings)) {
        const SendDecision send = ::sendToTarget(index, reversed, m_settings, homeFolder());
        if (send.move)
            m_list->MoveCurrentTo(send.folder);
        else
            m_list->CopyCurrentTo(send.folder);
        notifyStatesChanged();
    }
    focusList();
}

void CTessalineView::deleteCurrentPicture()
{
    if (!m_list->GetCurrentPath().empty())
        m_list->DeleteCurrent(m_settings.useRecyclingBin() != 0);
}

void CTessalineView::deleteByPattern()
{
    const std::string pattern =
        m_askPattern(this, std::string(fileNameOf(m_list->GetCurrentPath())));
    if (pattern.empty())
        return;
    // Without a folder part, the pattern stands for files of the folder the list shows.
    const std::string path =
        pattern.find('/') == std::string::npos ? joinPath(m_list->shownFolder(), pattern) : pattern;
    // One step for the whole pattern: what went to the trash comes back together.
    DeletionRecord deletion(true);
    {
        BusyCursor busy;
        ShellFileOperation(FileOp::Delete, path, {}, m_settings.useRecyclingBin() != 0,
                           {.reporter = m_services.errors,
                            .expandWildcards = true,
                            .deleted = deletion.listener()});
    }
    for (UndoStep& step : std::move(deletion).steps())
        m_undo.record(std::move(step));
    m_list->Refresh();
}

void CTessalineView::undo()
{
    const UndoOutcome outcome = m_undo.undo();
    if (!outcome.message.empty() && m_services.prompts)
        m_services.prompts->tell(this, uiText(view_text::kUndoTitle), uiText(outcome.message));
    if (!outcome.restored.empty())
        showFile(outcome.restored);
}

bool CTessalineView::openPath(const std::string& path)
{
    if (isFolder(path)) {
        m_tree->SelectPath(path);
        focusList();
        return true;
    }
    if (!pathExists(path))
        return false;
    showFile(path);
    focusList();
    return true;
}

void CTessalineView::showFile(const std::string& path)
{
    const std::string folder = parentFolder(path);
    if (m_list->shownFolder() == folder)
        m_list->Refresh(); // the file came back since the list was read
    else
        m_tree->SelectPath(folder);
    m_list->selectPath(path);
}

std::optional<CommandState> CTessalineView::commandState(int id) const
{
    switch (id) {
    case cmd::kScanDirectory:
        return CommandState{static_cast<bool>(m_dialogs.scan), false};
    case cmd::kProgramConfig:
        return CommandState{static_cast<bool>(m_dialogs.programConfig), false};
    case cmd::kTargetDirectories:
        return CommandState{static_cast<bool>(m_dialogs.targetDirectories), false};
    case cmd::kFileTypes:
        return CommandState{static_cast<bool>(m_dialogs.fileTypes), false};
    case cmd::kEditUndo:
        return CommandState{m_undo.canUndo(), false, m_undo.menuText()};
    default:
        break;
    }
    const SortViewState state{!m_list->GetCurrentPath().empty(), m_list->GetCurrentIndex(),
                              m_list->itemCount()};
    return sortCommandState(id, state, m_settings);
}

void CTessalineView::updateIndicators()
{
    const SortViewState state{!m_list->GetCurrentPath().empty(), m_list->GetCurrentFileIndex(),
                              m_list->itemCount()};
    m_frame.setFileCountText(uiText(fileCountText(state)));
    m_frame.setAutoText(uiText(autoText(m_settings.fitPicToWindow())));
}

bool CTessalineView::onCommand(int id)
{
    const std::optional<CommandState> state = commandState(id);
    if (!state)
        return false;
    // Every command but choosing a set and deleting by pattern ends with the keyboard in the
    // list, even one that cannot run now.
    const bool keepsFocus =
        id == cmd::kDeleteFilespec || (id >= cmd::kSelectSet1 && id <= cmd::kSelectSet5);
    if (!state->enabled) {
        if (!keepsFocus)
            focusList();
        return true; // the view's, and disabled: nothing else happens
    }
    bool focus = !keepsFocus;
    switch (id) {
    case view_id::kDeleteButton:
    case cmd::kDeletePicture:
        deleteCurrentPicture();
        break;
    case cmd::kNextImage:
        // Without a current picture, Down starts at the first one.
        m_list->SelectIndex(m_list->GetCurrentPath().empty() ? 0 : m_list->GetCurrentIndex() + 1,
                            true);
        break;
    case cmd::kPreviousImage:
        // And Up at the last one.
        m_list->SelectIndex(m_list->GetCurrentPath().empty() ? m_list->itemCount() - 1
                                                             : m_list->GetCurrentIndex() - 1,
                            true);
        break;
    case cmd::kGoHome:
        m_tree->SelectPath(m_settings.home());
        break;
    case cmd::kRefresh:
        m_list->Refresh();
        break;
    case cmd::kToggleResize:
        m_settings.setFitPicToWindow(m_settings.fitPicToWindow() != 0 ? 0 : 1);
        applyPictureOptions();
        m_cache.keepOnly(decodeArea());
        m_list->ShowCurrentPicture();
        m_frame.setAutoText(uiText(autoText(m_settings.fitPicToWindow())));
        break;
    case cmd::kToggleCenter:
        m_settings.setCenterPic(m_settings.centerPic() != 0 ? 0 : 1);
        applyPictureOptions();
        m_list->ShowCurrentPicture();
        break;
    case cmd::kDeleteFilespec:
        deleteByPattern();
        break;
    case cmd::kEditUndo:
        undo();
        break;
    case cmd::kScanDirectory:
        m_dialogs.scan(nullptr); // no owner window, as the scan may hide the main one
        m_list->Refresh();
        break;
    case cmd::kTargetDirectories:
        m_dialogs.targetDirectories(window());
        relabel(); // whatever way it ended: the names, and the active set's tab
        break;
    case cmd::kProgramConfig: {
        const int fit = m_settings.fitPicToWindow();
        const int center = m_settings.centerPic();
        m_dialogs.programConfig(window());
        applyPictureOptions();
        m_cache.keepOnly(decodeArea());
        if (fit != m_settings.fitPicToWindow() || center != m_settings.centerPic())
            m_list->ShowCurrentPicture();
        m_frame.setAutoText(uiText(autoText(m_settings.fitPicToWindow())));
        break;
    }
    case cmd::kFileTypes:
        m_dialogs.fileTypes(window());
        buildFilter(); // OK or Cancel alike
        m_list->Refresh();
        break;
    default:
        if (id >= cmd::kSelectSet1 && id <= cmd::kSelectSet5) {
            m_settings.setSelectionSet(id - cmd::kSelectSet1);
            relabel();
        } else if (id >= view_id::kFirstTarget && id <= view_id::kHome) {
            sendToTarget(id - view_id::kFirstTarget, false);
        }
        break;
    }
    if (focus)
        focusList();
    notifyStatesChanged();
    return true;
}
