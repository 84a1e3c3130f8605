/*
 * Runs the driver over the standalone implementation, with a till that answers purchases at once,
 * chosen before the engine starts.
 */
#include "framework/app/KwApplicationStandaloneImp.h"
#include "game/core/GameApplication.h"
#include "tests/playtest/driver/Playtest.h"
#include "tests/playtest/driver/monkey/Till.h"

int main(int argc, char** argv) {
  using namespace jv;
  GameApplication::StandOn<Till::Before<KwApplicationStandaloneImp, Till::Answers::AtOnce>>();
  return Playtest().Run(argc, argv);
}
