#include "tests/playtest/driver/Playtest.h"

int main(int argc, char** argv) { return jv::Playtest().Run(argc, argv); }
