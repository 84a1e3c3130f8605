/*
 * Checks that a field read from JSON carries its own path, so that a later failed read can say
 * where in which document it went wrong.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"

namespace jv {
namespace {

using testing::ThrowsMessage;

TEST(FieldsTest, AnAbsentFieldSaysWhereItIsAfterTheNameAskedForIsGone) {
  const Json object = Json::parse(R"({"size": [1, 2], "items": [{"colour": "red"}]})");
  Fields fields(Field(&object, "box.json"));
  // Long enough that the temporary name lies on the heap, where a freed one shows under AddressSanitizer.
  const Field missing = fields[std::string("aNameThatOutlivesNoShortBuffer")];
  // Taking this field out of the list and descending from it puts the index into the path, as in
  // "items[0]".
  const Field item = fields["items"].Items()[0];
  Fields itemFields(item);
  const Field missingBelow = itemFields[std::string("anotherNameThatLivesOnTheHeap")];

  EXPECT_FALSE(missing.exists());
  EXPECT_THAT([&] { missing.As<int>(); },
              ThrowsMessage<AssetError>("box.json: aNameThatOutlivesNoShortBuffer: is missing"));
  // Absence is reported before the type matters, whereas "size" exists and fails because it has
  // two numbers, not three.
  EXPECT_THAT([&] { missingBelow.As<Color>(); },
              ThrowsMessage<AssetError>("box.json: items[0]: anotherNameThatLivesOnTheHeap: is missing"));
  EXPECT_THAT([&] { fields["size"].As<Vec3>(); },
              ThrowsMessage<AssetError>("box.json: size: must be a list of 3 numbers"));
}

}  // namespace
}  // namespace jv
