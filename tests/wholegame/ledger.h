// The money of each company, followed poll by poll: a change of an office's
// cash or a ship's purse that neither the screens showed nor a rule of the
// days explains is a fault.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/image.h"

struct CompanyMoney {
    int64_t offices = 0, purses = 0;
    int32_t income = 0, expenses = 0, repairs = 0, wages = 0, debt = 0, taxes = 0;
    std::array<int32_t, FLEET_SIZE> purse{}, owed{}, location{};
    std::array<bool, FLEET_SIZE> in_use{}, in_service{};
    std::array<int32_t, WORTH_HISTORY_YEARS> history{};  // a new entry: the year closed
    static CompanyMoney of(const PlayerRecord& p);
};

class Ledger {
public:
    // The player's own turn: his money moves by what his screens showed.
    void begin_turn(const GameState& s, int player);
    // Between turns: the days run and only their rules move money.
    void end_turn(const GameState& s);
    void poll(const GameState& s);
    // An amount a screen showed, paid (negative) or received by the player on turn.
    void shown(int32_t amount) { shown_ += amount; }
    // Whatever the turn left unexplained, as faults.
    void close_turn(const GameState& s, const std::string& when);

    std::vector<std::string> faults;

private:
    void compare(const GameState& s);
    std::array<CompanyMoney, PLAYER_COUNT> last_{};
    int on_turn_ = -1;  // -1 while the days run
    int64_t unexplained_ = 0, shown_ = 0;
    std::array<int64_t, PLAYER_COUNT> day_drop_{}, day_wages_{};
    bool started_ = false;
    int last_year_ = 0, last_day_ = 0;
};
