// rezozez: a month calendar in a window, opening on the current month.
#include <QApplication>

#include "icone_rezozez.h"
#include "rezozez.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("REZOZEZ");
  application.setWindowIcon(IconeRezozez());
  Rezozez dialogue;
  dialogue.show();
  // Closing the dialog closes the last window, which ends the program.
  return application.exec();
}
