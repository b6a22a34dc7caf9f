// Routines whose screens are not built yet: they do nothing until then.
#include "music/music.h"

int16_t detect_fm_chip(Game&) { return -1; }
void stop_music(Game&) {}
