/*
 * Wraps a QSystemTrayIcon owned as a child object, passing showing, hiding and visibility straight
 * through, and reports only double-click activations, as doubleClicked.
 */
#include "tray_icon.h"

#include <QSystemTrayIcon>

#include "resource.h"

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent), m_icon(new QSystemTrayIcon(this))
{
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    Q_EMIT doubleClicked();
            });
}

bool SystemTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::add(const QIcon& icon, const QString& tip)
{
    m_icon->setIcon(icon);
    // The tip is cut to at most kTrayTipLimit characters before it is set.
    m_icon->setToolTip(tip.left(kTrayTipLimit));
    m_icon->show();
}

void SystemTrayIcon::remove()
{
    m_icon->hide();
}

bool SystemTrayIcon::isShown() const
{
    return m_icon->isVisible();
}
