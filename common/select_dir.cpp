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
#include "path_text.h"
#include "paths.h"
#include "user_folders.h"

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentRole = Qt::UserRole + 1;

std::string byteData(const QListWidgetItem* item)
{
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
        shifted.rect.setLeft(option.rect.left() + index.data(kIndentRole).toInt() * step(option));
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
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

CSelectDir::CSelectDir(QWidget* parent)
    : QDialog(parent), m_path(new QLabel(this)), m_folders(new QListWidget(this)),
      m_drives(new QComboBox(this)),
      m_warn([this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); })
{
    setWindowTitle(uiText(common_text::kSelectDirectoryTitle));
    auto* foldersLabel = new QLabel(uiText(common_text::kFoldersLabel), this);
    foldersLabel->setBuddy(m_folders);
    m_path->setTextFormat(Qt::PlainText);
    m_folders->setItemDelegate(new IndentDelegate(m_folders));
    m_folders->installEventFilter(this);
    auto* drivesLabel = new QLabel(uiText(common_text::kDrivesLabel), this);
    drivesLabel->setBuddy(m_drives);
    auto* ok = new QPushButton(uiText(common_text::kOk), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(uiText(common_text::kCancel), this);

    connect(m_folders, &QListWidget::itemDoubleClicked, this, &CSelectDir::enterItem);
    connect(m_drives, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < m_drivePaths.size())
            enterFolder(m_drivePaths[static_cast<std::size_t>(index)]);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const DialogUnits du(font());
    setFixedSize(du.size(160, 131));
    du.place(foldersLabel, 6, 6, 96, 9);
    du.place(m_path, 6, 17, 96, 9);
    du.place(m_folders, 6, 31, 96, 68);
    du.place(drivesLabel, 6, 103, 96, 9);
    du.place(m_drives, 6, 113, 96, 12); // a drop-down list shows one line until opened
    du.place(ok, 108, 6, 50, 14);
    du.place(cancel, 108, 23, 50, 14);

    m_drivePaths = chooserDrives(homeFolder(), userMountPoints());
    for (const std::string& drive : m_drivePaths)
        m_drives->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), pathToDisplay(drive));

    SavedFolder = currentFolder();
    refresh();
}

void CSelectDir::Prepare(bool keepFolder, const std::optional<std::string>& startFolder)
{
    if (startFolder) {
        std::error_code ignored; // a start folder that cannot be entered is ignored
        std::filesystem::current_path(*startFolder, ignored);
    }
    SavedFolder = currentFolder();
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
        const int error = errno;
        m_warn(uiText(common_text::kFolderCannotBeOpened)
                   .arg(pathToDisplay(path), QString::fromLocal8Bit(std::strerror(error))));
        refresh(); // it may have vanished: show what is there now
        return false;
    }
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
    const std::string current = currentFolder();
    m_path->setText(pathToDisplay(current));
    m_path->setToolTip(m_path->text());
    m_folders->clear();
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QListWidgetItem* currentItem = nullptr;
    for (const ChooserEntry& entry : chooserEntries(current)) {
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
        const bool contains = current == root || root == "/" ||
                              (current.starts_with(root) && current[root.size()] == '/');
        if (contains && root.size() >= longest) {
            longest = root.size();
            drive = static_cast<int>(i);
        }
    }
    m_drives->setCurrentIndex(drive);
}

bool CSelectDir::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a folder enters it, as a double-click does; it does not close the dialog.
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterItem(m_folders->currentItem());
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
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CSelectDir::done(int result)
{
    ChosenFolder = currentFolder();
    if (!KeepFolder) {
        std::error_code ignored;
        std::filesystem::current_path(SavedFolder, ignored);
    }
    QDialog::done(result);
}
