// Routines whose screens are not built yet: they do nothing until then.
#include "flow/start.h"
#include "flow/records_screens.h"

void play_logo_sequence(Game&) {}
void play_intro(Game&) {}
void run_start_menu(Game&) {}
void enter_balance_book_screen(Game&) {}
void handle_balance_book_screen(Game&) {}
void handle_records_screen(Game&) {}
