// Routines whose screens are not built yet: they do nothing until then.
#include "flow/records_screens.h"

void enter_balance_book_screen(Game&) {}
void handle_balance_book_screen(Game&) {}
void enter_records_screen(Game&) {}
void handle_records_screen(Game&) {}
uint16_t check_voyage_record(Game&, ShipRecord&, PlayerRecord&) { return 0; }
void show_final_ranking(Game&) {}
