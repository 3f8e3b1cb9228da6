#pragma once

#include <string>

namespace gorvik {

// Notes the server's present time under a key of the preferences.
void StampTime(const std::string& key);

// The seconds since that stamp. One that is missing, unreadable or in the future was no time ago.
double SecondsSinceStamp(const std::string& key);

}  // namespace gorvik
