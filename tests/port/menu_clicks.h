// Runner-script clicks on the bottom menu of the port screens, and on the
// home port's square and the icons of its port menu.
#pragma once

constexpr const char* LINE_1 = "click 40 174";
constexpr const char* LINE_2 = "click 40 184";
constexpr const char* LINE_3 = "click 40 194";
constexpr const char* MENU_UP = "click 8 176";
constexpr const char* MENU_DOWN = "click 8 190";
constexpr const char* PORT_1 = "click 130 39 right";
constexpr const char* TAVERN_ICON = "click 120 57";
constexpr const char* WAREHOUSE_ICON = "click 160 57";
