/*
 * Runs the page where the player looks through the heroes, tries one out, opens one or makes one
 * current. Start builds an icon per hero and listens to the currencies that can still open one.
 * ShowHero records the hero on view in selectedInfo, and the button handlers act on that hero.
 * ShowButtons and OnCurrencyChange work out what to show from the hero and the wallet each time,
 * so they can be called again after any change. Both ways of buying end by selecting the hero,
 * which also updates the items pages.
 */
#include "game/ui/heroes/HeroChangeUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/PlayerHolder.h"
#include "game/core/PurchaseAsset.h"
#include "game/core/SaveManager.h"
#include "game/items/ui/HeroIcon.h"
#include "game/items/ui/HeroPerkIcons.h"
#include "game/items/ui/ItemViews.h"
#include "game/items/ui/ItemsUI.h"
#include "game/shop/offers/PurchaseReward.h"
#include "game/ui/heroes/UnlockHeroUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

CurrencyHolder& Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }

// Without settings the list is empty, and the page is built with no icons.
std::vector<std::shared_ptr<CharInfo>> Heroes() {
  const std::shared_ptr<const GameSettings> settings = GameManager::Settings();
  return settings && settings->CharacterInfos ? settings->CharacterInfos->infos : std::vector<std::shared_ptr<CharInfo>>{};
}

// Every items page shows the hero now chosen.
void RefreshItemsHero() {
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr) return;
  for (ItemsUI* page : current->scene().FindObjectsOfType<ItemsUI>(true)) page->UpdateHero();
}

void SetButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

// One amount above zero is enough. A hero whose price is empty or all zeros is not offered for
// tokens at all.
bool HeroChangeUI::HasTokenPrice(const CharInfo& hero) {
  return std::any_of(hero.buyCurrency.values.begin(), hero.buyCurrency.values.end(),
                     [](const CurrencyItemData& amount) { return amount.count > 0; });
}

bool HeroChangeUI::CanOpenWithTokens(const CharInfo& hero) {
  // The price check comes before the wallet's answer, so a hero without a token price never counts
  // as affordable.
  return !hero.isLocked && !hero.IsOpen() && HasTokenPrice(hero) && Wallet().HasEnough(hero.buyCurrency);
}

std::string HeroChangeUI::TokenProgressText(const CharInfo& hero) {
  std::string text;
  for (const CurrencyItemData& amount : hero.buyCurrency.values) {
    const CurrencyItemConfig* config = CurrencyConfig::Find(amount.id);
    const int sprite = config ? config->spriteIndex : 0;
    // The fraction is cut off rather than rounded, so the text does not claim a price is reached
    // too early: 29.9 held of 30 reads 29/30.
    const int held = static_cast<int>(Wallet().GetValue(amount.id));
    text += "<sprite index=" + std::to_string(sprite) + ">" + std::to_string(held) + "/" + std::to_string(amount.count) + " ";
  }
  return text;
}

float HeroChangeUI::TokenProgressFill(const CharInfo& hero) {
  double held = 0, price = 0;
  for (const CurrencyItemData& amount : hero.buyCurrency.values) {
    const double need = std::max(0, amount.count);
    // Each currency counts only up to its own need, so plenty of one cannot make up for another.
    // With prices of 10 and 30 and 50 and 15 held, the fill is (10 + 15) / 40 = 0.625.
    held += std::min(std::max(0.0, Wallet().GetValue(amount.id)), need);
    price += need;
  }
  // A price that sums to nothing has nothing to fill.
  return price > 0 ? static_cast<float>(held / price) : 0.0f;
}

void HeroChangeUI::Awake() {
  if (engine::Button* b = buttonSelect.get()) Track(b->onClick.AddListener([this] { OnButton_Select(); }));
  if (engine::Button* b = buttonTrial.get()) Track(b->onClick.AddListener([this] { OnButton_Trial(); }));
  if (engine::Button* b = buttonBuy.get()) Track(b->onClick.AddListener([this] { OnButton_Buy(); }));
  if (engine::Button* b = buttonBuyCurrency.get()) Track(b->onClick.AddListener([this] { OnButton_BuyCurrency(); }));
}

void HeroChangeUI::Start() { Build(); }

void HeroChangeUI::Build() {
  ItemViews::ClearChildren(iconHolder.get());
  icons.clear();
  usedCurrency.clear();
  for (const std::shared_ptr<CharInfo>& hero : Heroes()) {
    if (!hero || !heroIconTemplate) continue;
    engine::GameObject* object = engine::Instantiate(*heroIconTemplate, iconHolder.get());
    HeroIcon* icon = object ? object->GetComponent<HeroIcon>() : nullptr;
    if (icon == nullptr) {
      engine::LogError("{}: the hero icon template has no HeroIcon", DebugPath());
      // All heroes share this template, so the next one would fail in the same way.
      break;
    }
    object->SetName(hero->id);
    ItemViews::SetLabel(icon->Title, hero->title);
    ItemViews::SetSprite(icon->Icon, hero->icon);
    icon->Hero = hero;
    // The click handler does not keep the hero alive; once the hero is gone, a click does nothing.
    const std::weak_ptr<const CharInfo> weak = hero;
    icon->OnClick = [this, weak] {
      if (const std::shared_ptr<const CharInfo> h = weak.lock()) ShowHero(h);
    };
    const bool open = hero->IsOpen();
    // At most one of the two marks is on: a locked hero shows only the lock, and an unlocked one
    // that is not yet open shows the other mark, with token progress if it has a token price.
    ItemViews::SetActive(icon->Locked, hero->isLocked);
    ItemViews::SetActive(icon->NotOpen, !hero->isLocked && !open);
    ItemViews::SetActive(icon->TokenProgressGO, !hero->isLocked && !open && HasTokenPrice(*hero));
    icons.emplace_back(icon);
    // Only currencies that can still open a hero are gathered, and each id once, so heroes sharing
    // a currency do not cause several refreshes for one change of the wallet.
    if (hero->isLocked || open || !HasTokenPrice(*hero)) continue;
    for (const CurrencyItemData& amount : hero->buyCurrency.values)
      if (std::find(usedCurrency.begin(), usedCurrency.end(), amount.id) == usedCurrency.end())
        usedCurrency.push_back(amount.id);
  }
  // The subscriptions end with the page.
  for (const std::string& id : usedCurrency) Track(Wallet().AddListener(id, [this] { OnCurrencyChange(); }));
  built_ = true;
  const GameManager* gm = GameManager::Instance();
  // Without a current hero this call does nothing, and the page starts with none selected.
  ShowHero(gm != nullptr ? gm->CurrentChar() : nullptr);
  // Called here as well because ShowHero refreshes the prices only for a hero that can still be
  // obtained, while the icons need their progress and marks in every case.
  OnCurrencyChange();
}

HeroIcon* HeroChangeUI::IconOf(const CharInfo* hero) const {
  // Compares the object itself, not its id.
  for (const auto& ref : icons)
    if (HeroIcon* icon = ref.get(); icon != nullptr && icon->Hero.get() == hero) return icon;
  return nullptr;
}

void HeroChangeUI::ShowHero(std::shared_ptr<const CharInfo> info) {
  if (!info) return;
  // Showing the same hero again skips the preview, title and perks but still updates the buttons,
  // since the hero may have been opened or made current in the meantime.
  if (info != selectedInfo) {
    selectedInfo = info;
    PlaceHeroPreview(heroHolder.get(), *info);
    ItemViews::SetLabel(heroTitle, info->title);
    Items_HeroPerkIcon::Fill(heroPerkHolder.get(), perkIconTemplate, info->perks);
    for (const auto& ref : icons)
      if (HeroIcon* icon = ref.get()) ItemViews::SetActive(icon->Select, icon->Hero == info);
  }
  ShowButtons();
}

void HeroChangeUI::ShowButtons() {
  const CharInfo* hero = selectedInfo.get();
  if (hero == nullptr) return;
  const GameManager* gm = GameManager::Instance();
  const std::shared_ptr<const CharInfo> current = gm != nullptr ? gm->CurrentChar() : nullptr;
  const bool isCurrent = current.get() == hero;
  const bool open = hero->IsOpen();
  // Sorts the hero into one of four cases: current, locked, open but not current, or still to be
  // obtained. The trial and buy buttons belong to the last. One with a token price but no buy
  // asset, for example, shows the trial and token buttons only.
  const bool obtainable = !isCurrent && !hero->isLocked && !open;
  ItemViews::SetActive(textSelected, isCurrent);
  ItemViews::SetActive(textLocked, !isCurrent && hero->isLocked);
  SetButton(buttonSelect, !isCurrent && !hero->isLocked && open);
  SetButton(buttonTrial, obtainable);
  SetButton(buttonBuy, obtainable && hero->buyAsset != nullptr);
  SetButton(buttonBuyCurrency, obtainable && HasTokenPrice(*hero));
  // The token button also has to be enabled or disabled for the hero now on view, which depends on
  // the wallet.
  if (obtainable) OnCurrencyChange();
}

void HeroChangeUI::OnCurrencyChange() {
  bool any = false;
  for (const auto& ref : icons) {
    HeroIcon* icon = ref.get();
    if (icon == nullptr || !icon->Hero) continue;
    const CharInfo& hero = *icon->Hero;
    const bool affordable = CanOpenWithTokens(hero);
    any = any || affordable;
    // Set before the skip below, so a hero that has just been opened loses its mark.
    ItemViews::SetActive(icon->notificationIcon, affordable);
    if (hero.isLocked || hero.IsOpen() || !HasTokenPrice(hero)) continue;
    ItemViews::SetLabel(icon->TokenProgressText, TokenProgressText(hero));
    if (engine::Image* fill = icon->TokenProgressValue.get()) fill->fillAmount = TokenProgressFill(hero);
  }
  // The page's own notification is on while at least one hero can be opened with the tokens held.
  SetNotificationVisible(any);
  const bool usable = selectedInfo != nullptr && CanOpenWithTokens(*selectedInfo);
  if (engine::Button* b = buttonBuyCurrency.get()) b->interactable = usable;
  ItemViews::SetActive(buttonBuyCurrencyNotification, usable);
}

void HeroChangeUI::OnButton_Select() {
  GameManager* gm = GameManager::Instance();
  // A copy of its own, so the hero stays the same and alive through the calls that follow.
  const std::shared_ptr<const CharInfo> hero = selectedInfo;
  if (gm == nullptr || !hero || hero->isLocked || !hero->IsOpen()) return;
  gm->SetCurrentChar(hero.get());
  // This hero is already on view, so only the buttons change: the select button gives way to the
  // selected text.
  ShowHero(hero);
  RefreshItemsHero();
}

void HeroChangeUI::OnButton_Trial() {
  GameManager* gm = GameManager::Instance();
  const std::shared_ptr<const CharInfo> hero = selectedInfo;
  // A battle controller means a battle is already running, and no trial starts over it.
  if (gm == nullptr || !hero || gm->bc) return;
  UIMain* root = UIMain::main();
  if (LobbyUI* lobby = root ? root->Get<LobbyUI>() : nullptr) lobby->Hide();
  // The hero is passed along for this game only; nothing here makes it the current one.
  gm->ToGame(hero);
}

void HeroChangeUI::OnButton_Buy() {
  const std::shared_ptr<const CharInfo> hero = selectedInfo;
  // A second press after the hero has opened stops here, so the reward is not applied twice.
  if (!hero || hero->isLocked || hero->IsOpen() || !hero->buyAsset) return;
  ApplyPurchaseReward(*hero->buyAsset, "hero");
  if (HeroIcon* icon = IconOf(hero.get())) {
    ItemViews::SetActive(icon->NotOpen, false);
    ItemViews::SetActive(icon->TokenProgressGO, false);
  }
  // Checks again that the hero is open, so it becomes current only if the reward really opened it.
  OnButton_Select();
  OnCurrencyChange();
}

void HeroChangeUI::OnButton_BuyCurrency() {
  const std::shared_ptr<const CharInfo> hero = selectedInfo;
  // The button's state may be stale (a double press, a wallet changed meanwhile): the
  // purchase itself decides.
  if (!hero || !CanOpenWithTokens(*hero) || !Wallet().TrySpend(hero->buyCurrency)) return;
  std::vector<std::string>& open = Facade::State().PlayerState.OpenHeroes;
  if (std::find(open.begin(), open.end(), hero->id) == open.end()) open.push_back(hero->id);
  // Saved once the hero is in the list, so this save holds both the spending and what it bought.
  SaveManager::SaveNow();
  if (HeroIcon* icon = IconOf(hero.get())) {
    ItemViews::SetActive(icon->NotOpen, false);
    ItemViews::SetActive(icon->TokenProgressGO, false);
  }
  OnButton_Select();
  OnCurrencyChange();
  UIMain* root = UIMain::main();
  // Shown last, when the page beneath it has already been brought up to date.
  if (UnlockHeroUI* popup = root ? root->Get<UnlockHeroUI>() : nullptr) popup->Show(*hero);
}

}  // namespace varnok
