/*
 * Shows the platform's dialogs as modal Qt dialogs and turns their results back into standard
 * strings. The message, question and input boxes are static Qt calls with no parent window. The
 * file dialog is built by hand, owned by the active window, with one name filter per FileFilter
 * whose patterns get capital variants added. An empty title falls back to the application name,
 * and cancelling an input or file dialog gives no value.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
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

// "*.jpg;*.jpeg" becomes "*.jpg *.JPG *.jpeg *.JPEG": cameras often name
// photos in capitals, and some file dialogs match letter case.
QString Patterns(const std::string& patterns) {
  QStringList both;
  // SkipEmptyParts drops the empty pieces left by a doubled or trailing semicolon.
  for (const QString& pattern : QString::fromStdString(patterns).split(';', Qt::SkipEmptyParts)) {
    both << pattern;
    // A pattern already in capitals, or one with no letters, is added only once.
    if (pattern.toUpper() != pattern) both << pattern.toUpper();
  }
  return both.join(' ');
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text, const std::string& title) {
  QMessageBox::information(nullptr, Title(title), QString::fromStdString(text), QMessageBox::Ok);
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title) {
  // Only an explicit Yes counts; choosing No or closing the box gives false.
  return QMessageBox::question(nullptr, Title(title), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt, const std::string& title,
                                              const std::string& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(nullptr, Title(title), QString::fromStdString(prompt),
                                             QLineEdit::Normal, QString::fromStdString(initial), &ok);
  // ok is false on cancel, which tells a cancel apart from an accepted empty string.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<std::string> QtDialogs::ChooseFile(const std::string& title,
                                                 const std::vector<FileFilter>& filters) {
  QStringList nameFilters;
  for (const FileFilter& filter : filters)
    nameFilters << QString::fromStdString(filter.description) + " (" + Patterns(filter.patterns) + ")";
  // Owned by the window in front; the list shows each description as given,
  // without the patterns behind it.
  QFileDialog dialog(QApplication::activeWindow(), Title(title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile allows choosing only one file that already exists.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(nameFilters);
  // An accepted dialog with nothing selected is treated as a cancel; otherwise the first selected
  // path is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace pimbrook
