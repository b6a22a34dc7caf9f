// Film messages: a full-screen scene with its own picture, animation bank,
// song, up to two texts one after the other and its own animation slots.
#pragma once

#include <cstdint>

#include "ui/ui2_vars.h"

struct Game;

// Films the screens name.
constexpr uint16_t loan_refusal_film = 0x1E0;
constexpr uint16_t delivery_film = 0xD88;

// The film of that id (its texts may be set before it is shown), or nullptr.
FilmDescriptor* find_film(Game& g, uint16_t film);

// Shows the film until its time is up, a mouse button is pressed (that press
// then clicks nothing) or a key is struck (the key is used up). Changes the
// screen state, the back buffer, the bank area and animation_list: the caller
// enters its next screen afterwards. An unknown id shows nothing.
void play_film_message(Game& g, uint16_t film);
