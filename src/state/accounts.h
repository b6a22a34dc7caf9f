// Paying accounts: the purse of one of the current player's ships in the
// current port, or the cash of his office there, pays on the port screens.
#pragma once

#include <cstdint>

struct Game;
struct ShipRecord;
struct OfficeRecord;

struct AccountComparison {
    int32_t difference;  // balance - amount
    bool covers;         // balance >= amount
};

void build_account_list(Game& g);
void select_next_account(Game& g);
void select_account_of_holder(Game& g);
AccountComparison compare_account_balance(Game& g, int32_t amount);
bool debit_account(Game& g, int32_t amount);  // false (short): nothing changed
void credit_account(Game& g, int32_t amount);
void format_account_balance(Game& g);

// The paying account's balance, 0 when there is none.
int32_t account_balance(Game& g);
// The paying ship, or nullptr when the office pays or nobody does.
ShipRecord* paying_ship(Game& g);
