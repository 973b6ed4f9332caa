// Qt's message boxes and file dialogs set up the way the program uses them.
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>
#include <memory>

namespace kabefuda {

// The same text as DialogTitle, as a source text of its own.
QString TranslatedDialogTitle() { return QCoreApplication::translate("Dialogs", "かべふだ"); }

// Splits on "|" and pairs the parts up: "Text|*.txt;*.csv|All|*" gives four parts and so the two
// entries "Text (*.txt *.csv)" and "All (*)".
QStringList QtNameFiltersOf(const QString& programFilter) {
  const QStringList parts = programFilter.split(QLatin1Char('|'));
  QStringList filters;
  // The bound k + 1 stops before a description left without a pattern. An empty filter splits into
  // a single empty part, so it gives no entries at all.
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    // Qt separates the masks of one entry by blanks where the program uses ";".
    QStringList masks = parts[k + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A blank typed after ";" would otherwise add to the blank that separates the masks in Qt's
    // form.
    for (QString& mask : masks) mask = mask.trimmed();
    filters << parts[k] + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

QString QtFilterOf(const QString& programFilter) { return QtNameFiltersOf(programFilter).join(QStringLiteral(";;")); }

namespace {

QMessageBox* MakeBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
  auto* box = new QMessageBox(icon, TranslatedDialogTitle(), text, buttons, parent);
  box->setTextFormat(Qt::PlainText);
  // A first line of letters spaced out with ideographic spaces, centred by them ("　　お　め　で
  // と　う　　"), stays so on screen; a screen reader is handed it closed up, as the one word it
  // is. Other texts (a file name with such a space, say) are read as shown.
  if (text.startsWith(QChar(0x3000))) {
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString word = text.left(lineEnd).remove(QChar(0x3000));
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      label->setAccessibleName(lineEnd < 0 ? word : word + text.mid(lineEnd));
  }
  return box;
}

// Shows a box modally and answers the button that closed it.
QMessageBox::StandardButton RunBox(QMessageBox* made) {
  // Takes over the box and deletes it on return, even when it has a parent; Qt then also removes
  // it from the parent's children.
  std::unique_ptr<QMessageBox> box(made);
  box->exec();
  return box->standardButton(box->clickedButton());
}

QFileDialog* MakeFileDialog(QWidget* parent, const FileDialogOptions& options) {
  auto* dialog = new QFileDialog(parent, TranslatedDialogTitle());
  const QStringList filters = QtNameFiltersOf(options.Filter);
  dialog->setNameFilters(filters);
  // FilterIndex counts from 1, so 2 picks filters[1]. An index outside the list leaves Qt's own
  // preselection. The filters must be set before one can be selected.
  if (options.FilterIndex >= 1 && options.FilterIndex <= filters.size()) {
    dialog->selectNameFilter(filters[options.FilterIndex - 1]);
  }
  dialog->setDefaultSuffix(options.DefaultExtension);
  // The folder is set before the name, since a bare InitialName is taken to lie in the dialog's
  // folder.
  dialog->setDirectory(QDir(options.InitialFolder).absolutePath());
  dialog->selectFile(options.InitialName);
  if (!options.Places.isEmpty()) {
    // setSidebarUrls replaces the whole list, so the new one starts from the places already there.
    // The contains test keeps a folder from appearing twice, also when Places repeats it.
    QList<QUrl> places = dialog->sidebarUrls();
    for (const QString& folder : options.Places) {
      const QUrl url = QUrl::fromLocalFile(QDir(folder).absolutePath());
      if (!places.contains(url)) places << url;
    }
    dialog->setSidebarUrls(places);
  }
  return dialog;
}

// Owns and deletes the dialog it is given. The answer is made absolute, which the callers in
// Dialogs rely on when they move the current folder.
std::optional<QString> RunFileDialog(QFileDialog* made) {
  std::unique_ptr<QFileDialog> dialog(made);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return QFileInfo(files.first()).absoluteFilePath();
}

}  // namespace

QMessageBox* QtDialogs::MakeMessageBox(QWidget* parent, const QString& text) {
  return MakeBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

QMessageBox* QtDialogs::MakeQuestionBox(QWidget* parent, const QString& text) {
  QMessageBox* box = MakeBox(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::Cancel);
  // Enter answers Yes unless the focus has been moved to Cancel.
  box->setDefaultButton(QMessageBox::Yes);
  // Escape and the title bar's close button answer Cancel: only an explicit Yes goes on.
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

QMessageBox* QtDialogs::MakeErrorBox(QWidget* parent, const QString& text) {
  return MakeBox(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

QFileDialog* QtDialogs::MakeOpenDialog(QWidget* parent, const FileDialogOptions& options) {
  QFileDialog* dialog = MakeFileDialog(parent, options);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // Only a file that exists is accepted here; the save dialog takes AnyFile so that a new name can
  // be typed.
  dialog->setFileMode(QFileDialog::ExistingFile);
  return dialog;
}

QFileDialog* QtDialogs::MakeSaveDialog(QWidget* parent, const FileDialogOptions& options) {
  QFileDialog* dialog = MakeFileDialog(parent, options);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // With this option off, Qt itself asks before an existing file is chosen, which is the
  // confirmation ChooseFileToSave promises.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  return dialog;
}

void QtDialogs::ShowMessage(QWidget* parent, const QString& text) { RunBox(MakeMessageBox(parent, text)); }

bool QtDialogs::AskYesCancel(QWidget* parent, const QString& text) {
  return RunBox(MakeQuestionBox(parent, text)) == QMessageBox::Yes;
}

void QtDialogs::ShowError(QWidget* parent, const QString& text) { RunBox(MakeErrorBox(parent, text)); }

std::optional<QString> QtDialogs::RunOpenDialog(QWidget* parent, const FileDialogOptions& options) {
  return RunFileDialog(MakeOpenDialog(parent, options));
}

std::optional<QString> QtDialogs::RunSaveDialog(QWidget* parent, const FileDialogOptions& options) {
  return RunFileDialog(MakeSaveDialog(parent, options));
}

}  // namespace kabefuda
