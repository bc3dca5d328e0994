#pragma once

class Templates;

/// Lets templates name the skills' projectiles, areas and effects, and every kit.
void RegisterSkillComponents();

/// The kits' part of that.
void RegisterKits(Templates& templates);
