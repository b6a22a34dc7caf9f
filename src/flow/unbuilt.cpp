// Routines whose screens are not built yet: they do nothing until then.
#include "flow/game_flow.h"
#include "flow/records_screens.h"

void run_options_screen(Game&) {}
void run_opening_auctions(Game&) {}
void enter_balance_book_screen(Game&) {}
void handle_balance_book_screen(Game&) {}
