#include "image_file_list.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <QKeyEvent>

#include "busy_cursor.h"
#include "conflict_resolver.h"
#include "file_entry.h"
#include "file_io.h"
#include "image_control.h"
#include "path_text.h"
#include "paths.h"
#include "picture_loader.h"
#include "shell_texts.h"

namespace {

// Why a picture file cannot be shown, in a few words.
std::string whyUnreadable(const std::string& path)
{
    std::error_code error;
    const int fd = openRegularFile(path, error);
    if (fd < 0)
        return error.message();
    ::close(fd);
    const auto st = fileStatus(path);
    if (st && st->st_size == 0)
        return "the file is empty";
    return std::string(shell_text::kUnreadablePicture);
}

std::string fill(std::string_view text, const std::string& one, const std::string& two)
{
    std::string out(text);
    if (const auto at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, one);
    if (const auto at = out.find("%2"); at != std::string::npos)
        out.replace(at, 2, two);
    return out;
}

} // namespace

bool isShownAsPicture(const std::string& path)
{
    return isPictureFile(path) || PictureLoader::readsEnding(path);
}

ImageFileList::ImageFileList(ShellServices services, QWidget* parent)
    : CNamespaceListView(services, parent)
{
    setIncludeFolders(false);
}

bool ImageFileList::event(QEvent* event)
{
    // Up, Down and Space are the window's keys (previous, next picture, fit to window): the
    // list does not claim them for its own navigation.
    if (event->type() == QEvent::ShortcutOverride && isWindowKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return CNamespaceListView::event(event);
}

bool ImageFileList::isWindowKey(const QKeyEvent* key) const
{
    const bool windowKey =
        key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Space;
    return windowKey && key->modifiers() == Qt::NoModifier && !isEditingLabel();
}

void ImageFileList::keyPressEvent(QKeyEvent* event)
{
    // Not even when the window's command cannot run now (at the ends, without a picture).
    if (isWindowKey(event)) {
        event->ignore();
        return;
    }
    CNamespaceListView::keyPressEvent(event);
}

void ImageFileList::OnFileItemSelected(int /*index*/)
{
    ShowCurrentPicture();
    UpdateStatus();
}

void ImageFileList::OnFolderItemSelected(int /*index*/)
{
    forgetShownPicture();
}

void ImageFileList::OnFillFinished()
{
    forgetShownPicture();
}

void ImageFileList::OnNothingCurrent()
{
    // However the last file went (the view's Delete, the list's menu, the Delete key): the
    // picture, the status line and the caption say that nothing is shown.
    ForgetCurrent();
    ShowControl(false);
    UpdateStatus();
}

void ImageFileList::SetItemLabel(int index, const QString& text)
{
    const bool current = index == GetCurrentIndex() && m_status.isPicture;
    CNamespaceListView::SetItemLabel(index, text);
    if (current && GetCurrentPath() != m_status.path) {
        m_status.path = GetCurrentPath(); // renamed: the caption and the status say so
        UpdateStatus();
    }
}

void ImageFileList::forgetShownPicture()
{
    if (!m_pictureShown)
        return;
    ShowControl(false);
    ForgetCurrent();
    UpdateStatus();
    m_pictureShown = false;
}

void ImageFileList::ForgetCurrent()
{
    forgetCurrent();
    m_status = {};
    m_isPicture = false;
    m_unreadable.clear();
    if (ImageControl)
        ImageControl->ClearImage();
}

void ImageFileList::ShowControl(bool requested)
{
    if (ImageControl)
        ImageControl->setVisible(requested && m_isPicture);
}

void ImageFileList::ShowCurrentPicture()
{
    const std::string path = GetCurrentPath();
    m_givenUp.clear();
    m_unreadable.clear();
    if (!path.empty() && isShownAsPicture(path)) {
        m_isPicture = true;
        BusyCursor busy;
        if (ImageControl) {
            ImageControl->FitToWindow(FitPicture);
            ImageControl->CenterImage(CenterPicture);
            ImageControl->OpenImageFile(path);
        }
        ShowControl(true);
        m_status.isPicture = true;
        m_status.path = path;
        if (ImageControl) {
            m_status.type = ImageControl->GetImageType();
            m_status.width = ImageControl->GetImageWidth();
            m_status.height = ImageControl->GetImageHeight();
            m_status.bitsPerPixel = ImageControl->GetBitsPerPixel();
            if (!ImageControl->hasImage())
                m_unreadable = whyUnreadable(path); // the area stays empty, and says why
        }
        const auto st = fileStatus(path);
        m_status.fileSize = st ? st->st_size : 0;
    } else {
        if (!path.empty())
            OpenItemFile(path);
        m_isPicture = false;
        m_status = {};
    }
    m_pictureShown = true;
    UpdateStatus();
    if (m_shownHandler)
        m_shownHandler();
}

void ImageFileList::UpdateStatus()
{
    if (!m_givenUp.empty())
        m_statusText = m_givenUp;
    else if (!m_unreadable.empty())
        m_statusText =
            fill(shell_text::kCannotShow, std::string(fileNameOf(m_status.path)), m_unreadable);
    else
        m_statusText = pictureStatusText(m_status);
    if (m_statusHandler)
        m_statusHandler(m_statusText, pictureTitleText(m_status));
}

void ImageFileList::SelectIndex(int index, bool select)
{
    if (index != -1) {
        SelectItem(index, select);
        return;
    }
    ForgetCurrent();
    ShowControl(false);
    UpdateStatus();
}

bool ImageFileList::DeleteCurrent(bool allowUndo)
{
    const bool result = DeleteCurrentFile(allowUndo);
    if (GetCurrentPath().empty()) {
        ForgetCurrent();
        ShowControl(false);
        UpdateStatus();
    }
    return result;
}

void ImageFileList::MoveCurrentTo(const std::string& folder)
{
    transferCurrentTo(folder, true);
}

void ImageFileList::CopyCurrentTo(const std::string& folder)
{
    transferCurrentTo(folder, false);
}

void ImageFileList::transferCurrentTo(const std::string& folder, bool move)
{
    const std::string current = GetCurrentPath();
    if (current.empty())
        return;
    CFileEntry place;
    place.SetPath(joinPath(folder, ""), 0);
    if (!place.DirectoryExists())
        place.CreateDirectoryChain(); // a failure shows in the request that follows
    const std::string name(fileNameOf(current));
    const std::string destination = joinPath(folder, name);
    // The picture is there already: the folder it is in (however it is written), or another
    // name of the same file. Nothing to do.
    const auto existing = fileStatus(destination);
    const auto self = existing ? fileStatus(current) : std::nullopt;
    if (existing && self && sameFile(*existing, *self)) {
        m_givenUp = fill(shell_text::kAlreadyThere, name,
                         pathToDisplay(joinPath(folder, "")).toStdString());
        UpdateStatus();
        m_givenUp.clear();
        return;
    }
    // Anything at all of that name (an empty file too) is asked about, never replaced unseen.
    int carriedOut = 0;
    if (pathExists(destination))
        carriedOut = ResolveConflict(current, destination, move);
    auto giveUp = [&] {
        // Nothing was chosen: the file there stays, the picture stays current.
        m_givenUp = fill(move ? shell_text::kNotMoved : shell_text::kNotCopied, name,
                         pathToDisplay(folder).toStdString());
        UpdateStatus();
        m_givenUp.clear();
    };
    if (carriedOut == 0) {
        if (pathExists(destination))
            return giveUp();
        if (move)
            MoveCurrentFile(folder);
        else
            CopyCurrentFile(folder);
        // Another program put a file of the name there after the check: a clash like any
        // other.
        if (lastTransferClashed() && pathExists(destination) &&
            ResolveConflict(current, destination, move) == 0)
            return giveUp();
    }
    if (move && GetCurrentPath().empty()) {
        ForgetCurrent();
        ShowControl(false);
        UpdateStatus();
    }
}

CNamespaceListView::Replace ImageFileList::replacing() const
{
    return UseRecyclingBin ? Replace::ToTrash : Replace::ForGood;
}

int ImageFileList::ResolveConflict(const std::string& current, const std::string& existing,
                                   bool move)
{
    ConflictResolver* resolver = services().conflicts;
    if (!resolver)
        return 0;
    const ConflictResolution answer = resolver->resolveConflict(current, existing, move);
    int result = 0;
    switch (answer.action) {
    case ConflictAction::None:
        break;
    case ConflictAction::DeleteCurrent:
        result = DeleteCurrentFile(true) ? 1 : 0; // to the trash, whatever the setting
        break;
    case ConflictAction::MoveOver:
        result = MoveCurrentFile(parentFolder(existing), replacing()) ? 1 : 0;
        break;
    case ConflictAction::CopyOver:
        result = CopyCurrentFile(parentFolder(existing), replacing()) ? 1 : 0;
        break;
    case ConflictAction::RenameCurrent:
        SetItemLabel(GetCurrentIndex(), uiText(answer.newName));
        result = 1;
        break;
    }
    if (answer.reload)
        ShowCurrentPicture();
    return result;
}
