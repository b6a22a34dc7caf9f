// The program's entry: start-up, then the main loop; ends only through exit_program.
#pragma once

struct Game;

[[noreturn]] void run_program(Game& g);
