/*
 * Plays a sound file and waits for its end in a local event loop. The loop ends when the sound's
 * status and playing signals say so, or when a 30-second timer runs out.
 */
#include "sound_player.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "file_io.h"
#include "path_text.h"
#include "paths.h"
#include "user_folders.h"

void playSoundToEnd(const std::string& file)
{
    // A relative name is taken in the current folder.
    const std::string path = file.starts_with('/') ? file : joinPath(currentFolder(), file);
    const auto st = fileStatus(path);
    // A missing path, a folder or any other file that is not regular returns at once without
    // sound.
    if (!st || !S_ISREG(st->st_mode))
        return;
    QSoundEffect sound;
    QEventLoop loop;
    QObject::connect(&sound, &QSoundEffect::statusChanged, &loop, [&] {
        if (sound.status() == QSoundEffect::Ready)
            sound.play();
        else if (sound.status() == QSoundEffect::Error)
            loop.quit();
    });
    QObject::connect(&sound, &QSoundEffect::playingChanged, &loop, [&] {
        if (!sound.isPlaying() && sound.status() == QSoundEffect::Ready)
            loop.quit();
    });
    // However the sound system behaves, the program goes on after a while.
    constexpr int kLongestMs = 30000;
    QTimer::singleShot(kLongestMs, &loop, &QEventLoop::quit);
    // The source is set only after both handlers are connected, so the status change it causes
    // reaches them.
    sound.setSource(QUrl::fromLocalFile(pathToDisplay(path)));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
