// Routines whose screens are not built yet: they do nothing until then.
#include "ui/pointer.h"
#include "ui/command_keys.h"
#include "ui/messages.h"
#include "ui/menu.h"
#include "ui/format.h"

void init_mouse(Game&) {}
void poll_pointer(Game&) {}
void track_button_clicks(Game&) {}
void draw_pointer_cursor(Game&) {}
void restore_dirty_rects(Game&) {}
void handle_command_keys(Game&) {}
void flush_keyboard(Game&) {}
void show_message(Game&, uint16_t) {}
void queue_message(Game&, uint16_t) {}
void run_message_step(Game&) {}
void refresh_menu(Game&, int16_t) {}
void format_number16(uint16_t, TextArg&) {}
void format_number32(uint32_t, TextArg&) {}
void format_money(int32_t, TextArg&) {}
