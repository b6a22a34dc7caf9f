// The first things a player sees: logo, intro and the start menu.
#pragma once

#include <cstdint>

struct Game;

void play_logo_sequence(Game& g);
void play_intro(Game& g);
void run_start_menu(Game& g);
