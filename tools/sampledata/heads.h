// The talking heads "KO_KOPF.PAC": 13 heads of 12 mouth pictures each, drawn
// over the speaker's face in a screen's picture (colour 0 is transparent).
#pragma once

#include <span>

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

constexpr int HEAD_FILE_HEADS = 13;
constexpr int HEAD_FILE_FRAMES = 12;
constexpr int MOUTH_WIDTH = 16;  // the only width the form allows
constexpr int MOUTH_ROWS = 12;

// The HeadFrameBank form: a word offset per frame (frame f of head h is entry
// 12 h + f), then each frame's width (16), its rows and its pixels row by row.
Bytes head_frame_bank(std::span<const Canvas> frames);

// Frame f (0 to 11) of head h: the mouth shapes the lip-sync letters use, on
// a patch of the face in colour::SKIN.
Canvas mouth_picture(int head, int frame);

void write_head_files(DataDir& dir);  // KO_KOPF.PAC

}  // namespace sampledata
