/*
 * Checks how ModIAP and ModSpree turn table rows into packs, bundles and show points, with no
 * client, host or backend running. Each test puts a module on an object in a bare world and calls
 * InitData itself with the fixture's JSON tables. The revive pack also depends on a stored
 * setting, so preferences go to a temporary folder and are deleted after each test.
 */
#include <gtest/gtest.h>

#include "client/data/table_rows.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/pay/mod_iap.h"
#include "services/spree/mod_spree.h"
#include "tests/support/test_paths.h"

namespace GameClient {
namespace {

// Cells are matched to "Columes" by position, so a row needs its values in that order. An award
// cell is "item id|amount": "101|100" becomes item 101, amount 100.
constexpr const char* kDocument = R"({
  "IAP": {"Columes": ["ID", "Name", "Price", "Amount", "IsHot", "Icon"],
          "Values": [[1, "Small", 6, 60, false, "a"], [6, "Revive", 12, 120, true, "b"]]},
  "Spree": {"Columes": ["ID", "Name", "BtnName", "IsHot", "IsBuyMore", "CostType", "PayCode", "PayValue",
                        "Award1", "Award2", "Award3", "Sort"],
            "Values": [[1, "Starter", "Buy", true, false, 1, 101, 600, "3001|1", "101|100", "100|3000", 1]]},
  "SpreeShow": {"Columes": ["ShowPoint", "Free", "RMB"], "Values": [[0, 0, 1], [4, 2, 0]]}
})";

class ShopTablesTest : public ::testing::Test {
protected:
    ShopTablesTest() {
        engine::files::set_persistent_data_path(data.path());
        db.Load(std::string_view(kDocument));
    }
    // The settings are deleted while the path still points to the temporary folder; both are
    // shared by the whole process.
    ~ShopTablesTest() override {
        engine::settings::delete_all();
        engine::files::set_persistent_data_path({});
    }
    test::TempDir data;
    engine::World world;
    JsonLiteDB db;
};

TEST_F(ShopTablesTest, TheRevivePackIsNamedByTheStoredSetting) {
    ModIAP& iap = world.create_object("IAP").add_component<ModIAP>();
    iap.InitData(db);
    ASSERT_NE(iap.reviveIAPData, nullptr);
    // With nothing stored the id defaults to 6, the row named "Revive".
    EXPECT_EQ(iap.reviveIAPData->Name, "Revive");
    KorviPlugin::Security::PlayerPrefsAES::SetInt("reviveID", 1);
    // The stored id takes effect when the tables are read, so each change is followed by another
    // InitData.
    iap.InitData(db);
    EXPECT_EQ(iap.reviveIAPData->ID, 1);
    KorviPlugin::Security::PlayerPrefsAES::SetInt("reviveID", 99);
    iap.InitData(db);
    // An id without a row gives null, not the default pack. The packs still load, and two of them
    // after three loads shows that InitData replaces the rows rather than adding to them.
    EXPECT_EQ(iap.reviveIAPData, nullptr);
    EXPECT_EQ(iap.GetAllIAPData().size(), 2u);
}

TEST_F(ShopTablesTest, BundlesAndTheirShowPoints) {
    ModSpree& spree = world.create_object("Spree").add_component<ModSpree>();
    spree.InitData(db);
    const SpreeData* starter = spree.GetSpreeDataByID(1);
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->Contents.size(), 3u);
    // Contents keeps the column order, so index 1 is "Award2".
    EXPECT_EQ(starter->Contents[1].ItemID, 101);
    EXPECT_EQ(starter->Contents[1].Amount, 100);
    ASSERT_NE(spree.GetSpreeShowInfo(ShowPoint::BossLevelStart), nullptr);
    EXPECT_EQ(spree.GetSpreeShowInfo(ShowPoint::BossLevelStart)->FreeSpreeID, 2);
    EXPECT_EQ(spree.GetSpreeShowInfo(ShowPoint::MainMenu), nullptr);
}

TEST_F(ShopTablesTest, ABadAwardNamesItsCell) {
    // "lots" has no separator and no numbers; the awards on both sides are well formed, so the
    // error has to name the one bad column.
    db.Load(std::string_view(R"({"Spree": {"Columes": ["ID", "Name", "BtnName", "IsHot", "IsBuyMore", "CostType",
        "PayCode", "PayValue", "Award1", "Award2", "Award3", "Sort"],
        "Values": [[1, "x", "Buy", true, false, 1, 101, 600, "3001|1", "lots", "100|3000", 1]]},
        "SpreeShow": {"Columes": ["ShowPoint", "Free", "RMB"], "Values": []}})"));
    ModSpree& spree = world.create_object("Spree").add_component<ModSpree>();
    try {
        spree.InitData(db);
        // Reached only when InitData accepts the bad cell.
        ADD_FAILURE() << "no error";
    } catch (const TableDataError& e) {
        EXPECT_NE(std::string(e.what()).find("Award2"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace GameClient
