// The look that every screen shares: its colours, its type sizes and the measures of its pieces.
#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace mirelune::kit {

// What a button or a round button says by its colour: green goes on, gold costs or rewards,
// violet is secondary, rose warns. Each also says it in words or a picture.
enum Tone { Green, Gold, Violet, Rose };

// Where a piece stands, since paper wants dark letters and the night wants light ones.
enum class Ground { Paper, Night };

namespace palette {
inline constexpr Color Night = Color::Hex(0x1d1238);
inline constexpr Color NightDeep = Color::Hex(0x120a26);
inline constexpr Color Cream = Color::Hex(0xfff4d8);
inline constexpr Color Ink = Color::Hex(0x4a2a17);    // Text on paper, 11:1 on it.
inline constexpr Color Muted = Color::Hex(0x7a5235);  // Quieter text on paper, 6:1.
inline constexpr Color Alert = Color::Hex(0xb3261e);  // What the player must mend, on paper.
inline constexpr Color Shade = Color::Hex(0x000000);
inline constexpr Color RibbonEdge = Color::Hex(0x6e1630);
inline constexpr Color GoldText = Color::Hex(0xffd54a);  // Prices and rewards on the night.
}  // namespace palette

// Type sizes in canvas units. None is below 36, so that every text stays readable.
namespace type {
inline constexpr float Title = 72;
inline constexpr float Heading = 56;
inline constexpr float Body = 44;
inline constexpr float Small = 38;
inline constexpr float ButtonLabel = 58;
}  // namespace type

// Measures in canvas units. A tap target is at least 120 each way.
namespace measure {
inline constexpr float TapTarget = 120;
inline constexpr float ButtonHeight = 150;
inline constexpr float ButtonWidth = 340;
inline constexpr float WideButtonWidth = 520;
inline constexpr float IconButton = 150;
inline constexpr float SheetWidth = 940;
inline constexpr float SheetPadding = 76;  // Between the frame's outer edge and what it holds.
inline constexpr float SheetTop = 110;     // Room under the ribbon.
inline constexpr float ContentWidth = SheetWidth - 2 * SheetPadding;
inline constexpr float Gap = 36;  // Between the pieces of a column or a row.
}  // namespace measure

// The interface's pictures and the rims that keep their size when they are stretched.
namespace art {
inline constexpr float ButtonRim = 70;
inline constexpr float SheetRim = 100;
inline constexpr float RibbonRim = 64;
inline constexpr float CardRim = 44;
inline constexpr float FrameRim = 40;
inline constexpr float PillRim = 47;
inline constexpr float TrackRim = 23;
inline constexpr float BadgeRim = 35;
inline constexpr float ToggleRim = 49;

std::string_view ButtonPicture(Tone tone);
std::string_view RoundPicture(Tone tone);
Color LabelEdge(Tone tone);
}  // namespace art

}  // namespace mirelune::kit
