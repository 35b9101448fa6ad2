#include "shell/instance_lock.h"

#include <QCryptographicHash>
#include <QDir>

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
  return QDir::temp().filePath("pimbrook-" + QString::fromLatin1(digest.left(16)) + ".lock");
}

}  // namespace pimbrook
