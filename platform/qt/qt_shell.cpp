/*
 * Passes the address to QDesktopServices to open with the desktop's default handler; its result is
 * ignored.
 */
#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace pimbrook {

void QtShell::OpenUrl(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace pimbrook
