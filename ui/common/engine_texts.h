#pragma once
// The sentences the engine hands to the windows, listed so that the dictionary carries them.

#include <vector>

namespace truvex {

// Every UTF-8 source sentence of the numbered input errors (context "Engine").
const std::vector<const char*>& EngineErrorSentences();

}  // namespace truvex
