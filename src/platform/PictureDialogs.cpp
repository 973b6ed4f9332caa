// The dialogs for pictures of the board: what the picture shows and how large its cells are, and
// the platform's print dialog.
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "platform/Dialogs.h"

namespace kabefuda {

namespace {
// Looks text up in the context "PictureDialog". QT_TRANSLATE_NOOP at the calls only marks the
// literals for extraction, and must name the same context, or the lookup misses and the source
// text is shown.
QString Tr(const char* text) { return QCoreApplication::translate("PictureDialog", text); }
}  // namespace

std::optional<PictureChoice> Dialogs::ChoosePicture(QWidget*, const PictureChoice&, bool) { return std::nullopt; }

bool Dialogs::SetUpPrinter(QWidget*, QPrinter&) { return false; }

// Builds the dialog without running it. The object names set here are how ChoosePicture finds the
// controls again to read the answer.
QDialog* QtDialogs::MakePictureDialog(QWidget* parent, const PictureChoice& proposal, bool forPrinting) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("PictureDialog"));
  dialog->setWindowTitle(TranslatedDialogTitle());
  auto* column = new QVBoxLayout(dialog);

  auto* problem = new QRadioButton(Tr(QT_TRANSLATE_NOOP("PictureDialog", "問題だけ（白いマスに数）")), dialog);
  problem->setObjectName(QStringLiteral("PictureProblem"));
  auto* colours = new QRadioButton(Tr(QT_TRANSLATE_NOOP("PictureDialog", "今の色で")), dialog);
  colours->setObjectName(QStringLiteral("PictureColours"));
  // The group keeps exactly one of the two buttons checked, so the state of PictureColours alone
  // tells the whole choice.
  auto* content = new QButtonGroup(dialog);
  content->addButton(problem);
  content->addButton(colours);
  (proposal.WithColours ? colours : problem)->setChecked(true);
  column->addWidget(problem);
  column->addWidget(colours);

  auto* form = new QFormLayout();
  auto* cell = new QSpinBox(dialog);
  cell->setObjectName(QStringLiteral("PictureCellPixels"));
  // The range comes before the value: a spin box starts with 0 to 99, which would cut a proposal
  // of 128 down to 99. With the range set, a proposal of 200 becomes 128 and one of 2 becomes 4.
  cell->setRange(MinPictureCellPixels, MaxPictureCellPixels);
  cell->setValue(proposal.CellPixels);
  cell->setSuffix(Tr(QT_TRANSLATE_NOOP("PictureDialog", " ピクセル")));
  form->addRow(Tr(QT_TRANSLATE_NOOP("PictureDialog", "マスの大きさ")), cell);
  // The form was made without a parent; the column takes ownership of it here.
  column->addLayout(form);
  // A printed board is fitted to the page; only an image file has a cell size of its own.
  cell->setVisible(!forPrinting);
  // addRow made this label itself from the text, so it has to be asked for, and hidden along with
  // its field.
  if (auto* label = form->labelForField(cell)) label->setVisible(!forPrinting);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  // These connections end exec() with Accepted or Rejected, which ChoosePicture tests.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  column->addWidget(buttons);
  return dialog;
}

std::optional<PictureChoice> QtDialogs::ChoosePicture(QWidget* parent, const PictureChoice& proposal,
                                                      bool forPrinting) {
  std::unique_ptr<QDialog> dialog(MakePictureDialog(parent, proposal, forPrinting));
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  PictureChoice choice;
  // The names must match those given in MakePictureDialog, as the controls found are used
  // directly.
  choice.WithColours = dialog->findChild<QRadioButton*>(QStringLiteral("PictureColours"))->isChecked();
  // When printing, the hidden box still holds the proposal, so its cell size comes back as
  // proposed, within the allowed range.
  choice.CellPixels = dialog->findChild<QSpinBox*>(QStringLiteral("PictureCellPixels"))->value();
  return choice;
}

// The dialog works on the caller's printer itself, so after true the settings chosen are already
// in it.
bool QtDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(TranslatedDialogTitle());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kabefuda
