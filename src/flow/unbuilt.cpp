// Routines whose screens are not built yet: they do nothing until then.
#include "flow/records_screens.h"

void enter_balance_book_screen(Game&) {}
void handle_balance_book_screen(Game&) {}
