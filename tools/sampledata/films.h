// The film messages' pictures and animation banks "FLM\FILM_nn.PAC": the
// pictures and banks that the game's film descriptors name, with a frame for
// every frame number their animation slots play, at the place they play it.
#pragma once

#include <vector>

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

// Film picture `picture` (01 to 21 as the descriptors name them), drawn with
// its moving parts as frame `frame` of its bank shows them; -1: all at rest.
Canvas film_scene(int picture, int frame = -1);

// Where a bank frame is shown: the picture it belongs to and its rectangle.
struct FilmFrame {
    int picture;
    int x, y, width, height;
};
// The frames of bank `bank`, numbered as the game's slots play them.
std::vector<FilmFrame> film_bank_layout(int bank);
// The picture and bank numbers the game's films name.
std::vector<int> film_picture_numbers();
std::vector<int> film_bank_numbers();

void write_film_files(DataDir& dir);  // FLM/FILM_nn.PAC

}  // namespace sampledata
