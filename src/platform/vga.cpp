// The VGA: four planes of video memory, the registers the program sets, the
// DAC, the input status register's timing and the picture shown at each retrace.
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/machine.h"
#include "platform/machine_impl.h"

namespace platform {

namespace {

// The 70 Hz frame as the CRT controller draws it, in dot clocks: 449 lines of
// 800 dots, 400 of them shown (each of the 200 rows twice). A period begins
// with the vertical retrace; the picture starts after the top blanking.
constexpr uint64_t DOTS_PER_LINE = 800, SHOWN_DOTS = 640;
constexpr uint64_t LINES = 449;
constexpr uint64_t DOTS = LINES * DOTS_PER_LINE;
// The retrace is longer here than on a real card's 2 lines, so that a host
// that wakes late still finds it.
constexpr uint64_t RETRACE_LINES = 16;     // about 0.5 ms
constexpr uint64_t FIRST_SHOWN_LINE = 37;  // back porch after the retrace
constexpr uint64_t LAST_SHOWN_LINE = 436;  // then 12 lines front porch

struct FramePos {
    uint64_t start, length, dot;
};

// Pixel 4 i + k of out is byte i of plane k (planes 64 KiB apart).
void interleave_planes(const uint8_t* plane0, uint8_t* out, uint32_t count) {
    uint32_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane0 + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane0 + 65536 + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane0 + 2 * 65536 + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane0 + 3 * 65536 + i));
        const __m128i ab_lo = _mm_unpacklo_epi8(a, b), ab_hi = _mm_unpackhi_epi8(a, b);
        const __m128i cd_lo = _mm_unpacklo_epi8(c, d), cd_hi = _mm_unpackhi_epi8(c, d);
        __m128i* o = reinterpret_cast<__m128i*>(out + 4 * i);
        _mm_storeu_si128(o, _mm_unpacklo_epi16(ab_lo, cd_lo));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(ab_lo, cd_lo));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(ab_hi, cd_hi));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(ab_hi, cd_hi));
    }
#endif
    for (; i < count; ++i) {
        out[4 * i] = plane0[i];
        out[4 * i + 1] = plane0[65536 + i];
        out[4 * i + 2] = plane0[2 * 65536 + i];
        out[4 * i + 3] = plane0[3 * 65536 + i];
    }
}

// to[i] = from[4 i]: one plane's bytes out of a linear picture.
void gather_every_fourth(const uint8_t* from, uint8_t* to, uint32_t count) {
    uint32_t i = 0;
#ifdef __SSE2__
    const __m128i low = _mm_set1_epi32(0xFF);
    for (; i + 16 <= count; i += 16) {
        const __m128i* f = reinterpret_cast<const __m128i*>(from + 4 * i);
        const __m128i w0 = _mm_and_si128(_mm_loadu_si128(f), low);
        const __m128i w1 = _mm_and_si128(_mm_loadu_si128(f + 1), low);
        const __m128i w2 = _mm_and_si128(_mm_loadu_si128(f + 2), low);
        const __m128i w3 = _mm_and_si128(_mm_loadu_si128(f + 3), low);
        const __m128i h = _mm_packus_epi16(_mm_packs_epi32(w0, w1), _mm_packs_epi32(w2, w3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), h);
    }
#endif
    for (; i < count; ++i) to[i] = from[4 * i];
}

// The first nanosecond at which the frame has reached dot k.
uint64_t dot_time(const FramePos& f, uint64_t k) {
    return f.start + (k * f.length + DOTS - 1) / DOTS;
}

FramePos frame_pos(FrameCache& c, uint64_t t) {
    if (t < c.start || t >= c.end) {
        uint64_t n = frame_at_ns(t);
        c.start = retrace_start_ns(n);
        c.end = retrace_start_ns(n + 1);
        c.retrace_end = dot_time({c.start, c.end - c.start, 0}, RETRACE_LINES * DOTS_PER_LINE);
    }
    uint64_t length = c.end - c.start;
    return {c.start, length, (t - c.start) * DOTS / length};
}

uint8_t status_at_dot(uint64_t dot) {
    uint64_t line = dot / DOTS_PER_LINE, col = dot % DOTS_PER_LINE;
    bool retrace = line < RETRACE_LINES;
    bool shown = line >= FIRST_SHOWN_LINE && line <= LAST_SHOWN_LINE && col < SHOWN_DOTS;
    return uint8_t((retrace ? 0x08 : 0) | (shown ? 0 : 0x01));
}

// When the status next changes after the frame position f.
uint64_t status_edge_after(const FramePos& f) {
    uint64_t line = f.dot / DOTS_PER_LINE, col = f.dot % DOTS_PER_LINE;
    uint64_t next = DOTS;
    if (line < RETRACE_LINES) {
        next = RETRACE_LINES * DOTS_PER_LINE;
    } else if (line < FIRST_SHOWN_LINE) {
        next = FIRST_SHOWN_LINE * DOTS_PER_LINE;
    } else if (line <= LAST_SHOWN_LINE) {
        if (col < SHOWN_DOTS)
            next = line * DOTS_PER_LINE + SHOWN_DOTS;
        else if (line < LAST_SHOWN_LINE)
            next = (line + 1) * DOTS_PER_LINE;
    }
    return dot_time(f, next);
}

// Mode register defaults: sequencer 0-4, graphics controller 0-8, CRTC 0-18h.
struct ModeRegisters {
    uint8_t seq[5];
    uint8_t gc[9];
    uint8_t crtc[25];
};

constexpr ModeRegisters MODE_13H = {
    {0x03, 0x01, 0x0F, 0x00, 0x0E},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF},
    {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x0E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF},
};

constexpr ModeRegisters MODE_3 = {
    {0x03, 0x00, 0x03, 0x00, 0x02},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0xFF},
    {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00, 0x4F, 0x0D, 0x0E, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF},
};

// The 16 text colours the mode set loads first.
constexpr uint8_t TEXT_COLOURS[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

}  // namespace

uint8_t Machine::input_status(uint64_t t) const {
    const StatusCache& c = impl_->status;
    if (t < c.from || t >= c.until) refresh_status(t);
    return c.value;
}

// The run of equal status values that t lies in, from t to the next edge.
void Machine::refresh_status(uint64_t t) const {
    StatusCache& c = impl_->status;
    FramePos f = frame_pos(impl_->frame, t);
    c.value = status_at_dot(f.dot);
    c.from = t;
    c.until = status_edge_after(f);
}

uint64_t Machine::next_status_edge(uint64_t t, bool ignore_bit0) const {
    if (ignore_bit0) {
        // Bit 3 alone changes at the retrace's end and at the next frame.
        const FrameCache& c = impl_->frame;
        if (t < c.start || t >= c.end) frame_pos(impl_->frame, t);
        return t < c.retrace_end ? c.retrace_end : c.end;
    }
    const StatusCache& c = impl_->status;
    if (t < c.from || t >= c.until) refresh_status(t);
    return c.until;
}

void Machine::latch_picture() {
    // Nothing the picture is made of changed: the last latch still holds.
    if (!picture_dirty_) return;
    picture_dirty_ = false;
    ++picture_serial_;
    uint8_t* out = shown_idx_.data();
    if (video_mode_ != 0x13) {
        std::memset(out, 0, 320 * 200);
    } else {
        // Byte addressing (the program's unchained mode) or double-word
        // addressing (mode 13h as the BIOS sets it: 4 bytes per column).
        bool dword = (crtc_[0x14] & 0x40) != 0;
        uint32_t start = (uint32_t(crtc_[0x0C]) << 8) | crtc_[0x0D];
        const uint8_t* p = planes_.data();
        for (uint32_t y = 0; y < 200; ++y) {
            const uint32_t row = start + 80 * y;
            if (!dword && row + 80 <= 65536) {
                interleave_planes(p + row, out, 80);
                out += 320;
                continue;
            }
            for (uint32_t col = 0; col < 80; ++col) {
                uint32_t a = start + 80 * y + col;
                if (dword) a *= 4;
                a &= 0xFFFF;
                out[0] = p[a];
                out[1] = p[65536 + a];
                out[2] = p[2 * 65536 + a];
                out[3] = p[3 * 65536 + a];
                out += 4;
            }
        }
    }
    std::memcpy(shown_dac_, dac_, sizeof dac_);
    shown_stale_ = true;
}

// The colours are looked up only when someone looks at the picture.
const uint32_t* Machine::shown_picture() const {
    if (shown_stale_) {
        shown_stale_ = false;
        uint32_t rgba[256];
        for (int c = 0; c < 256; ++c) {
            auto wide = [&](int i) { return uint32_t(dac_level_8bit(shown_dac_[i])); };
            rgba[c] = (wide(3 * c) << 24) | (wide(3 * c + 1) << 16) | (wide(3 * c + 2) << 8) | 0xFF;
        }
        const uint8_t* idx = shown_idx_.data();
        uint32_t* px = shown_.data();
        for (int i = 0; i < 320 * 200; ++i) px[i] = rgba[idx[i]];
    }
    return shown_.data();
}

void Machine::vram_write(uint16_t offset, uint8_t value) {
    // Memory writes are the program's work, not a wait; serve the clock
    // every so often only, since whole pages go through here.
    note_activity();
    if ((++vram_writes_ & 1023) == 0) service();
    picture_dirty_ = true;
    uint8_t mask = seq_[2] & 0x0F;
    uint32_t a = offset;
    if (seq_[4] & 0x08) {  // chain 4: the low address bits pick the plane
        mask &= uint8_t(1u << (offset & 3));
        a = offset & ~3u;
    }
    uint8_t* p = planes_.data() + a;
    if (mask & 1) p[0] = value;
    if (mask & 2) p[65536] = value;
    if (mask & 4) p[2 * 65536] = value;
    if (mask & 8) p[3 * 65536] = value;
}

void Machine::vram_write_run(uint16_t offset, const uint8_t* source, uint32_t count, uint32_t stride) {
    if (count == 0) return;
    note_activity();
    uint32_t done = 0;
    while (done < count) {
        // The clock is served before every 1,024th write, as vram_write does.
        uint32_t plain = std::min(count - done, 1023 - (vram_writes_ & 1023));
        if (plain == 0) {
            ++vram_writes_;
            service();
            note_activity();
            vram_write_plain(uint16_t(offset + done), source + size_t(done) * stride, 1, stride);
            ++done;
            continue;
        }
        vram_writes_ += plain;
        vram_write_plain(uint16_t(offset + done), source + size_t(done) * stride, plain, stride);
        done += plain;
    }
}

// count writes with no clock in between; the map mask holds for all of them.
void Machine::vram_write_plain(uint16_t offset, const uint8_t* source, uint32_t count, uint32_t stride) {
    picture_dirty_ = true;
    uint8_t mask = seq_[2] & 0x0F;
    if (seq_[4] & 0x08) {  // chain 4: each byte picks its own plane
        for (uint32_t i = 0; i < count; ++i) {
            uint16_t a = uint16_t(offset + i);
            if (mask & (1u << (a & 3))) planes_[(a & 3) * 65536 + (a & ~3u)] = source[size_t(i) * stride];
        }
        return;
    }
    for (int p = 0; p < 4; ++p) {
        if (!(mask & (1u << p))) continue;
        uint8_t* plane = planes_.data() + p * 65536;
        // The offset wraps at the end of the 64 KiB window.
        uint32_t first = std::min<uint32_t>(count, 65536 - offset);
        const uint8_t* s = source;
        if (stride == 1) {
            std::memcpy(plane + offset, s, first);
            std::memcpy(plane, s + first, count - first);
        } else if (stride == 4) {
            gather_every_fourth(s, plane + offset, first);
            gather_every_fourth(s + 4 * size_t(first), plane, count - first);
        } else {
            for (uint32_t i = 0; i < first; ++i) plane[offset + i] = s[size_t(i) * stride];
            for (uint32_t i = first; i < count; ++i) plane[i - first] = s[size_t(i) * stride];
        }
    }
}

uint8_t Machine::vram_read(uint16_t offset) const {
    if (seq_[4] & 0x08) return planes_[(offset & 3) * 65536 + (offset & ~3u)];
    return planes_[(gc_[4] & 3) * 65536 + offset];
}

const uint8_t* Machine::plane(int p) const {
    return planes_.data() + (p & 3) * 65536;
}
uint8_t* Machine::plane_for_test(int p) {
    picture_dirty_ = true;
    return planes_.data() + (p & 3) * 65536;
}

void Machine::set_mode_registers(uint8_t mode) {
    const ModeRegisters& r = mode == 0x13 ? MODE_13H : MODE_3;
    std::memset(seq_, 0, sizeof seq_);
    std::memset(gc_, 0, sizeof gc_);
    std::memset(crtc_, 0, sizeof crtc_);
    std::memcpy(seq_, r.seq, sizeof r.seq);
    std::memcpy(gc_, r.gc, sizeof r.gc);
    std::memcpy(crtc_, r.crtc, sizeof r.crtc);
    seq_index_ = gc_index_ = crtc_index_ = 0;
    video_mode_ = mode;
    picture_dirty_ = true;
}

void Machine::bios_set_video_mode(uint8_t mode) {
    service();
    note_activity();
    if (mode != 0x13) mode = 3;
    set_mode_registers(mode);
    // The BIOS clears the mode's 64,000-byte window; chained, that is every
    // fourth byte of each plane up to 63,996 (a planar program clears the rest).
    if (mode == 0x13) {
        for (uint32_t a = 0; a < 64000; ++a) planes_[(a & 3) * 65536 + (a & ~3u)] = 0;
    }
    // The default palette: the text colours, then a grey ramp; the rest black.
    std::memset(dac_, 0, sizeof dac_);
    std::memcpy(dac_, TEXT_COLOURS, sizeof TEXT_COLOURS);
    for (int i = 0; i < 16; ++i) {
        uint8_t v = uint8_t(i * 63 / 15);
        std::memset(dac_ + 3 * (16 + i), v, 3);
    }
    dac_write_index_ = dac_read_index_ = 0;
}

void Machine::bios_set_dac_block(uint8_t first, uint16_t count, const uint8_t* rgb) {
    service();
    note_activity();
    int n = std::min<int>(count, 256 - first);
    for (int i = 0; i < 3 * n; ++i) dac_[3 * first + i] = rgb[i] & 63;
    picture_dirty_ = true;
}

}  // namespace platform
