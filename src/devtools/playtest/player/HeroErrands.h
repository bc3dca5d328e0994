#pragma once

#include <string>

class Player;

/// Opens the hero's growth popup, from the battle or from the hero window's first tab.
void OpenHero(Player& player, const std::string& id);
