// The music driver: chip detection and the song player.
#pragma once

#include <cstdint>

struct Game;

int16_t detect_fm_chip(Game& g);
void stop_music(Game& g);
