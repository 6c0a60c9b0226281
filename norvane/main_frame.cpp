/*
 * Builds the program's one window around the replacer model and its view, and keeps the WinPlan
 * folder and the last bitmap path between runs. At start the stored paths are read, the backup
 * folder is made and both the model and the view receive the paths. Every way of closing ends in
 * the exit sequence, which stores the window placement and the two paths and removes this run's
 * backups. Paths pass through readPath and writePath, so bytes that are not UTF-8 survive the
 * round trip through the settings store.
 */
#include "main_frame.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QSettings>
#include <QVBoxLayout>

#include "file_io.h"
#include "norvane_about_dialog.h"
#include "norvane_icon.h"
#include "norvane_texts.h"
#include "norvane_view.h"
#include "path_text.h"
#include "replacer_model.h"

namespace {

// Norvane's settings: the "Settings" section of the company's store.
class NorvaneSettings : public QSettings
{
public:
    // Each instance opens the section at once, so the keys it reads and writes need no prefix.
    NorvaneSettings()
        : QSettings(uiText(norvane_settings::kCompany), uiText(norvane_settings::kApplication))
    {
        beginGroup(uiText(norvane_settings::kSection));
    }
};

// Paths are stored as text when they are UTF-8, as bytes otherwise, so none is altered.
std::string readPath(const QSettings& settings, std::string_view name)
{
    const QVariant value = settings.value(uiText(name));
    // A path stored as bytes comes back as a QByteArray and is returned byte for byte; anything
    // else is taken as text and converted to UTF-8.
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    return value.toString().toStdString();
}

void writePath(QSettings& settings, std::string_view name, const std::string& path)
{
    const QString text = QString::fromStdString(path);
    // Decoding and re-encoding gives back the same bytes only for valid UTF-8; a lone Latin-1 byte
    // such as 0xE9 becomes a replacement character, fails this test and is stored as bytes.
    if (text.toStdString() == path)
        settings.setValue(uiText(name), text);
    else
        settings.setValue(uiText(name), QByteArray::fromStdString(path));
}

std::string workingFolder()
{
    // On failure current_path gives an empty path; the start folder then becomes "/", which sends
    // the backups to the private folder.
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

// Each initialiser uses the member before it, which works because the members are declared in this
// same order.
CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_startFolder(startFolderFrom(workingFolder())),
      m_backupFolder(backupFolderOf(m_startFolder, privateBackupFolder())),
      m_model(std::make_unique<ReplacerModel>(m_backupFolder)), m_view(new CNorvaneView(*m_model))
{
    setWindowTitle(uiText(norvane_text::kTitle));
    setWindowIcon(norvaneIcon());

    std::string winPlanDir;
    std::string lastBitmapPath;
    {
        // The settings object lives only for this block, and it is destroyed before the window is
        // built.
        const NorvaneSettings settings;
        winPlanDir = readPath(settings, norvane_settings::kWinPlanDir);
        lastBitmapPath = readPath(settings, norvane_settings::kLastBitmapPath);
    }
    // The backups' folder; when it cannot be made, no backup can be, and no bitmap is replaced.
    std::error_code ignored;
    // The start folder's own "tmp/" gets mode 0777, while the private folder gets 0700, so that
    // only the owner can reach the backups there.
    makeFolderChain(m_backupFolder, m_backupFolder == m_startFolder + "tmp/" ? 0777 : 0700,
                    ignored);

    QMenu* file = menuBar()->addMenu(uiText(norvane_text::kFileMenu));
    file->addAction(uiText(norvane_text::kExitItem), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(uiText(norvane_text::kHelpMenu));
    help->addAction(uiText(norvane_text::kAboutItem), this, &CMainFrame::showAbout);
    menuBar()->addAction(uiText(norvane_text::kExitCommand), this, &QWidget::close);

    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 0, Qt::AlignHCenter | Qt::AlignTop);
    setCentralWidget(area);
    setFixedSize(kWindowWidth, kWindowHeight);

    // The model receives the stored texts before the view shows them and applies those that are
    // long enough.
    m_model->setStoredTexts(winPlanDir, lastBitmapPath);
    m_view->initialUpdate(winPlanDir, lastBitmapPath);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::showAbout()
{
    NorvaneAboutDialog about(this);
    about.exec();
}

WindowPlacement CMainFrame::placement() const
{
    WindowPlacement p;
    const bool maximised = isMaximized();
    // The codes follow WindowPlacement: flags 2 when the window is maximised, and showCmd 2 when
    // it is minimised, 3 when it is maximised, otherwise 1.
    p.flags = maximised ? 2 : 0;
    p.showCmd = isMinimized() ? 2 : maximised ? 3 : 1;
    // A maximised or minimised window stores the normal rectangle it would return to. Any other
    // window stores its frame, decorations included; for example, a frame at (100, 50) sized 760 ×
    // 640 gives right 860 and bottom 690.
    const QRect outer = maximised || isMinimized() ? normalGeometry() : frameGeometry();
    p.left = outer.left();
    p.top = outer.top();
    p.right = outer.left() + outer.width();
    p.bottom = outer.top() + outer.height();
    return p;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The window manager's close button and Alt+F4 leave as File > Exit does.
    exitSequence();
    event->accept();
}

void CMainFrame::exitSequence()
{
    // closeEvent can arrive more than once, and the flag keeps the settings from being written
    // twice and the backups from being removed twice.
    if (m_exited)
        return;
    m_exited = true;
    NorvaneSettings settings;
    settings.setValue(uiText(norvane_settings::kWindowPos),
                      QString::fromStdString(formatWindowPos(placement())));
    // The backups are removed after WindowPos is written and before the two paths are written.
    m_model->removeBackups();
    writePath(settings, norvane_settings::kWinPlanDir, m_model->winPlanDir());
    writePath(settings, norvane_settings::kLastBitmapPath, m_model->lastBitmapPath());
}
