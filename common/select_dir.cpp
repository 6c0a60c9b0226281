/*
 * Builds and runs the folder chooser: a path label that elides its middle, an indented list of
 * folders and a drop-down list of drives, placed in dialog units. Every move changes the process's
 * current folder with chdir. refresh then rebuilds the list from m_shown and selects the drive
 * holding it. The constructor and Prepare both take SavedFolder and m_shown from the current
 * folder. done records ChosenFolder and, unless KeepFolder is set, returns to SavedFolder before
 * closing. chooseFolder wraps all of this for callers.
 */
#include "select_dir.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

#include "chooser_entries.h"
#include "common_texts.h"
#include "dialog_units.h"
#include "file_io.h"
#include "locale_name_order.h"
#include "path_text.h"
#include "paths.h"
#include "user_folders.h"

namespace {

// Item data roles hold the folder's path as raw bytes and its indent level in steps, both filled
// from chooserEntries in refresh.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentRole = Qt::UserRole + 1;

std::string byteData(const QListWidgetItem* item)
{
    // The path travels as a QByteArray, so names that are not valid UTF-8 reach chdir byte for
    // byte.
    return item->data(kPathRole).toByteArray().toStdString();
}

// Indents each folder one step per level, as the old chooser drew its tree of folders.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted = option;
        // Only the left edge moves. With a 16-pixel font, a level-3 entry starts 3 * (16 / 2 + 2)
        // = 30 pixels in.
        shifted.rect.setLeft(option.rect.left() + index.data(kIndentRole).toInt() * step(option));
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The hint widens by the same shift, so the indented text still fits the width the view
        // reserves.
        size.rwidth() += index.data(kIndentRole).toInt() * step(option);
        return size;
    }

private:
    static int step(const QStyleOptionViewItem& option)
    {
        return option.fontMetrics.height() / 2 + 2;
    }
};

} // namespace

// A path too long for its place loses its middle ("/home/ann/…/2024/holiday"); the whole of
// it is in the tool tip and told to screen readers.
class ElidedPathLabel : public QLabel
{
public:
    // Plain text format, so a folder name that looks like markup is shown literally.
    explicit ElidedPathLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void setPath(const QString& path)
    {
        m_path = path;
        setToolTip(path);
        setAccessibleName(path);
        elide();
    }
    const QString& path() const { return m_path; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // Each resize elides the full m_path again against the new width.
        elide();
    }

private:
    void elide() { setText(fontMetrics().elidedText(m_path, Qt::ElideMiddle, width())); }

    QString m_path;
};

CSelectDir::CSelectDir(QWidget* parent)
    : QDialog(parent), m_path(new ElidedPathLabel(this)),
      m_foldersLabel(new QLabel(uiText(common_text::kFoldersLabel), this)),
      m_folders(new QListWidget(this)),
      m_drivesLabel(new QLabel(uiText(common_text::kDrivesLabel), this)),
      m_drives(new QComboBox(this)), m_ok(new QPushButton(uiText(common_text::kOk), this)),
      m_cancel(new QPushButton(uiText(common_text::kCancel), this)),
      m_warn([this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); })
{
    setWindowTitle(uiText(common_text::kSelectDirectoryTitle));
    m_foldersLabel->setBuddy(m_folders);
    m_folders->setItemDelegate(new IndentDelegate(m_folders));
    // The filter lets eventFilter see Enter in the list before the dialog's default button does.
    m_folders->installEventFilter(this);
    m_drivesLabel->setBuddy(m_drives);
    m_ok->setDefault(true);
    // Screen readers name the list and the drop-down list by the captions beside them.
    m_folders->setAccessibleName(uiText(common_text::kFoldersLabel).remove(u'&'));
    m_drives->setAccessibleName(uiText(common_text::kDrivesLabel).remove(u'&'));

    connect(m_folders, &QListWidget::itemDoubleClicked, this, &CSelectDir::enterItem);
    connect(m_drives, &QComboBox::activated, this, [this](int index) {
        // The index is checked against m_drivePaths, whose order matches the items added below.
        if (index >= 0 && static_cast<std::size_t>(index) < m_drivePaths.size())
            enterFolder(m_drivePaths[static_cast<std::size_t>(index)]);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The template's size is the smallest; the dialog can be made larger.
    setMinimumSize(DialogUnits(font()).size(160, 131));
    // At the minimum size, layOut places every control with zero growth.
    resize(minimumSize());
    layOut();

    m_drivePaths = chooserDrives(homeFolder(), userMountPoints());
    for (const std::string& drive : m_drivePaths)
        m_drives->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), pathToDisplay(drive));

    // Prepare sets these again, so a chooser prepared after construction starts where Prepare
    // leaves the process.
    SavedFolder = currentFolder();
    m_shown = SavedFolder;
    refresh();
}

QLabel* CSelectDir::pathLabel() const
{
    return m_path;
}

void CSelectDir::layOut()
{
    const DialogUnits du(font());
    // Growth is clamped at zero. A dialog 40 pixels wider than its minimum widens the path, the
    // list and the drive list by 40 and moves OK and Cancel 40 to the right.
    const QSize grown = size() - minimumSize();
    const int wider = std::max(0, grown.width());
    const int taller = std::max(0, grown.height());
    du.place(m_foldersLabel, 6, 6, 96, 9);
    m_path->setGeometry(du.rect(6, 17, 96, 9).adjusted(0, 0, wider, 0));
    m_folders->setGeometry(du.rect(6, 31, 96, 68).adjusted(0, 0, wider, taller));
    // The drive caption and list move down by the extra height instead of growing, so they stay
    // under the list.
    m_drivesLabel->setGeometry(du.rect(6, 103, 96, 9).translated(0, taller));
    // A drop-down list shows one line until opened.
    m_drives->setGeometry(du.rect(6, 113, 96, 12).translated(0, taller).adjusted(0, 0, wider, 0));
    m_ok->setGeometry(du.rect(108, 6, 50, 14).translated(wider, 0));
    m_cancel->setGeometry(du.rect(108, 23, 50, 14).translated(wider, 0));
}

void CSelectDir::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void CSelectDir::Prepare(bool keepFolder, const std::optional<std::string>& startFolder)
{
    if (startFolder) {
        std::error_code ignored; // a start folder that cannot be entered is ignored
        // Changing the process folder first lets the currentFolder call below pick it up. On
        // failure the folder stays as it was.
        std::filesystem::current_path(*startFolder, ignored);
    }
    SavedFolder = currentFolder();
    m_shown = SavedFolder;
    KeepFolder = keepFolder;
    refresh();
}

void CSelectDir::setWarningHandler(std::function<void(const QString&)> handler)
{
    m_warn = std::move(handler);
}

bool CSelectDir::enterFolder(const std::string& path)
{
    if (::chdir(path.c_str()) != 0) {
        // errno is saved at once because building the message may change it.
        const int error = errno;
        m_warn(uiText(common_text::kFolderCannotBeOpened)
                   .arg(pathToDisplay(path), QString::fromLocal8Bit(std::strerror(error))));
        refresh(); // it may have vanished: show what is there now, from where we were
        return false;
    }
    // m_shown is read back from the process rather than copied from path, so a relative path ends
    // up shown as an absolute one.
    m_shown = currentFolder();
    refresh();
    return true;
}

void CSelectDir::enterItem(QListWidgetItem* item)
{
    if (item)
        enterFolder(byteData(item));
}

void CSelectDir::refresh()
{
    // A folder deleted while it was shown gives way to its nearest existing parent.
    if (!isFolder(m_shown)) {
        // The process moves there too, so later relative moves work from the folder that is shown.
        m_shown = nearestExistingFolder(m_shown);
        std::error_code ignored;
        std::filesystem::current_path(m_shown, ignored);
    }
    const std::string& current = m_shown;
    m_path->setPath(pathToDisplay(current));
    m_folders->clear();
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QListWidgetItem* currentItem = nullptr;
    // The list is rebuilt from scratch each time. The entry whose path equals the shown folder
    // becomes current; if none matches, no item is current.
    for (const ChooserEntry& entry : chooserEntries(current, &LocaleNameOrder::user())) {
        auto* item =
            new QListWidgetItem(entry.open ? open : closed, pathToDisplay(entry.label), m_folders);
        item->setData(kPathRole, QByteArray::fromStdString(entry.path));
        item->setData(kIndentRole, entry.indent);
        if (entry.path == current)
            currentItem = item;
    }
    m_folders->setCurrentItem(currentItem);
    // The drive the current folder lies on: the longest drive path that contains it.
    int drive = 0;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < m_drivePaths.size(); ++i) {
        const std::string& root = m_drivePaths[i];
        // With drives "/", "/home/user" and "/media/usb", and folder "/home/user/photos", "/"
        // matches with length 1 and "/home/user" with length 10, so drive 1 wins. "/home/username"
        // does not match "/home/user", because the next byte must be a slash.
        const bool contains = current == root || root == "/" ||
                              (current.starts_with(root) && current[root.size()] == '/');
        if (contains && root.size() >= longest) {
            longest = root.size();
            drive = static_cast<int>(i);
        }
    }
    // When no drive contains the folder, index 0 stays selected. With >=, a later drive of equal
    // length replaces an earlier one.
    m_drives->setCurrentIndex(drive);
}

bool CSelectDir::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a folder enters it, as a double-click does; it does not close the dialog.
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterItem(m_folders->currentItem());
            // Returning true consumes the key, so the default OK button does not fire.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CSelectDir::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (parentWidget())
        return; // a dialog with a parent is centred over it already
    // Without a parent, the frame, title bar included, is centred on the primary screen's
    // available area.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CSelectDir::done(int result)
{
    // Runs for accept and reject alike, so ChosenFolder names an existing folder even when the
    // shown one was deleted while the dialog was open.
    refresh(); // the folder shown may be gone by now
    ChosenFolder = m_shown;
    if (!KeepFolder) {
        std::error_code ignored;
        std::filesystem::current_path(SavedFolder, ignored);
    }
    QDialog::done(result);
}

std::string chooseFolder(QWidget* parent, bool keepFolder,
                         const std::optional<std::string>& startFolder)
{
    // A modal dialog on the stack: exec returns only after done has set ChosenFolder and, when
    // asked, restored the folder.
    CSelectDir chooser(parent);
    chooser.Prepare(keepFolder, startFolder);
    if (chooser.exec() != QDialog::Accepted)
        return {};
    return chooser.ChosenFolder;
}
