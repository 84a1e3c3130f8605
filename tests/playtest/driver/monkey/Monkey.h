#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace jv {

// Plays at random, by writing lines of a script and having each carried out before it thinks of the next. It
// has dice of its own, so its lines alone give the same run again.
class Monkey {
 public:
  using Perform = std::function<void(const std::string& line)>;

  Monkey(std::uint32_t seed, Perform perform) : mDice(seed), mPerform(std::move(perform)) {}

  // One gesture or accident, and the pause after it.
  void Act();
  // Closes everything, and has the village checked.
  void Tidy();

 private:
  // How the monkey plays for a while. The frantic moods find races, the patient ones get things done.
  struct Mood {
    double longestPause = 0;
    double leavesPanels = 1;
    // The name of a node that is taken whenever it can be reached.
    std::string_view favourite{};
    int actionsLeft = 0;
  };

  void Gesture();
  void Hold();
  void Accident();
  void LoseFocus();
  void JumpClock();
  void AnswerPurchase();
  void Wait(double longest);
  // A point for a gesture, mostly on something that would take it.
  std::string Aim();

  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(mDice); }
  bool Chance(double probability) { return Between(0, 1) < probability; }
  template <class Value = double>
  Value OneOf(std::initializer_list<std::type_identity_t<Value>> values) {
    return values.begin()[mDice() % values.size()];
  }

  std::mt19937 mDice;
  Perform mPerform;
  // Half of all monkeys keep away from the store's packs, or none would ever run short.
  bool mMiser = Chance(0.5);
  Mood mMood;
  // Java is going to answer the last purchase a second time.
  bool mAnswersAgain = false;
};

}  // namespace jv
