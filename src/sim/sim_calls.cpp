// The routines outside the simulation that it calls, as the program runs them.
#include "core/files.h"
#include "flow/game_flow.h"
#include "flow/records_screens.h"
#include "flow/start.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "sim/daily_checks.h"
#include "sim/history.h"
#include "sim/sim_vars.h"
#include "sim/world_updates.h"
#include "ui/films.h"

namespace {

void animate_map(Game& g) {
    animate_map_decoration_a(g);
    animate_map_decoration_b(g);
    draw_office_flags(g);
}

}  // namespace

// The entries are matched to SimCalls by position alone. Many share one signature, so two swapped
// lines would still compile and call the wrong routine. The inner braces fill daily_world_updates,
// whose order is the order the day runs them in. The local animate_map joins three drawing
// routines into one entry.
const SimCalls SIM_CALLS = {
    play_film_message,
    enter_map_screen,
    find_map_view_of_port,
    show_final_ranking,
    run_options_screen,
    run_start_menu,
    get_clock_random,
    check_voyage_record,
    perish_office_goods,
    raid_offices,
    check_bankruptcy_and_year_end,
    scale_demand_rates,
    {run_port_production, grow_demands, update_sea_weather, reset_tavern_tips, update_contract_offers,
     apply_demand_shock, update_canal_link},
    apply_historic_events,
    animate_map,
};
