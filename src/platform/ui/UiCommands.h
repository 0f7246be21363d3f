#pragma once
// The script runner's UI commands: `press <Component>.<operation> [arg]`, `click <object path>`,
// `dump-ui` and `screenshot <file.png>`. Registered once, before a script is read.
#include <optional>
#include <string>

namespace vd {

void registerUiScriptCommands();

// What `press` does: uses the first shown, usable control bound to the operation (with that
// argument). Returns an error text, or empty when a control acted.
std::string pressBoundControl(const std::string& operation, const std::optional<std::string>& argument = std::nullopt);

} // namespace vd
