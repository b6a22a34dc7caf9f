// Routines whose screens are not built yet: they do nothing until then.
#include "ui/messages.h"
#include "ui/menu.h"

void show_message(Game&, uint16_t) {}
void queue_message(Game&, uint16_t) {}
void run_message_step(Game&) {}
void refresh_menu(Game&, int16_t) {}
