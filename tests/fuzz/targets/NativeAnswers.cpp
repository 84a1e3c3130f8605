#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameApplication.h"
#include "tests/fuzz/Fuzz.h"

namespace jv {

// An input is a message's name, a blank and its text.
std::vector<std::string> FuzzSeeds() {
  return {"callback_completeTransaction receipt",
          "callback_failedTransaction",
          "callback_restoreTransaction tn_noads#%#receipt",
          "callback_updateProductIdentifiers " + ShippedFiles("ChannelProfile").front(),
          "callback_didShowAdWithTag tag",
          "callback_completeFacebookLogin 42",
          "callback_realNameVerified 1",
          "callback_realNameVerifiedInfoGetted 1#%#0",
          "callback_antiAddictionNotified 600#%#1#%#2"};
}

void FuzzOne(const std::string& input) {
  const std::size_t blank = input.find(' ');
  const auto text = blank == std::string::npos ? std::nullopt : std::optional(input.substr(blank + 1));
  Preferences::DeleteAll();
  Preferences::SetInt("kept", 1);
  Preferences::Save();
  GameApplication::Instance().node().SendMessage(input.substr(0, blank), text);

  // Whatever the answer has stored, the save can still be read.
  Preferences::Reload();
  Require(Preferences::GetInt("kept") == 1);
}

}  // namespace jv
