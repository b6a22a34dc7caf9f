// Routines whose screens are not built yet: they do nothing until then.
#include "sim/crew.h"
#include "sim/daily_checks.h"
#include "sim/history.h"
#include "sim/world_updates.h"

void perish_office_goods(Game&, PlayerRecord&) {}
void raid_offices(Game&, PlayerRecord&) {}
void check_bankruptcy_and_year_end(Game&, PlayerRecord&) {}
void scale_demand_rates(Game&) {}
void run_port_production(Game&) {}
void grow_demands(Game&) {}
void update_sea_weather(Game&) {}
void reset_tavern_tips(Game&) {}
void update_contract_offers(Game&) {}
void apply_demand_shock(Game&) {}
void update_canal_link(Game&) {}
void apply_historic_events(Game&) {}
void settle_crew(Game&, ShipRecord&) {}
