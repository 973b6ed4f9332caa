// A question answered by buttons that say what they do, about one of several items: the box the
// recovery of unsaved work asks with (restore, discard or keep for later, for one of the copies).
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/Dialogs.h"

namespace kabefuda {

std::optional<ChoiceAnswer> Dialogs::AskChoice(QWidget*, const QString&, const QStringList&, const QStringList&) {
  return std::nullopt;
}

QDialog* QtDialogs::MakeChoiceDialog(QWidget* parent, const QString& text, const QStringList& items,
                                     const QStringList& buttons) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("ChoiceDialog"));
  dialog->setWindowTitle(TranslatedDialogTitle());
  auto* column = new QVBoxLayout(dialog);
  auto* label = new QLabel(text, dialog);
  label->setObjectName(QStringLiteral("ChoiceText"));
  column->addWidget(label);

  // One item is part of the question; several are a list to choose from, the first chosen.
  auto* list = new QListWidget(dialog);
  list->setObjectName(QStringLiteral("ChoiceItems"));
  list->addItems(items);
  list->setCurrentRow(0);
  list->setAccessibleName(text);
  list->setVisible(items.size() > 1);
  if (items.size() == 1) label->setText(text + QLatin1Char('\n') + items.first());
  column->addWidget(list);

  auto* box = new QDialogButtonBox(dialog);
  for (qsizetype k = 0; k < buttons.size(); ++k) {
    QPushButton* button = box->addButton(buttons[k], QDialogButtonBox::ActionRole);
    button->setObjectName(QStringLiteral("ChoiceButton%1").arg(k));
    button->setDefault(k == 0);
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, k] { dialog->done(static_cast<int>(k) + 1); });
  }
  column->addWidget(box);
  return dialog;
}

std::optional<ChoiceAnswer> QtDialogs::AskChoice(QWidget* parent, const QString& text, const QStringList& items,
                                                 const QStringList& buttons) {
  std::unique_ptr<QDialog> dialog(MakeChoiceDialog(parent, text, items, buttons));
  const int result = dialog->exec();
  if (result <= 0) return std::nullopt;  // closed, or Escape
  const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ChoiceItems"));
  return ChoiceAnswer{result - 1, std::max(0, list->currentRow())};
}

}  // namespace kabefuda
