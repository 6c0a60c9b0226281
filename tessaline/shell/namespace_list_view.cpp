#include "namespace_list_view.h"

#include <new>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include "busy_cursor.h"
#include "file_entry.h"
#include "file_io.h"
#include "list_positions.h"
#include "namespace_tree_view.h"
#include "path_text.h"
#include "paths.h"
#include "shell_texts.h"

namespace {

// Hands an edited label to the list instead of writing it into the model: the list decides
// whether the rename happened and what the label becomes.
class LabelDelegate : public QStyledItemDelegate
{
public:
    explicit LabelDelegate(CNamespaceListView* list) : QStyledItemDelegate(list), m_list(list) {}

    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // An edit that ends with the label as it was renames nothing: a name that is not
        // valid UTF-8 shows with replacement characters, which are not its bytes.
        if (!line || line->text() == index.data(Qt::EditRole).toString())
            return;
        m_list->SetItemLabel(index.row(), line->text());
        m_list->focusItemAfterEdit(index.row());
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        // The name is selected without its ending, as file managers do.
        // (After the view's own "select all", which follows this.)
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            QTimer::singleShot(0, line, [line] {
                const qsizetype dot = line->text().lastIndexOf(u'.');
                line->setSelection(0, static_cast<int>(dot > 0 ? dot : line->text().size()));
            });
        }
    }

private:
    CNamespaceListView* m_list;
};

} // namespace

CNamespaceListView::CNamespaceListView(ShellServices services, QWidget* parent)
    : QListView(parent), m_services(services)
{
    setModel(&m_model);
    setItemDelegate(new LabelDelegate(this));
    // One item per row across the whole width, so a click beside a name still selects it.
    setViewMode(QListView::ListMode);
    setUniformItemSizes(true); // keeps a folder of 100,000 files quick to lay out
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(&m_watch, &FolderWatch::folderChanged, this, &CNamespaceListView::followDisk);
}

void CNamespaceListView::tell(const QString& text)
{
    if (m_services.prompts)
        m_services.prompts->tell(this, uiText(shell_text::kTitle), text);
}

void CNamespaceListView::Refresh()
{
    if (!m_tree) {
        tell(uiText(shell_text::kNoTree));
        return;
    }
    BusyCursor busy;
    const std::string folder = m_tree->selectedFolder();
    if (!folder.empty())
        FillFromFolder(folder);
}

std::optional<std::vector<FolderEntry>>
CNamespaceListView::readFolder(const std::string& folder) const
{
    return listFolder(folder, {true, m_includeFolders, m_extensions, &nameOrderOf(m_services)});
}

void CNamespaceListView::FillFromFolder(const std::string& folder)
{
    m_model.clear();
    setCurrent(-1);
    m_watch.clear();
    try {
        auto entries = readFolder(folder);
        if (!entries)
            return; // a folder that cannot be read leaves the list empty
        m_model.reset(folder, std::move(*entries));
    } catch (const std::bad_alloc&) {
        tell(uiText(shell_text::kListOutOfMemory));
        return;
    }
    m_watch.watch(folder);
    OnFillFinished();
}

void CNamespaceListView::followDisk(const std::string& folder)
{
    if (folder != m_model.folder() || isEditingLabel())
        return; // a label being edited is not pulled away; the next change catches up
    std::optional<std::vector<FolderEntry>> entries;
    try {
        entries = readFolder(folder);
    } catch (const std::bad_alloc&) {
        return; // the list stays as it was
    }
    if (!entries)
        return; // gone or unreadable: the tree says so when it is chosen again
    const std::string current = m_current.path;
    const int oldRow = m_current.index;
    const int scrolled = verticalScrollBar()->value();
    {
        const QScopedValueRollback quiet(m_removing, true);
        m_model.reset(folder, std::move(*entries));
        setCurrent(-1);
        if (const int row = current.empty() ? -1 : m_model.rowOfPath(current); row != -1) {
            SelectItem(row, true); // the same file as before: no news for the owner
        }
    }
    verticalScrollBar()->setValue(scrolled);
    if (!current.empty() && m_current.path.empty()) {
        // The current file went: the one in its place becomes current, as after a deletion.
        if (const int next = indexAfterRemoval(oldRow, m_model.rowCount()); next != -1)
            SelectItem(next, true);
    }
    OnFolderChanged();
}

int CNamespaceListView::GetCurrentIndex() const
{
    if (m_current.index != -1)
        return m_current.index;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int CNamespaceListView::GetCurrentFileIndex() const
{
    return m_current.path.empty() ? -1 : m_current.index;
}

void CNamespaceListView::setCurrent(int row)
{
    m_current.index = row;
    m_current.path = row == -1 ? std::string() : m_model.pathOf(row);
}

void CNamespaceListView::SelectItem(int index, bool select)
{
    if (index < 0 || index >= m_model.rowCount())
        return;
    const QModelIndex item = m_model.index(index);
    if (select)
        setCurrentIndex(item); // a different item goes through the selection change
    scrollTo(item);
    setCurrent(index);
}

void CNamespaceListView::focusItemAfterEdit(int row)
{
    // A message during the edit took the focus; it comes back to the list, on the item, once
    // the editor has closed.
    QTimer::singleShot(0, this, [this, row] {
        setFocus(Qt::OtherFocusReason);
        if (row >= 0 && row < m_model.rowCount())
            selectionModel()->setCurrentIndex(m_model.index(row), QItemSelectionModel::NoUpdate);
    });
}

void CNamespaceListView::selectionChanged(const QItemSelection& selected,
                                          const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (m_removing || selected.isEmpty() || selected.indexes().isEmpty())
        return;
    const int row = selected.indexes().first().row();
    setCurrent(row);
    const FolderItemModel::Item& item = m_model.item(row);
    if (!item.isFolder || !item.editedPath.empty())
        OnFileItemSelected(row);
    else
        OnFolderItemSelected(row);
}

void CNamespaceListView::RemoveItem(int index)
{
    setUpdatesEnabled(false);
    m_model.removeItem(index);
    setUpdatesEnabled(true);
    repaint();
}

bool CNamespaceListView::afterRemovalAttempt()
{
    if (pathExists(m_current.path))
        return false; // the file is still there: nothing changes
    const int removed = m_current.index;
    {
        // The selection model moves on by itself as the row goes; that is no choice of the
        // user's and not reported. The one change reported is the explicit one below.
        const QScopedValueRollback removing(m_removing, true);
        RemoveItem(removed);
        setCurrent(-1);
        clearSelection();
        selectionModel()->clearCurrentIndex();
    }
    if (const int next = indexAfterRemoval(removed, m_model.rowCount()); next != -1)
        SelectItem(next, true);
    else
        OnNothingCurrent(); // the last item went
    return true;
}

bool CNamespaceListView::runOnCurrentFile(
    FileOp op, const std::string& destination, bool allowUndo,
    std::function<void(const std::string&, const TrashEntry*)> deleted, bool replaceExisting,
    FileErrorReporter* reporter)
{
    if (m_current.path.empty())
        return false;
    BusyCursor busy;
    FileOperationContext context{.reporter = reporter ? reporter : m_services.errors,
                                 .replaceExisting = replaceExisting};
    context.confirmPermanentDelete = [this](const FileError& refusal) {
        return askPermanentDelete(refusal);
    };
    context.deleted = std::move(deleted);
    ShellFileOperation(op, m_current.path, destination, allowUndo, context);
    return true;
}

void CNamespaceListView::recordUndo(UndoStep step)
{
    if (m_undoRecorder && !step.items.empty())
        m_undoRecorder(std::move(step));
}

bool CNamespaceListView::selectPath(const std::string& path)
{
    const int row = m_model.rowOfPath(path);
    if (row < 0)
        return false;
    SelectItem(row, true);
    return true;
}

bool CNamespaceListView::askPermanentDelete(const FileError& refusal)
{
    std::string reason = refusal.detail.empty() ? refusal.code.message() : refusal.detail;
    while (reason.ends_with('.'))
        reason.pop_back();
    return m_services.prompts &&
           m_services.prompts->confirm(
               this, uiText(shell_text::kTitle),
               uiText(shell_text::kTrashRefused)
                   .arg(pathToDisplay(fileNameOf(refusal.source)), uiText(reason)));
}

bool CNamespaceListView::DeleteCurrentFile(bool allowUndo)
{
    DeletionRecord deletion;
    const bool ran = runOnCurrentFile(FileOp::Delete, {}, allowUndo, deletion.listener());
    for (UndoStep& step : std::move(deletion).steps())
        recordUndo(std::move(step));
    return ran && afterRemovalAttempt();
}

UndoStep CNamespaceListView::transferCurrentFile(const std::string& folder, bool move,
                                                 Replace replace)
{
    const std::string source = m_current.path;
    const std::string target = joinPath(folder, fileNameOf(source));
    const auto before = fileStatus(target, false);
    // A file the user chose to replace goes to the trash first, so that it can be brought back.
    TrashEntry replaced;
    if (replace == Replace::ToTrash && before && !S_ISDIR(before->st_mode)) {
        std::error_code error;
        std::string detail;
        if (!moveToTrash(target, error, detail, &replaced)) {
            if (m_services.errors)
                m_services.errors->report(
                    {FileOp::Delete, target, {}, error, std::move(detail), true});
            return {};
        }
    }
    // A file of the name that appears after the check is a name clash, not an error.
    class ClashCatcher : public FileErrorReporter
    {
    public:
        explicit ClashCatcher(FileErrorReporter* next) : m_next(next) {}
        void report(const FileError& error) override
        {
            if (error.code == std::errc::file_exists && error.op != FileOp::Delete)
                clash = true;
            else if (m_next)
                m_next->report(error);
        }
        bool clash = false;

    private:
        FileErrorReporter* m_next;
    };
    ClashCatcher reporter(m_services.errors);
    runOnCurrentFile(move ? FileOp::Move : FileOp::Copy, folder, false, nullptr,
                     replace == Replace::ForGood, &reporter);
    m_lastTransferClashed = reporter.clash;
    const auto after = fileStatus(target, false);
    const bool done = after && (!before || replaced.known() || !sameFile(*before, *after)) &&
                      (!move || !fileStatus(source, false));
    if (!done) {
        // The place stays as it was: the replaced file comes back.
        std::error_code ignored;
        if (replaced.known())
            restoreFromTrash(replaced, target, ignored);
        return {};
    }
    UndoStep step = undoStepOf(move ? UndoKind::Move : UndoKind::Copy, source, target);
    step.items.front().replaced = replaced;
    return step;
}

bool CNamespaceListView::MoveCurrentFile(const std::string& folder, Replace replace)
{
    if (m_current.path.empty())
        return false;
    UndoStep step = transferCurrentFile(folder, true, replace);
    recordUndo(std::move(step));
    return afterRemovalAttempt();
}

bool CNamespaceListView::CopyCurrentFile(const std::string& folder, Replace replace)
{
    if (m_current.path.empty())
        return false;
    UndoStep step = transferCurrentFile(folder, false, replace);
    const bool copied = !step.items.empty();
    recordUndo(std::move(step));
    SelectItem(indexAfterCopy(m_current.index, copied, m_model.rowCount()), true);
    return copied;
}

void CNamespaceListView::SetItemLabel(int index, const QString& text)
{
    if (text.isEmpty() || index < 0 || index >= m_model.rowCount())
        return;
    if (text.contains(u'/')) {
        tell(uiText(shell_text::kNoSlash));
        return;
    }
    const std::string oldPath = m_model.pathOf(index);
    CFileEntry old;
    old.SetPath(oldPath, 0);
    std::string newPath = joinPath(parentFolder(oldPath), pathFromDisplay(text));
    if (!text.contains(u'.') && !old.FileName.empty() &&
        old.FileName.find('.') != std::string::npos)
        newPath += old.FileName.substr(old.FileName.rfind('.'));
    if (newPath == oldPath)
        return;
    // Only a confirmed replacement replaces: a name free now is never taken from a file that
    // appears meanwhile.
    const bool replace = pathExists(newPath);
    if (replace) {
        const QString name = pathToDisplay(fileNameOf(newPath));
        if (!m_services.prompts ||
            !m_services.prompts->confirm(this, uiText(shell_text::kTitle),
                                         uiText(shell_text::kConfirmReplace).arg(name)))
            return;
    }
    BusyCursor busy;
    ShellFileOperation(FileOp::Rename, oldPath, newPath, false,
                       {.reporter = m_services.errors, .replaceExisting = replace});
    if (pathExists(oldPath))
        return; // the rename failed: the old label stays
    recordUndo(undoStepOf(UndoKind::Rename, oldPath, newPath));
    // A file the rename replaced is gone from the folder, and so from the list.
    if (const int replaced = m_model.rowOfPath(newPath); replaced != -1 && replaced != index) {
        RemoveItem(replaced);
        if (replaced < index)
            --index;
    }
    const bool wasCurrent = m_current.path == oldPath;
    m_model.setRenamed(index, newPath, text);
    if (wasCurrent)
        setCurrent(index);
    else if (m_current.index != -1)
        setCurrent(m_model.rowOfPath(m_current.path));
}

void CNamespaceListView::OpenItemFile(const std::string& path)
{
    if (m_services.opener && !m_services.opener->openFile(path))
        tell(uiText(shell_text::kOpenFailed).arg(pathToDisplay(path)));
}

void CNamespaceListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !isEditingLabel()) {
        DeleteCurrentFile(true);
        return;
    }
    QListView::keyPressEvent(event);
}

void CNamespaceListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    const int row = GetCurrentIndex();
    if (row < 0 || row >= m_model.rowCount())
        return;
    const FolderItemModel::Item& item = m_model.item(row);
    if (item.isFolder && item.editedPath.empty()) {
        if (!m_tree)
            tell(uiText(shell_text::kNoTree));
        else
            m_tree->SelectChildContaining(item.name);
        return;
    }
    OpenItemFile(m_model.pathOf(row));
}

void CNamespaceListView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    SelectItem(index.row(), true);
    const FolderItemModel::Item& item = m_model.item(index.row());
    if (item.isFolder && item.editedPath.empty())
        showFolderMenu(m_model.pathOf(index.row()), event->globalPos());
    else
        showFileMenu(index.row(), event->globalPos());
}

void CNamespaceListView::showFileMenu(int row, const QPoint& globalPos)
{
    const std::string path = m_model.pathOf(row);
    QMenu menu(this);
    connect(menu.addAction(uiText(shell_text::kOpen)), &QAction::triggered, this,
            [this, path] { OpenItemFile(path); });
    connect(menu.addAction(uiText(shell_text::kRename)), &QAction::triggered, this,
            [this, row] { edit(m_model.index(row)); });
    connect(menu.addAction(uiText(shell_text::kMoveToTrash)), &QAction::triggered, this,
            [this] { DeleteCurrentFile(true); });
    connect(menu.addAction(uiText(shell_text::kDeletePermanently)), &QAction::triggered, this,
            [this, path] {
                const QString name = pathToDisplay(fileNameOf(path));
                if (m_services.prompts &&
                    m_services.prompts->confirm(this, uiText(shell_text::kTitle),
                                                uiText(shell_text::kConfirmDelete).arg(name)))
                    DeleteCurrentFile(false);
            });
    menu.addSeparator();
    connect(menu.addAction(uiText(shell_text::kCopyPath)), &QAction::triggered, this,
            [path] { QApplication::clipboard()->setText(pathToDisplay(path)); });
    connect(menu.addAction(uiText(shell_text::kOpenContainingFolder)), &QAction::triggered, this,
            [this, path] {
                if (m_services.opener)
                    m_services.opener->openFolder(parentFolder(path));
            });
    menu.exec(globalPos);
}

void CNamespaceListView::showFolderMenu(const std::string& folder, const QPoint& globalPos)
{
    QMenu menu(this);
    addFolderActions(menu, folder, m_services.opener);
    menu.exec(globalPos);
}
