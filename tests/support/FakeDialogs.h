// Scripted message boxes and file dialogs: every box shown is appended to Log, questions are
// answered from Answers, choices from ChoiceAnswers, file dialogs from OpenChoices and SaveChoices,
// and the options each file dialog was given are kept. Nothing waits for a person. The
// picture dialog answers from PictureChoices, and the print dialog sets the printer to write a PDF
// file to PrintFile.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/Dialogs.h"

namespace kabefuda::testing {

class FakeDialogs : public Dialogs {
 public:
  QStringList Log;
  std::deque<bool> Answers;  // AskYesCancel answers; Cancel when empty, so a stray question stops
  std::deque<std::optional<QString>> OpenChoices;  // cancelled when empty
  std::deque<std::optional<QString>> SaveChoices;
  std::optional<FileDialogOptions> LastOpenOptions;
  std::optional<FileDialogOptions> LastSaveOptions;
  std::deque<std::optional<PictureChoice>> PictureChoices;  // cancelled when empty
  std::optional<QString> PrintFile;                         // the print dialog is cancelled without one
  std::deque<std::optional<ChoiceAnswer>> ChoiceAnswers;     // closed when empty

  void ShowMessage(QWidget*, const QString& text) override { Log << QStringLiteral("Message ") + text; }
  bool AskYesCancel(QWidget*, const QString& text) override {
    Log << QStringLiteral("Ask ") + text;
    if (Answers.empty()) return false;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  void ShowError(QWidget*, const QString& text) override { Log << QStringLiteral("Error ") + text; }
  std::optional<PictureChoice> ChoosePicture(QWidget*, const PictureChoice&, bool forPrinting) override {
    Log << (forPrinting ? QStringLiteral("PictureDialog for printing") : QStringLiteral("PictureDialog"));
    return Next(PictureChoices);
  }
  bool SetUpPrinter(QWidget*, QPrinter& printer) override {
    Log << QStringLiteral("PrintDialog");
    if (!PrintFile) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*PrintFile);
    return true;
  }

  std::optional<ChoiceAnswer> AskChoice(QWidget*, const QString& text, const QStringList& items,
                                        const QStringList& buttons) override {
    Log << QStringLiteral("Choice ") + text + QStringLiteral("\n") + items.join(QStringLiteral("\n")) +
               QStringLiteral("\n[") + buttons.join(QLatin1Char('|')) + QLatin1Char(']');
    return Next(ChoiceAnswers);
  }

  bool Asked() const {
    for (const QString& line : Log) {
      if (line.startsWith(QStringLiteral("Ask "))) return true;
    }
    return false;
  }

 protected:
  std::optional<QString> RunOpenDialog(QWidget*, const FileDialogOptions& options) override {
    Log << QStringLiteral("OpenDialog");
    LastOpenOptions = options;
    return Next(OpenChoices);
  }
  std::optional<QString> RunSaveDialog(QWidget*, const FileDialogOptions& options) override {
    Log << QStringLiteral("SaveDialog ") + options.InitialName + QLatin1Char(' ') + QString::number(options.FilterIndex);
    LastSaveOptions = options;
    return Next(SaveChoices);
  }

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& q) {
    std::optional<T> v;
    if (q.empty()) return v;
    v.swap(q.front());
    q.pop_front();
    return v;
  }
};

}  // namespace kabefuda::testing
