#pragma once
// The menu's automation commands: `expect-menu <MenuNames value>` and
// `expect-popup <SubMenuNames value>|none` (a failed expectation names what is shown instead), and
// `show-popup <SubMenuNames value>`, which opens a popup as the game's own code would.
namespace vd {

void registerMenuScriptCommands();

} // namespace vd
