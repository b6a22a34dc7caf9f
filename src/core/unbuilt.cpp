// Placeholder of the program until start-up and the main loop are built.
#include "core/program.h"
#include "game.h"

[[noreturn]] void run_program(Game& g) { g.machine.dos_terminate(0); }
