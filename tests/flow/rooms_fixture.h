// Fixtures of the auction and options tests: the start menu's data with a
// game of two players in progress, driven by clicks and keys on the frames.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "core/display.h"
#include "core/timer.h"
#include "flow/fixture.h"
#include "game.h"
#include "state/image.h"
#include "ui/pointer.h"

struct Click {
    int x, y;
};

// One step: a click, a key by its headless name, or text typed.
struct Step {
    enum Kind { click, key, type } kind;
    Click at{};
    std::string text{};
};
inline Step click(Click c) { return {Step::click, c}; }
inline Step key(const std::string& name) { return {Step::key, {}, name}; }
inline Step type(const std::string& text) { return {Step::type, {}, text}; }

struct RoomRig : FlowRig {
    RoomRig() {
        install_start_menu_data(*this);
        set_planar_video_mode(g);
        init_mouse(g);
        hook_timer_tick(g);
        host.quit_at(30000);  // a screen left waiting fails instead of hanging
        GameState& s = g.state.image;
        s.header.players_in_game = 2;
        name_player(0, "ann");
        name_player(1, "bob");
        for (int k = 2; k < PLAYER_COUNT; ++k) name_player(k, "");
        for (BidderEntry& b : g.flow.bidders) b.budget = 70000;
        g.flow.game_in_progress = true;
    }
    void name_player(int k, const std::string& name) {
        uint8_t* field = g.state.image.player_table[k].player_name;
        std::memset(field, 0, PLAYER_NAME_LENGTH);
        std::memcpy(field, name.data(), name.size());
    }
    // Schedules the steps `spacing` frames apart, from a few frames on.
    void schedule(const std::vector<Step>& steps, uint64_t spacing = 20) {
        uint64_t frame = m.frame_number() + 10;
        for (const Step& s : steps) {
            if (s.kind == Step::click) host.click_at(frame, s.at.x, s.at.y);
            else if (s.kind == Step::type) host.type_at(frame, s.text);
            else schedule_keys(host, {s.text}, frame, 1);
            frame += spacing;
        }
    }
    std::string game_file(const std::string& name) const { return "GR_VESK/GAME/" + name + ".pac"; }
    Bytes image_bytes() const {
        const auto* b = reinterpret_cast<const uint8_t*>(&g.state.image);
        return Bytes(b, b + SAVE_STATE_SIZE);
    }
};
