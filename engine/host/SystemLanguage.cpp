/*
 * Turns the first of the system's preferred locales into a language name on first request, then
 * keeps that name. A name that was set beforehand is returned without asking the system.
 */
#include "engine/host/SystemLanguage.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace jv {
namespace {

// Empty means not yet known, so setting an empty name makes the next request ask the system again.
std::string sName;

std::string NameOfLocale(std::string_view language, std::string_view country) {
  if (language == "zh") {
    if (country.empty()) return "Chinese";
    // The country decides the script: "zh" with "HK" is traditional, and with "CN" or "SG"
    // simplified.
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
  }
  static const std::map<std::string_view, const char*> kNames{
      {"C", "English"},  {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},
      {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}};
  const auto found = kNames.find(language);
  return found == kNames.end() ? "Unknown" : found->second;
}

}  // namespace

const std::string& SystemLanguage::name() {
  if (sName.empty()) {
    // SDL hands over the whole list as one block, so freeing its first entry frees it all; it may
    // also be null.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    const bool known = locale && locale->language;
    sName = NameOfLocale(known ? locale->language : "en", known && locale->country ? locale->country : "");
  }
  return sName;
}

void SystemLanguage::Set(std::string name) { sName = std::move(name); }

}  // namespace jv
