#include "desktop/instance_lock.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QtGlobal>

namespace pimbrook {

InstanceLock::InstanceLock(const std::string& programFolder) : lock_(LockPath(programFolder)) {
  // A live holder keeps its lock however long it runs.
  lock_.setStaleLockTime(0);
}

bool InstanceLock::TryAcquire() {
  if (lock_.isLocked() || lock_.tryLock(0)) return true;
  // Only a lock held by a running copy refuses; a temporary folder that
  // cannot take the lock must not keep the game from starting.
  return lock_.error() != QLockFile::LockFailedError;
}

QString InstanceLock::LockPath(const std::string& programFolder) {
  const QString folder = QDir(QString::fromStdString(programFolder)).absolutePath();
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
  // One copy per user: children logged in at once each play their own game.
  const QString user = QString::number(::getuid());
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() || !QDir(runtime).exists()) runtime = QDir::tempPath();
  return QDir(runtime).filePath("pimbrook-" + user + "-" + QString::fromLatin1(digest.left(16)) + ".lock");
}

}  // namespace pimbrook
