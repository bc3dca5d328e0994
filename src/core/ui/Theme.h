#pragma once

#include "core/types/E.h"
#include "engine/ui/Style.h"

/// Every colour, surface and type of the interface. Screens pick from here and hold none
/// themselves.
namespace theme {

// Distances, in canvas units.
inline constexpr float Margin = 20;
inline constexpr float Gap = 12;
inline constexpr float Radius = 16;
inline constexpr float PlayerBarHeight = 104; ///< what the bar at the top covers of a full page
inline constexpr float MenuHeight = 120;      ///< of the bottom menu

namespace color {
inline constexpr Color Ink = Color::Hex(0x2a1e3a);
inline constexpr Color Page = Color::Hex(0x1a1f3c);
inline constexpr Color Text = Color::White;
inline constexpr Color Muted = Color::Hex(0xaab3c9);
inline constexpr Color Gain = Color::Hex(0x9bea62);
inline constexpr Color Accent = Color::Hex(0xffd83a);
inline constexpr Color Short = Color::Hex(0xfb6969); ///< cannot pay, or a loss
inline constexpr Color Info = Color::Hex(0x7fd0ff);
inline constexpr Color Dimmed = Color::Hex(0x666666); ///< the tint of what is not owned
inline constexpr Color Shade = Ink.WithAlpha(0.62f);
} // namespace color

// Surfaces. Each brings its own padding.
extern const ui::Style Page;      ///< the darkest ground, square
extern const ui::Style Band;      ///< a square strip of panel: a page's head, the bottom menu
extern const ui::Style Panel;     ///< a dialog's body
extern const ui::Style Toast;     ///< a passing notice, framed and shadowed over any screen
extern const ui::Style Card;      ///< a raised row or tile, on a page or in a well
extern const ui::Style Well;      ///< a sunken row or area, on a panel
extern const ui::Style Trough;    ///< darker still: behind tabs, inputs and values
extern const ui::Style Tile;      ///< behind an icon
extern const ui::Style Selected;  ///< a card that is chosen, current or the player's own
extern const ui::Style Selection; ///< only the golden frame, to `.Fill()` over a tile
extern const ui::Style Glass;     ///< over the battle, hiding what passes under it
extern const ui::Style Pill;      ///< a counter's capsule
extern const ui::Style Tag;       ///< a small red badge: "NEW", "x2"
extern const ui::Style Ribbon;    ///< a golden banner behind a heading
extern const ui::Style Bubble;    ///< white, for speech and hints; write on it in `Speech`
extern const ui::Style Cover;     ///< darkens a locked or claimed tile
extern const ui::Style Dim;       ///< behind a dialog
extern const ui::Style Night;     ///< opaque and nearly black
extern const ui::Style Rule;      ///< a dividing line

/// A tile's or card's gradient with its frame.
const ui::Style& Rarity(E::Rarity rarity);
/// The rarity's light tone, for text, glows and rays.
Color RarityColor(E::Rarity rarity);

// Type.
extern const ui::TextStyle Display; ///< 56, golden: victories and rewards
extern const ui::TextStyle Title;   ///< 38
extern const ui::TextStyle Heading; ///< 28
extern const ui::TextStyle Value;   ///< 24, one line
extern const ui::TextStyle Body;    ///< 24, running text that wraps
extern const ui::TextStyle Small;   ///< 20, also over pictures
extern const ui::TextStyle Muted;   ///< 20, running text that wraps
extern const ui::TextStyle Gain;    ///< 24, green
extern const ui::TextStyle Accent;  ///< 24, yellow
extern const ui::TextStyle Warning; ///< 24, red, wraps
extern const ui::TextStyle Speech;  ///< 22, ink on a bubble

// Buttons. Yellow is the main action, green confirms or claims, blue chooses, red closes or
// destroys. Each has a `.Small()`.
extern const ui::ButtonStyle Yellow, Green, Blue, Red, Purple, Orange, Gray;
extern const ui::ButtonStyle GlassButton; ///< an icon over the battle
extern const ui::ButtonStyle CardButton;  ///< a whole row or tile
extern const ui::ButtonStyle Bare;        ///< no face: makes any content pressable

// Gauges, 28 high; give the node another height for a thin one.
extern const ui::BarStyle YellowBar, GreenBar, BlueBar, RedBar, PurpleBar;

} // namespace theme
