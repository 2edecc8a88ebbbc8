// The coin shops with the local test store: prices, the sheet, credit exactly once, failures,
// no-ads, and a purchase left pending by an earlier run.

#include "EconomyFixture.h"
#include "ads/AdsManager.h"
#include "economy/InAppsIntegration.h"
#include "economy/PurchaseLedger.h"
#include "presentation/PopupOpener.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"

namespace cc::test {
namespace {

// Plays purchases from the press in the shop to the coins in the balance, with the local store
// answering in place of a real one. A press opens the store's sheet, the sheet's answer comes back
// some frames later, and the game then credits the coins, notes the transaction in its ledger file
// and completes it at the store. Because the steps are spread over frames, the tests wait with
// until() for something visible, and let extra time pass where nothing more may happen. Files and
// settings outlive the game, which lets a test begin with a purchase an earlier run left behind.
constexpr const char* kShop = "Canvas/PopUps/ShopPopupMap(Clone)";

class PurchaseTest : public EconomyFixture {
protected:
    // Waits for the store's answer, so tests that look at the time before it call start()
    // themselves. Calling it again replaces the running game but keeps files and settings.
    void ready(LocalStoreOptions options = fastStore()) {
        start(std::move(options));
        enter("Map");
        ASSERT_TRUE(until([&] { return game->purchases().IsInitialized(); }));
    }
    // Indices 0 to 4 are Pack1 to Pack5 and 5 is the no-ads row, the same order as the price
    // arrays in the tests.
    std::string cost(int i) {
        return text(std::string(kShop) + (i < 5 ? "/Pack" + std::to_string(i + 1) : std::string("/NoAds")) + "/Buy/Text");
    }
    // Presses a buy button of the open shop and answers the store's sheet.
    void buy(const std::string& button, bool confirm = true) {
        press(std::string(kShop) + "/" + button + "/Buy");
        // The sheet does not come up within the press itself. A failed assertion here leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(until([&] { return store->sheet() != nullptr; })) << "no store sheet";
        frames(1);
        press(std::string("StoreSheet/Sheet/") + (confirm ? "Buy" : "Cancel"));
        frames(1);
    }
    // Searches all the messages kept so far for an exact title and text, so neither order nor
    // other messages matter.
    bool messaged(const std::string& title, const std::string& body) {
        for (const auto& m : parts.dialogs->shown)
            if (m.title == title && m.text == body) return true;
        return false;
    }
};

TEST_F(PurchaseTest, ShopShowsPacksWithTheStoresLocalizedPricesOverTheConfiguredOnes) {
    LocalStoreOptions euro = fastStore();
    euro.currencySymbol = "€";
    euro.symbolAfter = true;
    euro.decimalSeparator = ",";
    // Not ready(), which would wait for the store: the popup has to open while only the configured
    // prices are known.
    start(euro);
    enter("Map");
    openPopup("ShopPopupMap");
    // Before the store has answered: the configured prices.
    EXPECT_EQ(text(std::string(kShop) + "/Pack1/Amount"), "+100");
    EXPECT_EQ(text(std::string(kShop) + "/Pack5/Amount"), "+3500");
    const char* configured[] = {"$0.99", "$2.99", "$4.99", "$9.99", "$19.99", "$2.99"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cost(i), configured[i]) << i;

    ASSERT_TRUE(until([&] { return game->purchases().IsInitialized(); }));
    ASSERT_EQ(game->purchases().localPrices.size(), 6u);
    // The price labels are filled when the popup opens, so it is closed, given time to go, and
    // opened afresh to show the store's prices.
    ClosePopup(*game, "ShopPopupMap(Clone)");
    seconds(0.6);
    openPopup("ShopPopupMap");
    const char* local[] = {"0,99 €", "2,99 €", "4,99 €", "9,99 €", "19,99 €", "2,99 €"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cost(i), local[i]) << i;
}

TEST_F(PurchaseTest, AStoreThatReportsOneCentKeepsTheConfiguredPrice) {
    LocalStoreOptions cent = fastStore();
    // Naming any product makes these two the store's whole listing. A price of one cent is not
    // taken as real, so the configured $2.99 stays for this pack.
    cent.catalogue["com.cookiecascade.coins350"] = {"350 Coins", "", 0.01};
    // Differs from the configured $0.99, so the label proves that the store's price is the one
    // shown.
    cent.catalogue["com.cookiecascade.coins100"] = {"100 Coins", "", 1.09};
    ready(cent);
    openPopup("ShopPopupMap");
    EXPECT_EQ(cost(0), "$1.09");
    EXPECT_EQ(cost(1), "$2.99");  // the store said "$0.01"
}

TEST_F(PurchaseTest, ConfirmedPackIsCreditedOnceEvenWhenTheStoreDeliversItTwice) {
    LocalStoreOptions twice = fastStore();
    // The store hands over the same transaction twice.
    twice.deliveries = 2;
    ready(twice);
    setCoins(10);
    openPopup("ShopPopupMap");
    buy("Pack2");
    EXPECT_EQ(store->sheet(), nullptr);  // answered and gone
    ASSERT_TRUE(until([&] { return coins() != 10; }));
    // Leaves time for the second delivery to arrive; crediting it as well would give 10 + 350 +
    // 350 = 710.
    seconds(2);
    EXPECT_EQ(coins(), 360);
    EXPECT_EQ(text(std::string(kShop) + "/Coins/Text"), "360");
    EXPECT_TRUE(messaged("PURCHASE", "350 Coins Added"));
    EXPECT_EQ(settings.getInt(keys::InApp_PurchaseCount, -1), 1);
    EXPECT_FLOAT_EQ(settings.getFloat(keys::InApp_PurchaseValue, -1), 2.99f);
    // The coins remembered at the press are cleared once they have been paid.
    EXPECT_EQ(game->configure().purchaseCoinCount, 0);
    EXPECT_TRUE(store->pendingTransactions().empty());  // completed at the store
    EXPECT_TRUE(files.read(std::string(PurchaseLedger::kFile)).has_value());
}

TEST_F(PurchaseTest, SecondPressWithinASecondIsIgnored) {
    ready();
    openPopup("ShopPopupMap");
    press(std::string(kShop) + "/Pack1/Buy");
    ASSERT_TRUE(until([&] { return store->sheet() != nullptr; }));
    // The press itself sets the amount, before the sheet is answered, so this field shows which
    // press was accepted.
    EXPECT_EQ(game->configure().purchaseCoinCount, 100);
    frames(1);
    EXPECT_EQ(text("StoreSheet/Sheet/Product/Title"), "100 Coins");
    EXPECT_EQ(text("StoreSheet/Sheet/Product/Price"), "$0.99");
    // If this press were accepted, the amount would become 1500, the size of the fourth pack.
    press(std::string(kShop) + "/Pack4/Buy");  // within the second
    frames(2);
    EXPECT_EQ(game->configure().purchaseCoinCount, 100);
    EXPECT_TRUE(parts.dialogs->shown.empty());  // not even "ExistingPurchasePending"
    press("StoreSheet/Sheet/Cancel");
    // The first purchase must be answered and the second must have passed before another press
    // counts.
    seconds(1.1);
    press(std::string(kShop) + "/Pack4/Buy");
    EXPECT_EQ(game->configure().purchaseCoinCount, 1500);
}

TEST_F(PurchaseTest, CancelledOrDeclinedPurchaseShowsTheReasonAndChangesNothing) {
    struct Case {
        // With no failure set, the store would accept, and the refusal comes from the sheet's
        // Cancel button; in the other case the sheet is confirmed and the store declines.
        std::optional<PurchaseFailureReason> failWith;
        bool confirm;
        const char* message;
    } cases[] = {
        {std::nullopt, false, "Status - FAILED\nUserCancelled"},
        {PurchaseFailureReason::PaymentDeclined, true, "Status - FAILED\nPaymentDeclined"},
    };
    for (const Case& c : cases) {
        LocalStoreOptions o = fastStore();
        o.failWith = c.failWith;
        ready(o);
        // Set after ready(), because each case starts the game again on the settings of the one
        // before.
        setCoins(40);
        openPopup("ShopPopupMap");
        buy("Pack1", c.confirm);
        ASSERT_TRUE(until([&] { return !parts.dialogs->shown.empty(); })) << c.message;
        EXPECT_TRUE(messaged("PURCHASE", c.message));
        // Gives a late credit the chance to show before the balance is compared.
        seconds(1);
        EXPECT_EQ(coins(), 40);
        EXPECT_EQ(settings.getInt(keys::InApp_PurchaseCount, 0), 0);
        EXPECT_TRUE(store->pendingTransactions().empty());
    }
}

TEST_F(PurchaseTest, WithoutNetworkTheShopSaysSoAndBuysNothing) {
    ready();
    openPopup("ShopPopupMap");
    // Cut only after the store is ready, so the refusal comes from the check made at the press,
    // not from a store that never started.
    parts.device->reachable = false;
    press(std::string(kShop) + "/Pack1/Buy");
    press(std::string(kShop) + "/NoAds/Buy");
    frames(2);
    EXPECT_EQ(store->sheet(), nullptr);
    // One message for each press, though both fall in the same frame: a press refused for lack of
    // network does not silence the next.
    ASSERT_EQ(parts.dialogs->shown.size(), 2u);
    EXPECT_TRUE(messaged("Network", "No Internet Access"));
}

TEST_F(PurchaseTest, NoAdsBoughtShowsAsPurchasedInEveryShop) {
    ready();
    openPopup("ShopPopupMap");
    EXPECT_EQ(text(std::string(kShop) + "/NoAds/Text"), "No Ads");
    buy("NoAds");
    // The purchase is kept as a stored setting, which is how the play scene's separate shop popup
    // knows of it too.
    ASSERT_TRUE(until([&] { return settings.getInt(keys::no_ads, 0) == 1; }));
    frames(1);
    EXPECT_EQ(text(std::string(kShop) + "/NoAds/Text"), "NoAds Purchased");
    EXPECT_FALSE(shown(std::string(kShop) + "/NoAds/Buy"));
    EXPECT_EQ(coins(), 100);  // a new player's coins: no-ads gives none

    enter("Play");
    openPopup("ShopPopupPlay");
    EXPECT_EQ(text("Canvas/PopUps/ShopPopupPlay(Clone)/NoAds/Text"), "NoAds Purchased");
    EXPECT_FALSE(shown("Canvas/PopUps/ShopPopupPlay(Clone)/NoAds/Buy"));
}

// The store reads its pending purchases when it starts, so the file is written before the game.
// The credit has to work from the product alone, with no amount remembered from a press.
TEST_F(PurchaseTest, PurchasePaidInAnEarlierRunIsCreditedOnceAtTheNextStart) {
    // The store took the money for pack 3 and the game stopped before it heard of it.
    files.write("test-store-purchases.json",
                R"({"next": 2, "pending": [{"product": "com.cookiecascade.coins650", "transaction": "LTS.1.1"}], "owned": []})");
    ready();
    ASSERT_TRUE(until([&] { return coins() == 100 + 650; }));
    EXPECT_EQ(settings.getInt(keys::InApp_PurchaseCount, 0), 1);
    EXPECT_FLOAT_EQ(settings.getFloat(keys::InApp_PurchaseValue, 0), 4.99f);  // that pack's price: no press in this run
    EXPECT_TRUE(messaged("PURCHASE", "650 Coins Added"));
    seconds(1);
    EXPECT_TRUE(store->pendingTransactions().empty());

    stop();
    ready();
    seconds(2);
    // Still 100 + 650; a second credit after the restart would make it 1400.
    EXPECT_EQ(coins(), 750);
}

TEST_F(PurchaseTest, PurchaseLeftPendingIsCreditedWhenAStoreStartedOfflineComesOnline) {
    files.write("test-store-purchases.json",
                R"({"next": 2, "pending": [{"product": "com.cookiecascade.coins100", "transaction": "LTS.1.1"}], "owned": []})");
    start(fastStore(), /*network=*/false);
    enter("Map");
    // Long enough to show that waiting offline neither pays the purchase nor makes the store give
    // up: it still starts once the network is back.
    seconds(20);
    EXPECT_FALSE(game->purchases().IsInitialized());
    EXPECT_EQ(coins(), 100);
    parts.device->reachable = true;  // nobody presses anything: the store speaks by itself
    ASSERT_TRUE(until([&] { return coins() == 200; }, 10));
    EXPECT_TRUE(game->purchases().IsInitialized());
}

TEST_F(PurchaseTest, PurchaseCreditedButNotCompletedBeforeAStopIsNotPaidAgain) {
    // Credited in the last run (the ledger knows it), but the store never heard it completed.
    files.write("test-store-purchases.json",
                R"({"next": 2, "pending": [{"product": "com.cookiecascade.coins100", "transaction": "LTS.1.1"}], "owned": []})");
    // The ledger holds transaction ids, one to a line. An id found there is completed at the store
    // without coins or a message.
    files.write(std::string(PurchaseLedger::kFile), "LTS.1.1\n");
    ready();
    ASSERT_TRUE(until([&] { return store->pendingTransactions().empty(); }));
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(parts.dialogs->shown.empty());
}

TEST_F(PurchaseTest, StoreThatIsNotReadyOrDoesNotListTheProductBuysNothing) {
    LocalStoreOptions offline = fastStore();
    start(offline, /*network=*/false);
    enter("Map");
    seconds(1);
    EXPECT_FALSE(game->purchases().IsInitialized());  // the store waits for its server
    game->purchases().BuyProductID("com.cookiecascade.coins100");
    frames(2);
    EXPECT_EQ(store->sheet(), nullptr);

    // Only the 100-coin pack is listed, so the 350-coin pack is unknown to this store although the
    // game sells it.
    LocalStoreOptions partial = fastStore();
    partial.catalogue["com.cookiecascade.coins100"] = {"100 Coins", "", 0.99};
    start(partial);
    ASSERT_TRUE(until([&] { return game->purchases().IsInitialized(); }));
    enter("Map");
    game->purchases().BuyProductID("com.cookiecascade.coins350");  // not in the store's listing
    frames(2);
    EXPECT_EQ(store->sheet(), nullptr);
    // Has an entry only for what the store lists, so its size follows the listing and not the
    // shop's six rows.
    EXPECT_EQ(game->purchases().localPrices, std::vector<std::string>{"$0.99"});
}

TEST_F(PurchaseTest, ShopVideoPaysIntoTheBalanceAndEveryLabelFollows) {
    ready();
    enter("Play");
    setCoins(10);
    openPopup("ShopPopupPlay");
    // Decides where the 25 coins go, so it must be set before the reward is dispatched.
    game->configure().currentReward = AD_REWARD::COINS;  // the shop's video button asked
    game->ads().DispatchReward(25);
    frames(1);
    EXPECT_EQ(coins(), 35);
    EXPECT_EQ(text("Canvas/PopUps/ShopPopupPlay(Clone)/Coins/Text"), "35");
}

TEST_F(PurchaseTest, StorePageLinksAndSignInCoins) {
    ready();
    game->configure().iOS_link = "https://apps.apple.com/app/id0000000000";
    openPopup("ShopPopupMap");
    find(kShop)->sendAction("GameLinkAndroid");
    find(kShop)->sendAction("GameLinkiOS");
    ASSERT_EQ(parts.device->opened.size(), 2u);
    EXPECT_EQ(parts.device->opened[0], "https://play.google.com/store/apps/details?id=com.cookiecascade.game&hl=en");
    EXPECT_EQ(parts.device->opened[1], "https://apps.apple.com/app/id0000000000");
    setCoins(5);
    find(kShop)->sendAction("FbLoginPlusCoin");
    EXPECT_EQ(coins(), 5 + game->configure().FBLoginCoin);
    EXPECT_EQ(text(std::string(kShop) + "/Coins/Text"), std::to_string(coins()));
}

}  // namespace
}  // namespace cc::test
