// Routines whose screens are not built yet: they do nothing until then.
#include "ui/messages.h"
#include "ui/menu.h"

void show_message(Game&, uint16_t) {}
void queue_message(Game&, uint16_t) {}
void run_message_step(Game&) {}
uint16_t centre_text(Game&, uint16_t, uint16_t cx, uint16_t y) { return uint16_t(y * 320 + cx); }
void refresh_menu(Game&, int16_t) {}
