// The world updates of a day: production, demand, weather, contracts, tips and the canal link.
#pragma once

struct Game;

void scale_demand_rates(Game& g);
void run_port_production(Game& g);
void grow_demands(Game& g);
void update_sea_weather(Game& g);
void reset_tavern_tips(Game& g);
void update_contract_offers(Game& g);
void apply_demand_shock(Game& g);
void update_canal_link(Game& g);
