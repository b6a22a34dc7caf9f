// The balance book and the best voyages.
#pragma once

#include <cstdint>

struct Game;
struct PlayerRecord;
struct ShipRecord;

void enter_balance_book_screen(Game& g);
void handle_balance_book_screen(Game& g);
void enter_records_screen(Game& g);
void handle_records_screen(Game& g);
// A ship's arrival against the best voyages: 0xFFFF after a new record was
// stored and shown, else 0.
uint16_t check_voyage_record(Game& g, ShipRecord& ship, PlayerRecord& owner);
// The final ranking; returns after its last page.
void show_final_ranking(Game& g);
