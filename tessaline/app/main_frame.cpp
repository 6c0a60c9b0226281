#include "main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "about_dialog.h"
#include "app_icons.h"
#include "command_target.h"
#include "message_service.h"
#include "path_text.h"
#include "resource.h"
#include "tessaline_doc.h"
#include "tray_icon.h"

namespace {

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
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    restoreBarState();
    updateCaption();
    updateCommandStates();
    connect(&m_tray, &TrayIcon::doubleClicked, this, &CMainFrame::onTrayDoubleClicked);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::createActions()
{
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
    for (const Accelerator& accel : kAccelerators) {
        if (!m_actions.contains(accel.id))
            make(accel.id);
    }
    for (const Accelerator& accel : kAccelerators) {
        QAction* action = m_actions.at(accel.id);
        action->setShortcuts(action->shortcuts() << QKeySequence(uiText(accel.key)));
    }
    m_actions.at(cmd::kToggleResize)->setCheckable(true);
    m_actions.at(cmd::kToggleCenter)->setCheckable(true);
    m_actions.at(cmd::kViewToolbar)->setCheckable(true);
    m_actions.at(cmd::kViewStatusBar)->setCheckable(true);
}

void CMainFrame::createMenus()
{
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : kMenuLayout) {
        if (entry.opensMenu) {
            menu = menuBar()->addMenu(uiText(entry.text));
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
        if (id == cmd::kSeparator)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(m_actions.at(id));
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &CMainFrame::updateCommandStates);
}

void CMainFrame::createStatusBar()
{
    for (QLabel*& pane : m_panes)
        pane = new QLabel(this);
    m_panes[0]->setText(uiText(text::kReady));
    m_panes[0]->setMinimumWidth(kPaneStatusMinWidth);
    m_panes[1]->setText(uiText(text::kInitialFileCount));
    m_panes[1]->setFixedWidth(kPaneFileCountWidth);
    m_panes[2]->setText(uiText(text::kAutoOn));
    m_panes[2]->setFixedWidth(kPaneAutoWidth);
    statusBar()->addWidget(m_panes[0], 1);
    statusBar()->addPermanentWidget(m_panes[1]);
    statusBar()->addPermanentWidget(m_panes[2]);
}

void CMainFrame::restoreBarState()
{
    using namespace profile_names;
    const ProfileFile& profile = m_doc.profile();
    if (const auto state = profile.value(kToolbars, kBarState))
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
    statusBar()->setVisible(profile.getInt(kToolbars, kStatusBarVisible, 1) != 0);
}

void CMainFrame::saveBarState()
{
    using namespace profile_names;
    ProfileFile& profile = m_doc.profile();
    profile.setString(kToolbars, kBarState, saveState().toBase64().toStdString());
    profile.setInt(kToolbars, kStatusBarVisible, statusBar()->isVisibleTo(this) ? 1 : 0);
}

QAction* CMainFrame::commandAction(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::runCommand(int id)
{
    const bool handled = m_view && m_view->isCommandEnabled(id) && m_view->onCommand(id);
    if (!handled) {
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
            m_toolBar->setVisible(!m_toolBar->isVisibleTo(this));
            break;
        case cmd::kViewStatusBar:
            statusBar()->setVisible(!statusBar()->isVisibleTo(this));
            break;
        default:
            break; // commands whose handlers the view supplies
        }
    }
    updateCommandStates();
}

void CMainFrame::updateCommandStates()
{
    for (const auto& [id, action] : m_actions) {
        action->setEnabled(!m_view || m_view->isCommandEnabled(id));
        if (m_view && action->isCheckable())
            action->setChecked(m_view->isCommandChecked(id));
    }
    const ConfigValues& config = m_doc.settings().config;
    if (!m_view) {
        m_actions.at(cmd::kToggleResize)->setChecked(config.fitPicToWindow() != 0);
        m_actions.at(cmd::kToggleCenter)->setChecked(config.centerPic() != 0);
    }
    m_actions.at(cmd::kViewToolbar)->setChecked(m_toolBar->isVisibleTo(this));
    m_actions.at(cmd::kViewStatusBar)->setChecked(statusBar()->isVisibleTo(this));
}

void CMainFrame::setPaneText(int pane, const QString& text)
{
    m_panes[pane]->setText(text);
}

QString CMainFrame::paneText(int pane) const
{
    return m_panes[pane]->text();
}

void CMainFrame::updateCaption()
{
    setWindowTitle(pathToDisplay(m_doc.title()) + uiText(text::kTitleSeparator) +
                   uiText(text::kProgramTitle));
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
    m_tray.add(programIcon(), uiText(text::kTrayTip));
}

void CMainFrame::hideToTrayWith(QWidget* companion)
{
    if (companion) {
        m_companion = companion;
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
    m_restoredRect = rect;
    m_frameFitted = false;
    move(rect.left, rect.top);
    // Before the window is shown its frame is unknown and counted as none.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    m_restoredClientSize = QSize(rect.width() - frame.width(), rect.height() - frame.height());
    resize(m_restoredClientSize);
}

WindowRect CMainFrame::windowRect() const
{
    const QRect outer = frameGeometry();
    if (outer.topLeft() == QPoint(m_restoredRect.left, m_restoredRect.top) &&
        size() == m_restoredClientSize)
        return m_restoredRect;
    return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_frameFitted || m_restoredClientSize.isEmpty())
        return;
    m_frameFitted = true;
    // The window manager adds its frame only once the window is shown; take it off the size.
    QTimer::singleShot(0, this, [this] {
        if (frameGeometry().size() != QSize(m_restoredRect.width(), m_restoredRect.height()))
            applyWindowRect(m_restoredRect);
        m_frameFitted = true;
    });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    saveBarState();
    m_doc.saveSettings(windowRect());
    std::string reason;
    if (!m_doc.writeProfile(reason)) {
        m_messages.error(this, uiText(text::kProgramTitle),
                         QStringLiteral("The settings could not be saved to %1: %2")
                             .arg(pathToDisplay(m_doc.profile().path()), uiText(reason)));
    }
    QMainWindow::closeEvent(event);
    m_tray.remove();
    Q_EMIT closed();
}
