// The world map's files: KONTI.PAC (the frame and the four sections, delta
// blocks in a block table), MER.UNP (the sea texture, unpacked) and HAU.PAC
// (the interface pictures, unpacked).
#include "containers.h"
#include "generator.h"
#include "interface_art.h"
#include "map_art.h"

namespace sampledata {

constexpr size_t MAP_FILE_LIMIT = 61808;
constexpr size_t SEA_TEXTURE_LIMIT = 5136;
constexpr size_t HAU_FILE_LIMIT = 26112;

void write_map_files(DataDir& dir) {
    std::vector<Bytes> blocks;
    blocks.push_back(pack_block(screen_picture(map_frame()), Packing::delta));
    for (const MapSection& s : map_sections())
        blocks.push_back(pack_block(screen_picture(section_picture(s)), Packing::delta));
    dir.add("KONTI.PAC", block_table(blocks), MAP_FILE_LIMIT);
    dir.add("MER.UNP", sea_texture().pixels(), SEA_TEXTURE_LIMIT);
}

void write_interface_pictures(DataDir& dir) {
    dir.add("HAU.PAC", planar_picture_run(interface_pictures()), HAU_FILE_LIMIT);
}

}  // namespace sampledata
