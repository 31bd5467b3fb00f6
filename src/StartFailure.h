#pragma once
#include <optional>
#include <string>

namespace Kestrola::Vexo {

// The game could not start: its world or its home screen is missing or unreadable. The
// reason (naming the file) is logged and kept, and a short message covers the stage, drawn
// by our own code since the packages may be what is missing.
namespace StartFailure {

// What the start lacks, naming the file; none when the tables hold a world to play.
std::optional<std::string> CheckTables();
// The same for the home screen's UI package, once the packages are loaded.
std::optional<std::string> CheckHomePackage();

// Logs the reason, keeps it and shows the message on the stage.
void Fail(const std::string& reason);
// The reason given to Fail; empty while the start has not failed. It outlasts the quit,
// so the program can exit with it.
const std::string& Reason();
// Takes the message off the stage (quit).
void RemoveScreen();
// Also forgets the reason (a new start).
void Reset();

} // namespace StartFailure

} // namespace Kestrola::Vexo
