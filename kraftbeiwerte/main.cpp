/*
 * Hands the command line and kraftbeiwerte::Programm() to wind::ProgrammAusfuehren.
 */
#include "Kraftbeiwerte.h"
#include "Programmrahmen.h"

int main(int argc, char** argv) { return wind::ProgrammAusfuehren(argc, argv, kraftbeiwerte::Programm()); }
