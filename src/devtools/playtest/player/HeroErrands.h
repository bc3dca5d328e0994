#pragma once

#include <string>
#include <vector>

class Player;

/// The heroes who fight, without the empty slots.
std::vector<std::string> PartyMembers();
/// Everyone owned, the strongest first.
std::vector<std::string> OwnedHeroes();

/// Opens the hero's growth popup, from the battle or from the hero window's first tab.
void OpenHero(Player& player, const std::string& id);
