// A voyage time in day ticks as the records show it.
#pragma once

#include <cstdint>

struct RecordTime {
    uint16_t days, hours, minutes;
};
// Minutes come from the remainder of the hours at 25/74 a tick, so a
// remainder of 178 shows 60.
RecordTime split_record_time(uint16_t ticks);
