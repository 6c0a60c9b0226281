/*
 * Implements the main window. The constructor creates one QAction per command identifier from the
 * command text and accelerator tables, lays out the menus and toolbar from their layout tables,
 * restores bar state from the profile, and ties command-state updates to the event loop going
 * idle. Triggered actions pass through runCommand, which asks the installed view first and falls
 * back to the frame's own few commands. A restored rectangle is applied in two steps, because the
 * window manager's frame size is known only once the window is shown. Closing saves bar state and
 * settings, reports any profile write problem, removes the tray icon and emits closed.
 */
#include "main_frame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "about_dialog.h"
#include "app_icons.h"
#include "command_target.h"
#include "message_service.h"
#include "path_text.h"
#include "resource.h"
#include "tessaline_doc.h"
#include "tray_icon.h"

namespace {

// Linear search of kCommandTexts. It returns null for an identifier that has no texts, such as one
// that only an accelerator names.
const CommandText* commandText(int id)
{
    for (const CommandText& entry : kCommandTexts) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

CMainFrame::CMainFrame(CTessalineDoc& doc, TrayIcon& tray, MessageService& messages,
                       QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_tray(tray), m_messages(messages)
{
    setWindowIcon(programIcon());
    setCentralWidget(new QWidget(this));
    // Actions must exist before menus and the toolbar are built. Those look actions up with at(),
    // which throws for a missing identifier.
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    // Runs after the toolbar is added, because QMainWindow::restoreState matches toolbars by
    // object name.
    restoreBarState();
    updateCaption();
    updateCommandStates();
    connect(&m_tray, &TrayIcon::doubleClicked, this, &CMainFrame::onTrayDoubleClicked);
    // The idle-time update of command states.
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this,
                &CMainFrame::updateCommandStates);
}

void CMainFrame::setView(QWidget* view, CommandTarget* target)
{
    // QMainWindow takes ownership of the view widget.
    setCentralWidget(view);
    m_view = target;
    if (m_view)
        m_view->setStatesChangedListener([this] { updateCommandStates(); });
    updateCommandStates();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::createActions()
{
    // Creates one action for `id`. Status tip, tool tip and icon are set only when the command has
    // texts.
    auto make = [this](int id) {
        auto* action = new QAction(this);
        if (const CommandText* texts = commandText(id)) {
            action->setStatusTip(uiText(texts->prompt));
            action->setToolTip(uiText(texts->tip));
            action->setIcon(commandIcon(id));
        }
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        addAction(action); // shortcuts work whether or not a menu or toolbar shows it
        m_actions[id] = action;
    };
    for (const CommandText& entry : kCommandTexts)
        make(entry.id);
    // A command that only an accelerator names still needs an action to carry its shortcut.
    // contains() avoids a second action for an identifier that already has one.
    for (const Accelerator& accel : kAccelerators) {
        if (!m_actions.contains(accel.id))
            make(accel.id);
    }
    // Keys are appended in a separate pass, so an identifier listed several times in kAccelerators
    // keeps every one of its shortcuts.
    for (const Accelerator& accel : kAccelerators) {
        QAction* action = m_actions.at(accel.id);
        action->setShortcuts(action->shortcuts() << QKeySequence(uiText(accel.key)));
    }
    // Only these four show a check mark, and updateCommandStates sets the checked state of
    // checkable actions only.
    m_actions.at(cmd::kToggleResize)->setCheckable(true);
    m_actions.at(cmd::kToggleCenter)->setCheckable(true);
    m_actions.at(cmd::kViewToolbar)->setCheckable(true);
    m_actions.at(cmd::kViewStatusBar)->setCheckable(true);
}

void CMainFrame::createMenus()
{
    // kMenuLayout must begin with an entry that opens a menu. A separator or command placed before
    // it would use this null pointer.
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : kMenuLayout) {
        if (entry.opensMenu) {
            menu = menuBar()->addMenu(uiText(entry.text));
            // Refreshing just before a menu opens keeps its items current even if the loop has not
            // gone idle since the last change.
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
        } else if (entry.id == cmd::kSeparator) {
            menu->addSeparator();
        } else {
            QAction* action = m_actions.at(entry.id);
            action->setText(uiText(entry.text));
            menu->addAction(action);
        }
    }
}

void CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    for (int id : kToolbarLayout) {
        if (id == cmd::kSeparator) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.at(id);
        m_toolBar->addAction(action);
        // Screen readers and automation find each button by its tool tip.
        m_toolBar->widgetForAction(action)->setAccessibleName(action->toolTip());
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // However the toolbar is shown or hidden, the View Toolbar check follows it.
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &CMainFrame::updateCommandStates);
}

void CMainFrame::createStatusBar()
{
    // One label per Pane value; pane() indexes this array by that value.
    for (QLabel*& label : m_panes)
        label = new QLabel(this);
    pane(Pane::Status)->setText(uiText(text::kReady));
    pane(Pane::Status)->setMinimumWidth(kPaneStatusMinWidth);
    pane(Pane::FileCount)->setText(uiText(text::kInitialFileCount));
    pane(Pane::FileCount)->setFixedWidth(kPaneFileCountWidth);
    // Until the view says otherwise, the pane tells the stored setting.
    if (m_doc.settings().config.fitPicToWindow() != 0)
        pane(Pane::Auto)->setText(uiText(text::kAutoOn));
    pane(Pane::Auto)->setFixedWidth(kPaneAutoWidth);
    // The status pane takes all the stretch. The file count and Auto panes are permanent and sit
    // at the right end in that order.
    statusBar()->addWidget(pane(Pane::Status), 1);
    statusBar()->addPermanentWidget(pane(Pane::FileCount));
    statusBar()->addPermanentWidget(pane(Pane::Auto));
}

void CMainFrame::restoreBarState()
{
    using namespace profile_names;
    const ProfileFile& profile = m_doc.profile();
    // With no stored state, the layout built above stays as it is. The stored state is base64 text
    // of saveState()'s bytes.
    if (const auto state = profile.value(kToolbars, kBarState))
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
    // The status bar is shown unless the profile stores 0, and an absent key also means shown.
    statusBar()->setVisible(profile.getInt(kToolbars, kStatusBarVisible, 1) != 0);
}

void CMainFrame::saveBarState()
{
    using namespace profile_names;
    ProfileFile& profile = m_doc.profile();
    profile.setString(kToolbars, kBarState, saveState().toBase64().toStdString());
    // isVisibleTo(this) gives the bar's own setting even while the window itself is hidden, e.g.
    // in the tray.
    profile.setInt(kToolbars, kStatusBarVisible, statusBar()->isVisibleTo(this) ? 1 : 0);
}

QAction* CMainFrame::commandAction(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::runCommand(int id)
{
    // nullopt means there is no view or the view does not speak for this command.
    const std::optional<CommandState> viewState = m_view ? m_view->commandState(id) : std::nullopt;
    if (viewState && !viewState->enabled)
        return; // a state shown before the last change: still does nothing
    // The frame runs the command only when the view has no state for it or its onCommand returns
    // false, and only if the command is one of the frame's own five. Any other command is dropped.
    if (!(viewState && m_view->onCommand(id)) && isFrameCommand(id))
        runFrameCommand(id);
    updateCommandStates();
}

bool CMainFrame::isFrameCommand(int id) const
{
    switch (id) {
    case cmd::kClearPicture:
    case cmd::kAppExit:
    case cmd::kAppAbout:
    case cmd::kViewToolbar:
    case cmd::kViewStatusBar:
        return true;
    default:
        return false;
    }
}

void CMainFrame::runFrameCommand(int id)
{
    switch (id) {
    case cmd::kClearPicture:
        hideToTray();
        break;
    case cmd::kAppExit:
        close();
        break;
    case cmd::kAppAbout:
        showAbout();
        break;
    case cmd::kViewToolbar:
        // Toggles against the bar's own visibility setting, not whether it is on screen right now.
        m_toolBar->setVisible(!m_toolBar->isVisibleTo(this));
        break;
    case cmd::kViewStatusBar:
        statusBar()->setVisible(!statusBar()->isVisibleTo(this));
        break;
    default:
        break;
    }
}

void CMainFrame::updateCommandStates()
{
    if (m_view)
        m_view->updateIndicators();
    for (const auto& [id, action] : m_actions) {
        // The view speaks for its commands; the frame's own are always there; a command
        // nobody handles is disabled.
        CommandState state{isFrameCommand(id), false};
        // A view's state replaces the default whole, its text included.
        if (const auto viewState = m_view ? m_view->commandState(id) : std::nullopt)
            state = *viewState;
        // The check marks of the two bar commands always follow the bars themselves, whatever the
        // view reports.
        if (id == cmd::kViewToolbar)
            state.checked = m_toolBar->isVisibleTo(this);
        else if (id == cmd::kViewStatusBar)
            state.checked = statusBar()->isVisibleTo(this);
        // Each setter is called only on a real change, because this loop runs on every idle pass
        // for every action.
        if (action->isEnabled() != state.enabled)
            action->setEnabled(state.enabled);
        if (!state.text.empty()) {
            // The key shown after the tab stays as the menu gave it.
            const QString fixed = action->text();
            // For example, an action text of "Open\tCtrl+O" with state text "Reopen" becomes
            // "Reopen\tCtrl+O". With no tab, the state text alone is used.
            const qsizetype tab = fixed.indexOf(u'\t');
            const QString text = uiText(state.text) + (tab >= 0 ? fixed.mid(tab) : QString());
            if (text != fixed)
                action->setText(text);
        }
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
    }
}

void CMainFrame::setPaneText(Pane which, const QString& text)
{
    pane(which)->setText(text);
}

QString CMainFrame::paneText(Pane which) const
{
    return pane(which)->text();
}

void CMainFrame::updateCaption()
{
    setWindowTitle(pathToDisplay(m_doc.title()) + uiText(text::kTitleSeparator) +
                   uiText(text::kProgramTitle));
}

void CMainFrame::reportProfileWrite(const CTessalineDoc::WriteResult& result)
{
    using Outcome = CTessalineDoc::WriteResult::Outcome;
    const QString path = pathToDisplay(m_doc.profile().path());
    QString message;
    switch (result.outcome) {
    // A complete write is not reported.
    case Outcome::Written:
        return;
    // The refused entry names are joined with spaces into the message.
    case Outcome::WrittenWithoutSome: {
        QStringList entries;
        for (const std::string& entry : result.refused)
            entries << uiText(entry);
        message = uiText(text::kProfileEntriesNotSaved).arg(path, entries.join(u' '));
        break;
    }
    case Outcome::LeftAlone:
        message = uiText(text::kProfileNotSaved)
                      .arg(path, uiText(text::kProfileLeftAlone).arg(uiText(result.reason)));
        break;
    case Outcome::Failed:
        message = uiText(text::kProfileNotSaved).arg(path, uiText(result.reason));
        break;
    }
    m_messages.error(this, uiText(text::kProgramTitle), message);
}

void CMainFrame::showAbout()
{
    AboutDialog about(this);
    about.exec();
}

void CMainFrame::hideToTray()
{
    if (!m_tray.isAvailable()) {
        // Without a notification area there would be no way back: minimise instead.
        showMinimized();
        return;
    }
    hide();
    // The icon is added only after hiding. Double-clicking it brings the window back through
    // onTrayDoubleClicked.
    m_tray.add(programIcon(), uiText(text::kTrayTip));
}

void CMainFrame::hideToTrayWith(QWidget* companion)
{
    if (companion) {
        // Held in a QPointer, so if the companion is deleted while hidden the double-click simply
        // shows the main window.
        m_companion = companion;
        // The companion is hidden only when there is a tray. Otherwise hideToTray merely minimises
        // the frame, and the companion is left as it was.
        if (m_tray.isAvailable())
            companion->hide();
    }
    hideToTray();
}

void CMainFrame::onTrayDoubleClicked()
{
    if (m_companion) {
        m_companion->show();
        m_companion = nullptr;
    }
    show();
    m_tray.remove();
}

void CMainFrame::applyWindowRect(const WindowRect& rect)
{
    // Kept so that the later call from event() can fit the frame to it.
    m_restoredRect = rect;
    m_frameFitted = false;
    // The frame is not known until the window manager has framed the window: the inner area
    // takes the whole rectangle for now, and gives the frame its room once it is known.
    setGeometry(rect.left, rect.top, rect.width(), rect.height());
    // Fits at once if the window is already shown and its frame is known.
    fitFrameToRestoredRect();
}

void CMainFrame::fitFrameToRestoredRect()
{
    // Fitting happens at most once per applyWindowRect, and only for a shown window.
    if (m_frameFitted || !isVisible())
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return; // no frame yet (or none at all: then the rectangle is right as it is)
    m_frameFitted = true;
    // For example, a restored rectangle of 16,16 to 784,574 with frame margins of 4 left and
    // right, 28 top and 4 bottom puts the inner area at 20,44 with size 760 x 526. The outer
    // rectangle then matches the stored one.
    setGeometry(m_restoredRect.left + frame.left(), m_restoredRect.top + frame.top(),
                m_restoredRect.width() - frame.left() - frame.right(),
                m_restoredRect.height() - frame.top() - frame.bottom());
}

WindowRect CMainFrame::windowRect() const
{
    // frameGeometry includes the window manager's frame, which is what applyWindowRect takes back.
    const QRect outer = frameGeometry();
    // right and bottom are computed as left + width and top + height. These are one past QRect's
    // inclusive right() and bottom(), so that WindowRect::width() = right - left holds.
    return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

bool CMainFrame::event(QEvent* event)
{
    // The base class handles the event first, so the new geometry and frame are in place before
    // fitting.
    const bool result = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Expose:
    case QEvent::WindowActivate:
        // The window manager has (re)configured the window: its frame may be known now.
        fitFrameToRestoredRect();
        break;
    default:
        break;
    }
    return result;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Bar state and settings go into the profile before writeProfile puts it on disk. Any problem
    // is reported while the window still exists.
    saveBarState();
    m_doc.saveSettings(windowRect());
    reportProfileWrite(m_doc.writeProfile());
    QMainWindow::closeEvent(event);
    // Removing the icon ensures no tray icon stays behind once the program ends.
    m_tray.remove();
    Q_EMIT closed();
}
