#pragma once

#include <string>

// Plays a sound file (WAV) to its end before it returns. A missing or unplayable file plays
// nothing and says nothing.
void playSoundToEnd(const std::string& file);
