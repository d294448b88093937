// The questions and messages the forms put to the user, behind one interface
// so that the forms can be driven without a person in front of them.
#pragma once

#include <QString>

class QWidget;

class Dialogues {
 public:
  virtual ~Dialogues() = default;
  // A message box with an OK button.
  virtual void message(QWidget* parent, const QString& titre, const QString& texte) = 0;
  // A yes/no question; true for yes.
  virtual bool question(QWidget* parent, const QString& titre, const QString& texte) = 0;
  // A line of text typed by the user, opening with `texteInitial`; empty when
  // the user cancels.
  virtual QString saisieTexte(QWidget* parent, const QString& titre, const QString& invite,
                              const QString& texteInitial) = 0;
};

// The same through Qt's modal message boxes and input dialog.
class DialoguesQt : public Dialogues {
 public:
  void message(QWidget* parent, const QString& titre, const QString& texte) override;
  bool question(QWidget* parent, const QString& titre, const QString& texte) override;
  QString saisieTexte(QWidget* parent, const QString& titre, const QString& invite,
                      const QString& texteInitial) override;
};
