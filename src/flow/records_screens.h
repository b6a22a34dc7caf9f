// The balance book and the best voyages.
#pragma once

#include <cstdint>

struct Game;

void enter_balance_book_screen(Game& g);
void handle_balance_book_screen(Game& g);
void enter_records_screen(Game& g);
void handle_records_screen(Game& g);
