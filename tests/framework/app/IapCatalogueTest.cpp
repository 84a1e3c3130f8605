/*
 * Checks how IapCatalogue lays a store's answer over the products packaged for a channel and keeps
 * the result in the data folder. The fixture packages products z and a for the channel "shop", and
 * Open builds a new catalogue over the same files, so opening again stands for a restart. Prices
 * flattens a catalogue into one string, which lets one comparison cover both order and prices. The
 * last test needs no catalogue: it builds products directly and reads the text of their
 * subscription terms.
 */
#include "framework/app/IapCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/host/SystemLanguage.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/EngineTest.h"

namespace jv {
namespace {

constexpr const char* kMerged = "ChannelProfile/productInfo.json";

class IapCatalogueTest : public EngineTest {
 protected:
  // z is packaged before a, so sorting by identifier anywhere would show in the results. The price
  // of a is a JSON number and still has to read as the text "2".
  IapCatalogueTest() { Package(R"({"z": {"price": "$1", "title": "Zed"}, "a": {"price": 2}})"); }

  void Package(const std::string& json) { WriteAsset("ChannelProfile/shop/productInfo.json", json); }
  static IapCatalogue Open() {
    return IapCatalogue([] { return "shop"; });
  }
  // A temporary from Open cannot bind to the lvalue reference below; here it has a name, so the
  // call goes to that overload and does not recurse.
  static std::string Prices(IapCatalogue&& catalogue) { return Prices(catalogue); }
  static std::string Prices(IapCatalogue& catalogue) {
    std::string text;
    for (const auto& [id, product] : catalogue.productsById()) text += id + "=" + product->price() + " ";
    return text;
  }
};

TEST_F(IapCatalogueTest, AMergeReplacesPackagedProductsWholeAndOutlivesTheProcess) {
  IapCatalogue catalogue = Open();
  EXPECT_EQ(Prices(catalogue), "z=$1 a=2 ");
  // Keeps the product itself past the merge. It must still say "Zed" afterwards, so a merge has to
  // put new products in place and not edit the old ones.
  const auto held = catalogue.products().front();

  // The unknown "extra" is skipped and the packaged order stays, although the answer names a
  // first. The new z has no title, and the packaged one does not fill the gap.
  ASSERT_TRUE(catalogue.Merge(R"({"extra": 1, "a": {"price": "¥8"}, "z": {"price": "¥6", "sku": 4}})"));
  EXPECT_EQ(Prices(catalogue), "z=¥6 a=¥8 ");
  EXPECT_EQ(catalogue.products().front()->title(), "Not configured");
  EXPECT_EQ(catalogue.products().front()->generateOriginalJsonData()["sku"], 4);
  EXPECT_EQ(held->title(), "Zed");
  EXPECT_EQ(Prices(Open()), "z=¥6 a=¥8 ");

  // Each merge starts from the packaged list, not from the last merge: z is not named here, so it
  // falls back from ¥6 to $1.
  ASSERT_TRUE(catalogue.Merge(R"({"a": {"price": "€3"}})"));
  EXPECT_EQ(Prices(catalogue), "z=$1 a=€3 ");
}

TEST_F(IapCatalogueTest, AMalformedAnswerChangesNothing) {
  IapCatalogue catalogue = Open();
  // A successful merge comes first, so that "unchanged" means the merged ¥6 and cannot be confused
  // with a fall back to the packaged $1.
  ASSERT_TRUE(catalogue.Merge(R"({"z": {"price": "¥6"}})"));
  // Well-formed JSON, but 200000 arrays deep: a parser that recursed for each level could exhaust
  // the stack.
  const std::string deep = R"({"z": {"x": )" + std::string(200000, '[') + std::string(200000, ']') + "}}";
  for (const std::string& answer :
       std::vector<std::string>{"", "[]", "null", R"({"z": {"pri)", R"({"z": {}, "a": 3})", deep}) {
    EXPECT_FALSE(catalogue.Merge(answer)) << answer.substr(0, 20);
    // A newly opened catalogue reads the stored file, so this shows that the refused answer did
    // not reach the disk either.
    EXPECT_EQ(Prices(Open()), "z=¥6 a=2 ");
  }
}

TEST_F(IapCatalogueTest, AMergedFileThatDoesNotFitIsDeleted) {
  IapCatalogue::ChannelProfilePath();
  // A stored file has to hold exactly the packaged identifiers, each with an object. In turn: a is
  // absent, b stands in for a, b is one too many, a is a number, the root is an array of the right
  // length, and the text is cut off.
  for (const char* merged : {R"({"z": {}})", R"({"z": {}, "b": {}})", R"({"z": {}, "a": {}, "b": {}})",
                             R"({"z": {}, "a": 1})", "[{}, {}]", "{"}) {
    ASSERT_TRUE(DataFolder::Write(kMerged, merged));
    EXPECT_EQ(Prices(Open()), "z=$1 a=2 ") << merged;
    EXPECT_FALSE(DataFolder::Exists(kMerged)) << merged;
  }
}

TEST_F(IapCatalogueTest, AChannelWithoutACatalogueIsReportedOnceAndSellsNothing) {
  IapCatalogue catalogue([] { return "nowhere"; });
  EXPECT_FALSE(catalogue.Merge("{}"));
  EXPECT_TRUE(catalogue.products().empty());
  EXPECT_TRUE(catalogue.productsById().empty());
  // Three uses of the catalogue came before this, yet the channel may be logged only once.
  EXPECT_EQ(Logged("【nowhere】"), 1);
}

TEST_F(IapCatalogueTest, SubscriptionTermsAreWordedByLanguage) {
  struct Case {
    const char* language;
    const char* trial;
    const char* period;
    const char* terms;
  };
  // Seven days count as a week, and the letters may be lower case. A trial without its unit, "P3",
  // is merely left out, while a period without a usable number empties the whole text; 99999999999
  // does not fit in 32 bits.
  const Case cases[] = {{"English", "", "P1W", "$5/week"},
                        {"English", "", "P7D", "$5/week"},
                        {"English", "P3D", "p1m", "3 days trial,Then $5/month"},
                        {"English", "P14D", "P1Y", "14 days trial,Then $5/year"},
                        {"ChineseTraditional", "P3D", "P1M", "3天试用,后续 $5/月"},
                        {"English", "P3", "P1M", "$5/month"},
                        {"English", "P3D", "P", ""},
                        {"English", "P3D", "PxM", ""},
                        {"English", "P3D", "P99999999999M", ""}};
  for (const Case& each : cases) {
    SystemLanguage::Set(each.language);
    const IapProduct product(
        "id", {{"price", "$5"}, {"freeTrialPeriod", each.trial}, {"subscriptionPeriod", each.period}});
    EXPECT_EQ(product.subscriptionDetail(), each.terms) << each.trial << " " << each.period;
  }
}

}  // namespace
}  // namespace jv
