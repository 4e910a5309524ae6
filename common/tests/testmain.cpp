// main of the widget tests: an offscreen QApplication, messages recorded, then the tests.
// With "--als-programm ARGS…" the executable is the small program of programmrahmen_test
// instead, so its command line can be run as a process.
#include "Meldungen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

int TestprogrammAusfuehren(int argc, char** argv);

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--als-programm") == 0) {
    argv[1] = argv[0];
    return TestprogrammAusfuehren(argc - 1, argv + 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wind::Meldungsdienst::aufzeichnen(true);
  return RUN_ALL_TESTS();
}
