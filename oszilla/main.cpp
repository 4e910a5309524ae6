/*
 * Starts the program by passing argc, argv and oszilla::Programm() to wind::ProgrammAusfuehren.
 */
#include "Oszilla.h"
#include "Programmrahmen.h"

int main(int argc, char** argv) { return wind::ProgrammAusfuehren(argc, argv, oszilla::Programm()); }
