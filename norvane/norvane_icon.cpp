#include "norvane_icon.h"

// The artwork is compiled into a static library, whose resources register only when asked.
static void registerArtwork()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(norvane);
        return true;
    }();
    (void)registered;
}

QIcon norvaneIcon()
{
    registerArtwork();
    return QIcon(QStringLiteral(":/norvane.svg"));
}
