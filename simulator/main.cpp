// orbiscope: the forms ground-track simulator.
#include <QApplication>

#include "dialogues.h"
#include "orbiscope.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The forms take turns on the screen: the program ends when the user
  // confirms "Quitter", not when a form is hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  DialoguesQt dialogues;
  auto orbiscope =
      DemarrerOrbiscope(dialogues, CandidatsTempolib(QCoreApplication::applicationDirPath()));
  if (!orbiscope) return 1;
  QObject::connect(orbiscope.get(), &Orbiscope::fin, &application,
                   [] { QCoreApplication::exit(0); });
  return application.exec();
}
