#include "Lastaro3D.h"
#include "Programmrahmen.h"

int main(int argc, char** argv) { return wind::ProgrammAusfuehren(argc, argv, lastaro3d::Programm()); }
