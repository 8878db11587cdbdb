#pragma once
// The translation hook through which the model passes every user-visible text.

#include <functional>
#include <string>
#include <string_view>

namespace truvex {

// Takes a Ukrainian source text (UTF-8) and returns it in the current language (UTF-8).
using Translate = std::function<std::string(std::string_view)>;

// The hook to use when none is given: the Ukrainian text itself.
inline std::string Untranslated(std::string_view source) {
  return std::string(source);
}

// Calls the hook, or returns the source unchanged when the hook is empty.
inline std::string TranslateText(const Translate& translate, std::string_view source) {
  return translate ? translate(source) : std::string(source);
}

}  // namespace truvex
