// The bank: its menu items, texts and the loan's limits.
#pragma once

#include <cstdint>

#include "state/records.h"

enum : uint16_t {
    ITEM_LOAN = 0x2D1,
    ITEM_REPAY = 0x2D2,
    ITEM_LOAN_STEP = 0x2D3,
    ITEM_TAKE_LOAN = 0x2D4,
    ITEM_REPAY_CONFIRM = 0x2D5,
    ITEM_REPAY_BACK = 0x2D6,
    ITEM_REPAY_STEP = 0x2D7,
    ITEM_LOAN_BACK = 0x1B7,
    TEXT_TERM_RUNNING = 0x2DE,
    TEXT_BACK_FROM_LOAN = 0x2E0,
    TEXT_BACK_FROM_REPAYMENT = 0x2E1,
    TEXT_LOAN_OFFER = 0x2E2,
    TEXT_AMOUNT_ZERO = 0x2E4,
    TEXT_LOAN_TAKEN = 0x2E5,
    TEXT_NO_DEBT = 0x2E7,
    TEXT_REPAY_IN_TERM = 0x2EA,
    TEXT_REPAY_AFTER_TERM = 0x2EC,
    TEXT_REPAYMENT_STEP = 0x2EE,
    TEXT_DEBT_REPAID = 0x2EF,
    TEXT_NOTHING_REPAID = 0x2F1,
};

// The largest debt whose interest per period (a 365th) fits 16 bits.
constexpr int32_t LOAN_DEBT_CEILING = 365 * 65536 - 1;

// What the bank lends on top of `debt`: half the company value, no more than
// keeps the debt at or below the ceiling, and never below 0.
int32_t loan_limit(int32_t half_worth, int32_t debt);
// The interest added per period on `debt`, held at 65,535.
uint16_t period_interest(int32_t debt);
