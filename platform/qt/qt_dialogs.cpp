#include "platform/qt/qt_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace pimbrook {

namespace {

QString Title(const std::string& title) {
  return title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
}

// "JPEG Files" with "*.jpg;*.jpeg" becomes "JPEG Files (*.jpg *.jpeg)".
QString FilterText(const std::vector<FileFilter>& filters) {
  QStringList parts;
  for (const FileFilter& filter : filters) {
    QString patterns = QString::fromStdString(filter.patterns);
    patterns.replace(';', ' ');
    parts << QString::fromStdString(filter.description) + " (" + patterns + ")";
  }
  return parts.join(";;");
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text, const std::string& title) {
  QMessageBox::information(nullptr, Title(title), QString::fromStdString(text), QMessageBox::Ok);
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title) {
  return QMessageBox::question(nullptr, Title(title), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt, const std::string& title,
                                              const std::string& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(nullptr, Title(title), QString::fromStdString(prompt),
                                             QLineEdit::Normal, QString::fromStdString(initial), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<std::string> QtDialogs::ChooseFile(const std::string& title,
                                                 const std::vector<FileFilter>& filters) {
  const QString file = QFileDialog::getOpenFileName(nullptr, Title(title), QString(), FilterText(filters));
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace pimbrook
