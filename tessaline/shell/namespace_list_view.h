#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QListView>

#include "folder_item_model.h"
#include "folder_watch.h"
#include "shell_file_operation.h"
#include "shell_services.h"
#include "undo_history.h"

class CNamespaceTreeView;

// The list of one folder's items, bound to the folder tree: it fills itself from the folder,
// filters by file-name ending, keeps one current item and its path, renames the current file
// by label editing, and moves, copies and deletes it, keeping the list consistent.
class CNamespaceListView : public QListView
{
    Q_OBJECT

public:
    explicit CNamespaceListView(ShellServices services, QWidget* parent = nullptr);

    void SetTree(CNamespaceTreeView* tree) { m_tree = tree; }
    void AddExtension(std::string ending) { m_extensions.push_back(std::move(ending)); }
    void clearExtensions() { m_extensions.clear(); }
    const std::vector<std::string>& extensions() const { return m_extensions; }
    void setIncludeFolders(bool include) { m_includeFolders = include; }

    void Refresh();
    int GetCurrentIndex() const;
    int GetCurrentFileIndex() const;
    std::string GetCurrentPath() const { return m_current.path; }
    int itemCount() const { return m_model.rowCount(); }
    // The folder the list shows; empty before the first fill.
    const std::string& shownFolder() const { return m_model.folder(); }
    QString itemLabel(int row) const { return m_model.item(row).label; }
    // The path of item `row`; empty outside the list.
    std::string itemPath(int row) const
    {
        return row >= 0 && row < itemCount() ? m_model.pathOf(row) : std::string();
    }
    bool isEditingLabel() const { return state() == EditingState; }

    // What a move or copy does with a file of the same name at the destination.
    enum class Replace
    {
        Nothing, // it stays; the request fails with "File exists"
        ToTrash, // the user chose to replace it: it goes to the trash first
        ForGood, // the user chose to replace it, and deletions are not to the trash
    };

    void SelectItem(int index, bool select);
    bool DeleteCurrentFile(bool allowUndo);
    bool MoveCurrentFile(const std::string& folder, Replace replace = Replace::Nothing);
    bool CopyCurrentFile(const std::string& folder, Replace replace = Replace::Nothing);
    // The last move or copy failed because a file of the name appeared at the destination
    // after it was checked: not reported, for the caller to handle as a name clash.
    bool lastTransferClashed() const { return m_lastTransferClashed; }

    const ShellServices& services() const { return m_services; }
    // Told of every change the list makes to files (move, copy, deletion, rename), so it can
    // be taken back.
    void setUndoRecorder(std::function<void(UndoStep)> recorder)
    {
        m_undoRecorder = std::move(recorder);
    }
    // Makes the item of `path` current, when the list shows it.
    bool selectPath(const std::string& path);

    // Gives the keyboard back to the list, on `row`, after a label edit.
    void focusItemAfterEdit(int row);

    virtual void RemoveItem(int index);
    virtual void SetItemLabel(int index, const QString& text);
    virtual void FillFromFolder(const std::string& folder);
    virtual void OpenItemFile(const std::string& path);

protected:
    // No item is current any more; the selection stays as it is.
    void forgetCurrent() { setCurrent(-1); }

    virtual void OnFileItemSelected(int /*index*/) {}
    virtual void OnFolderItemSelected(int /*index*/) {}
    virtual void OnFillFinished() {}
    // The folder changed on disk and the list was brought up to date, its current item kept.
    virtual void OnFolderChanged() {}
    // A removal took the last item: nothing is current any more.
    virtual void OnNothingCurrent() {}

    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Runs one request on the current file; false when there is none.
    bool
    runOnCurrentFile(FileOp op, const std::string& destination, bool allowUndo,
                     std::function<void(const std::string&, const TrashEntry*)> deleted = nullptr,
                     bool replaceExisting = false, FileErrorReporter* reporter = nullptr);
    // Moves or copies the current file into `folder`; the step to record, without items when
    // nothing was done.
    UndoStep transferCurrentFile(const std::string& folder, bool move, Replace replace);
    void recordUndo(UndoStep step);
    bool afterRemovalAttempt();
    // The trash refused the file: whether the user wants it deleted for good (default No).
    bool askPermanentDelete(const FileError& refusal);
    // Makes `row` the current item (-1: none); its path comes from the model.
    void setCurrent(int row);
    // Reads the folder again after it changed on disk, keeping the current item and the
    // scroll position; a current file that went is replaced as after a deletion.
    void followDisk(const std::string& folder);
    std::optional<std::vector<FolderEntry>> readFolder(const std::string& folder) const;
    void showFileMenu(int row, const QPoint& globalPos);
    void showFolderMenu(const std::string& folder, const QPoint& globalPos);
    void tell(const QString& text);

    ShellServices m_services;
    std::function<void(UndoStep)> m_undoRecorder;
    FolderItemModel m_model;
    CNamespaceTreeView* m_tree = nullptr;
    std::vector<std::string> m_extensions;
    bool m_includeFolders = true;
    // The current item, its row and path always set together.
    struct Current
    {
        int index = -1;
        std::string path;
    };
    Current m_current;
    bool m_removing = false;
    bool m_lastTransferClashed = false;
    FolderWatch m_watch;
};
