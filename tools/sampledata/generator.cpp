/*
 * Fills one DataDir by calling the functions of a table in turn. generate_data_dir() creates it,
 * each writer adds its part through the reference it is handed, and the filled object is returned.
 * Callers that want the groups singly can walk the same table through file_groups().
 */
#include "generator.h"

#include <array>

#include "films.h"
#include "flow_art.h"
#include "heads.h"
#include "news_files.h"
#include "ship_art.h"
#include "records_art.h"
#include "balance_art.h"

namespace sampledata {

namespace {

// The array's length is deduced from the entries, so a new group needs just its line here; its
// position in the list is its place in the writing order.
constexpr std::array kGroups = {
    FileGroup{"directories", write_directories},
    FileGroup{"palette", write_palette_file},
    FileGroup{"fonts", write_font_file},
    FileGroup{"texts", write_text_file},
    FileGroup{"map", write_map_files},
    FileGroup{"interface pictures", write_interface_pictures},
    FileGroup{"markers", write_marker_file},
    FileGroup{"office", write_office_files},
    FileGroup{"songs", write_songs},
    FileGroup{"talking heads", write_head_files},
    FileGroup{"films", write_film_files},
    FileGroup{"logo, intro and start menu", write_flow_art},
    FileGroup{"ship status pictures", write_status_pictures},
    FileGroup{"port pictures", write_port_pictures},
    FileGroup{"news", write_news_files},
    FileGroup{"auction and options", write_auction_and_options_art},
    FileGroup{"ship screens", write_ship_files},
    FileGroup{"best voyages and ranking", write_records_art},
    FileGroup{"balance book", write_balance_art},
    FileGroup{"bank", write_bank_files},
    FileGroup{"tavern", write_tavern_files},
    FileGroup{"warehouse", write_warehouse_files},
};

}  // namespace

std::span<const FileGroup> file_groups() {
    // kGroups has static storage, so the span stays valid for the whole run.
    return kGroups;
}

DataDir generate_data_dir() {
    DataDir dir;
    for (const FileGroup& group : file_groups()) group.write(dir);
    return dir;
}

// The sub-directories the game opens files in; saving needs GAME to exist
// since the game creates no directory.
void write_directories(DataDir& dir) {
    for (const char* d : {"SND", "FLM", "HAP", "SHP", "GAME"}) dir.add_directory(d);
}

}  // namespace sampledata
