// The sample data directory, written group by group. To add files, write a
// function that adds them to the DataDir and list it in file_groups().
#pragma once

#include <span>

#include <vector>

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

struct FileGroup {
    const char* name;
    void (*write)(DataDir& dir);
};

// Every group of files, in the order they are written.
std::span<const FileGroup> file_groups();

// The whole data directory.
DataDir generate_data_dir();

// The groups (each in its own file).
void write_directories(DataDir& dir);
void write_palette_file(DataDir& dir);        // COL.TAB
void write_font_file(DataDir& dir);           // ZEICH.PAC
void write_text_file(DataDir& dir);           // VESK.Txt
void write_map_files(DataDir& dir);           // KONTI.PAC, MER.UNP
void write_interface_pictures(DataDir& dir);  // HAU.PAC
void write_marker_file(DataDir& dir);         // VERSA.PAC
void write_office_files(DataDir& dir);        // KON.PAC, EINRI.PAC, KONTZ.PAC, KOANI.PAC
void write_songs(DataDir& dir);               // SND/SNDnn.MVQ, SND/SND.MVQ
void write_status_pictures(DataDir& dir);     // STA.PAC
void write_port_pictures(DataDir& dir);       // HAP/BILD_nn.PAC
void write_bank_files(DataDir& dir);          // BAN.PAC, BANIM.PAC
void write_tavern_files(DataDir& dir);        // WIR.PAC, WIANI.PAC
void write_warehouse_files(DataDir& dir);     // LAGA0.PAC to LAGA4.PAC, LAG_ANI.PAC
// STA.PAC's pictures, entry by entry.
std::vector<Canvas> status_pictures();

}  // namespace sampledata
