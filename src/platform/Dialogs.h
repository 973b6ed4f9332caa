// Message boxes and file dialogs, behind one small interface so that tests can answer them from a
// script. QtDialogs shows Qt's own boxes and dialogs; tests/support/FakeDialogs.h stands in for it.
//
// File filters are written the program's way, "description|pattern|description|pattern|...",
// where a pattern may list several masks separated by ";". QtFilterOf turns that into Qt's
// "description (pattern);;..." form.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace kabefuda {

struct FileDialogOptions {
  QString Filter;            // the program's "description|pattern|..." form
  int FilterIndex = 1;       // 1-based entry of Filter preselected
  QString DefaultExtension;  // added to a typed name without an extension, e.g. "txt"
  QString InitialName;       // proposed in the name box
  QString InitialFolder;     // a relative folder is taken from the process's current folder
  QStringList Places;        // folders added to the dialog's side bar, after its own places
};

// The Qt name filters of a program filter, one per description/pattern pair. A trailing
// description without a pattern is dropped.
QStringList QtNameFiltersOf(const QString& programFilter);
// The same joined with ";;", as QFileDialog::getOpenFileName takes them.
QString QtFilterOf(const QString& programFilter);

// What a picture of the board shows and, for an image file, how large a cell is drawn.
struct PictureChoice {
  bool WithColours = false;  // false: the problem alone
  int CellPixels = 32;
};
inline constexpr int MinPictureCellPixels = 4;
inline constexpr int MaxPictureCellPixels = 128;

// The answer to a choice among items: the button pressed (0-based) and the item chosen with it.
struct ChoiceAnswer {
  int Button = 0;
  int Item = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A plain box with an OK button.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
  // A warning box with Yes and Cancel: true only for Yes. Cancel, Escape or closing gives false.
  virtual bool AskYesCancel(QWidget* parent, const QString& text) = 0;
  // A failed file operation.
  virtual void ShowError(QWidget* parent, const QString& text) = 0;

  // The file dialogs, opening in options.InitialFolder: the chosen file's absolute path, or
  // nothing when the dialog was cancelled. What the chosen file's folder means (the folder of the
  // file on show) is the caller's; the process's current folder stays where it is.
  std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogOptions& options) {
    return RunOpenDialog(parent, options);
  }
  // Asks before overwriting an existing file.
  std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogOptions& options) {
    return RunSaveDialog(parent, options);
  }
  // The save dialog for a picture of the board.
  std::optional<QString> ChoosePictureFile(QWidget* parent, const FileDialogOptions& options) {
    return RunSaveDialog(parent, options);
  }

  // What a picture shows and, unless it is for printing, its cell size (PictureDialogs.cpp);
  // nothing when cancelled. The base answers nothing, as a dialog nobody answers.
  virtual std::optional<PictureChoice> ChoosePicture(QWidget* parent, const PictureChoice& proposal, bool forPrinting);
  // The platform's print dialog for printer: true when printing should go ahead. The base
  // answers false.
  virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer);

  // A question whose buttons say what they do, about one of items (the first chosen to begin
  // with; a list to choose from when there are several): the button pressed and the item, or
  // nothing when the box was closed or Escape pressed (ChoiceDialog.cpp). The base answers nothing.
  // Precondition: items and buttons are not empty.
  virtual std::optional<ChoiceAnswer> AskChoice(QWidget* parent, const QString& text, const QStringList& items,
                                                const QStringList& buttons);

 protected:
  // The dialog itself: the absolute path of the chosen file, or nothing.
  virtual std::optional<QString> RunOpenDialog(QWidget* parent, const FileDialogOptions& options) = 0;
  virtual std::optional<QString> RunSaveDialog(QWidget* parent, const FileDialogOptions& options) = 0;
};

// Qt's own message boxes and file dialogs.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  bool AskYesCancel(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;

  // The boxes and dialogs as they are shown, for a look at their settings without running them.
  // The caller owns the result.
  static QMessageBox* MakeMessageBox(QWidget* parent, const QString& text);
  static QMessageBox* MakeQuestionBox(QWidget* parent, const QString& text);
  static QMessageBox* MakeErrorBox(QWidget* parent, const QString& text);
  static QFileDialog* MakeOpenDialog(QWidget* parent, const FileDialogOptions& options);
  static QFileDialog* MakeSaveDialog(QWidget* parent, const FileDialogOptions& options);
  // The picture dialog: content, and the cell size unless forPrinting.
  static QDialog* MakePictureDialog(QWidget* parent, const PictureChoice& proposal, bool forPrinting);
  // The choice dialog: text, the items (listed when there are several), a button per answer; it
  // ends with 1 + the index of the button pressed. Its list is "ChoiceItems".
  static QDialog* MakeChoiceDialog(QWidget* parent, const QString& text, const QStringList& items,
                                   const QStringList& buttons);

  std::optional<PictureChoice> ChoosePicture(QWidget* parent, const PictureChoice& proposal, bool forPrinting) override;
  bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<ChoiceAnswer> AskChoice(QWidget* parent, const QString& text, const QStringList& items,
                                        const QStringList& buttons) override;

 protected:
  std::optional<QString> RunOpenDialog(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> RunSaveDialog(QWidget* parent, const FileDialogOptions& options) override;
};

// The title of every box the program shows.
inline const QString DialogTitle = QStringLiteral("かべふだ");
// DialogTitle in the language shown.
QString TranslatedDialogTitle();

}  // namespace kabefuda
