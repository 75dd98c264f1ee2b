/*
 * Plays the part of a store on the desktop, with its products read from a data file and its
 * behaviour steered by Settings. Purchase puts Begin off to a later frame; Begin refuses, settles
 * at once or asks the player in a dialog. Whichever way a permitted purchase goes, it ends in one
 * closure that records it, answers the caller and saves. What was bought lives only in Prefs keys,
 * which the ownership questions read directly.
 */
#include "config/items/iap_item_list_data.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "engine/base/immortal.h"
#include "engine/host/prefs.h"
#include "platform/billing.h"
#include "platform/desktop/system_dialog.h"
#include "platform/settings.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using Status = PurchaseResult::Status;

// Only the presence of these keys counts, never their value: the questions ask HasKey.
constexpr char kEverBoughtKey[] = "PLATFORM_EVER_BOUGHT";
constexpr char kAdsRemovedKey[] = "PLATFORM_ADS_REMOVED";
// The products that are only coins, titled by their amount.
constexpr std::string_view kCoinsName = "PRODUCT_COINS";

std::string OwnedKey(std::string_view productId) { return fmt::format("PLATFORM_OWNS_{}", productId); }

/// What a store would know of an entry of data/products.json.
struct Product {
  std::string name;
  float priceUSD = 0;
  bool oneTime = false;
  bool removesAds = false;

  STORED_FIELDS(name, priceUSD, oneTime, removesAds)
};

/// A store that charges nothing, and remembers the purchases in the key-value store.
class DesktopBilling final : public Billing {
 public:
  void Initialize() override {
    Frame::Post([this] {
      // An empty optional means success. The setting is read when the posted call runs, not when
      // Initialize is called.
      onInitialized(Settings::Get().billingReady ? std::nullopt : std::optional(BillingError::ServiceUnavailable));
    });
  }

  std::string GetPriceText(std::string_view productId) const override {
    const Product* product = Find(productId);
    return product ? fmt::format("${:.2f}", product->priceUSD) : "";
  }

  Price GetPrice(std::string_view productId) const override {
    const Product* product = Find(productId);
    // An unknown product gets an amount of 0, where GetPriceText gives an empty text.
    return {.amount = product ? product->priceUSD : 0, .decimals = 2};
  }

  bool IsConsumable(std::string_view productId) const override {
    const Product* product = Find(productId);
    // False for an unknown product as well, so false alone does not prove a one-time product.
    return product && !product->oneTime;
  }

  bool RemovesAds(std::string_view productId) const override {
    const Product* product = Find(productId);
    return product && product->removesAds;
  }

  void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onResult) override {
    // The id and the callback are held by value, since the caller's own may be gone by the time
    // this runs.
    Frame::Post([this, productId, onResult = std::move(onResult)] { Begin(productId, onResult); });
  }

  bool IsOwned(std::string_view productId) const override { return Prefs::HasKey(OwnedKey(productId)); }
  bool AreAdsRemoved() const override { return Prefs::HasKey(kAdsRemovedKey); }
  bool HasEverBought() const override { return Prefs::HasKey(kEverBoughtKey); }

 private:
  const Product* Find(std::string_view productId) const {
    const auto found = m_Products.find(productId);
    return found == m_Products.end() ? nullptr : &found->second;
  }

  // Gives the first reason to refuse, or nothing if the purchase may go on. The order decides what
  // the caller hears: offline hides all else, and a declined payment is reported only for a
  // purchase that would otherwise pass. Only one-time products can be AlreadyOwned, because
  // Remember writes no owned key for consumables.
  std::optional<BillingError> Obstacle(std::string_view productId) const {
    const Settings& settings = Settings::Get();
    if (!settings.online || !settings.billingReady) return BillingError::ServiceUnavailable;
    if (!Find(productId)) return BillingError::UnknownProduct;
    if (IsOwned(productId)) return BillingError::AlreadyOwned;
    if (m_Asking) return BillingError::PurchasePending;
    if (settings.purchaseOutcome == PurchaseOutcome::Failed) return BillingError::PaymentDeclined;
    return std::nullopt;
  }

  void Begin(const std::string& productId, const std::function<void(PurchaseResult)>& onResult) {
    if (const auto error = Obstacle(productId)) return onResult({Status::Failed, *error});
    // Copies what it needs, because the dialog may call it long after Begin has returned.
    const auto finish = [this, productId, onResult](bool bought) {
      m_Asking = false;
      // Recorded before the answer, so that onResult already finds IsOwned, AreAdsRemoved and
      // HasEverBought up to date.
      if (bought) Remember(productId);
      onResult({bought ? Status::Completed : Status::Cancelled});
      // Not before the grant: its own save writes the purchase and the goods together.
      Prefs::Save();
    };
    const PurchaseOutcome outcome = Settings::Get().purchaseOutcome;
    // Failed was turned away by Obstacle, so whatever is neither Ask nor Completed counts as
    // cancelled here.
    if (outcome != PurchaseOutcome::Ask) return finish(outcome == PurchaseOutcome::Completed);
    // Stays set until the dialog is answered; other purchases begun meanwhile get PurchasePending.
    m_Asking = true;
    // The store's sheet stands in for the game's wait, so that one shade, not two, covers the scene.
    ScreenManager::Loading(false);
    SystemDialog::Open("Purchase", [&](Node& panel) { BuildDialog(panel, productId); }, finish);
  }

  /// As a store titles a product: coins by their amount, "1,200 Coins".
  std::string Title(std::string_view productId) const {
    // The product must exist: Find's result is used unchecked, which holds because Begin has ruled
    // out unknown ids.
    const std::string& name = Find(productId)->name;
    // With no text for the name the title is empty, and BuildDialog then leaves out its heading.
    if (!Localizes::HasString(name)) return "";
    const StoreItemData* item = SOManager::instance ? SOManager::instance->m_IAPItemListData->Find(productId) : nullptr;
    // Both conditions matter: a bundle that holds coins among other things has another name and
    // keeps it as its title.
    if (const auto coins = item ? item->coins() : std::nullopt; coins && name == kCoinsName) {
      return Localizes::Get(TextId("PRODUCT_COINS_AMOUNT"), StringExtensions::FormatCoin(coins->amount));
    }
    return Localizes::GetString(TextId(name));
  }

  void BuildDialog(Node& panel, std::string_view productId) const {
    auto popup = kit::Popup(panel, "TITLE_PURCHASE_DIALOG", &SystemDialog::Decline, {.ribbon = kit::Tone::Video});
    popup.Well(260).Hero(RemovesAds(productId) ? "icons/no_ads" : "icons/gift_blue", 180);
    if (const std::string title = Title(productId); !title.empty()) popup.Label(kit::Plain(title), kit::kHeading);
    popup.Named("Price").Label(kit::Plain(GetPriceText(productId)), kit::Outlined(56, kit::kGold));
    popup.Label("MESSAGE_PURCHASE_DIALOG");
    popup.Named("Confirm").MainButton("BUTTON_CONFIRM_PURCHASE", &SystemDialog::Accept);
  }

  // A consumable sets only the first key; a one-time product that removes ads sets all three.
  // Nothing is saved here, as Begin's closure does that after the answer.
  void Remember(std::string_view productId) const {
    Prefs::SetInt(kEverBoughtKey, 1);
    if (!IsConsumable(productId)) Prefs::SetInt(OwnedKey(productId), 1);
    if (RemovesAds(productId)) Prefs::SetInt(kAdsRemovedKey, 1);
  }

  using Products = std::map<std::string, Product, std::less<>>;
  // Read once and never changed, so the pointers that Find returns stay valid. The transparent
  // comparison lets it look up a string_view without making a string.
  const Products m_Products = ReadDataFile<Products>("products.json");
  bool m_Asking = false;
};

}  // namespace

Billing& Billing::Get() { return Immortal<DesktopBilling>(); }

}  // namespace velmora
