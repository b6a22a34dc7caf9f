// Measurements on rendered mono samples: pitch from zero crossings, level.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace audio {

// Frequency from the upward zero crossings in [begin, end), each placed
// between its two samples; 0 when fewer than two crossings.
inline double measured_frequency(const std::vector<int16_t>& s, size_t begin, size_t end,
                                 int rate) {
    end = std::min(end, s.size());
    double first = -1, last = -1;
    int count = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            double t = double(i - 1) + double(-s[i - 1]) / double(s[i] - s[i - 1]);
            if (first < 0) first = t;
            last = t;
            ++count;
        }
    }
    if (count < 2) return 0;
    return (count - 1) * double(rate) / (last - first);
}

inline int peak(const std::vector<int16_t>& s, size_t begin, size_t end) {
    end = std::min(end, s.size());
    int p = 0;
    for (size_t i = begin; i < end; ++i) p = std::max(p, std::abs(int(s[i])));
    return p;
}

inline double rms(const std::vector<int16_t>& s, size_t begin, size_t end) {
    end = std::min(end, s.size());
    if (end <= begin) return 0;
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(end - begin));
}

// F-number and block to Hz, as the chip defines its pitch.
inline double note_frequency(int fnum, int block) {
    return fnum * 49716.0 / double(1 << (20 - block));
}

}  // namespace audio
