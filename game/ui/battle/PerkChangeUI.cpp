/*
 * Builds offer cards from perks and turns taps on them into a perk choice or a new offer. Show
 * clears the previous opening, then fills the cards and the group slots; RerollCrt later replaces
 * the cards alone. Card taps go through OnClickCard to OnClickPerkCrt, reroll taps through
 * OnClick_Reroll to RerollCrt, and both paths share busy_ to keep them from overlapping. The
 * animations use real time.
 */
#include "game/ui/battle/PerkChangeUI.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/Easing.h"
#include "game/core/HelperRoutines.h"
#include "game/perks/APerk.h"
#include "game/services/AdsController.h"
#include "game/services/ProxyAnalytics.h"
#include "game/ui/battle/PerkIcon.h"

namespace varnok {

namespace {

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& node) {
  engine::GameObject* o = node.get();
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& node, bool on) {
  if (engine::GameObject* o = node.get()) o->SetActive(on);
}

void DestroyChildren(engine::Transform* parent) {
  if (parent == nullptr) return;
  // The loop walks its own list, so it does not depend on the parent's child list while children
  // are switched off and destroyed.
  const std::vector<engine::GameObject*> children = parent->gameObject()->children();
  for (engine::GameObject* child : children) {
    // Off at once: destruction waits for the frame's end, and a layout must not count it.
    child->SetActive(false);
    engine::Destroy(child);
  }
}

// Null when there is no manager or no running session; callers read that as no free rerolls or do
// nothing.
BattleSessionState* SessionState() {
  GameManager* gm = GameManager::Instance();
  return gm != nullptr && gm->Session ? &gm->Session->State() : nullptr;
}

}  // namespace

void PerkChangeUI::Prepare() {
  if (engine::Button* b = ButtonOf(rerollButton)) Track(b->onClick.AddListener([this] { OnClick_Reroll(); }));
}

// Cards destroyed since they were built are left out, so the result can be shorter than cards_.
std::vector<PerkIcon*> PerkChangeUI::Cards() const {
  std::vector<PerkIcon*> out;
  for (const engine::Ref<PerkIcon>& card : cards_)
    if (PerkIcon* c = card.get()) out.push_back(c);
  return out;
}

void PerkChangeUI::Show(const std::vector<std::shared_ptr<APerk>>& perks) {
  UIComponent::Show();
  ++showCount_;
  // A stopped reroll or choice never reaches its own end, so busy_ has to be cleared here by hand.
  // A finished choice leaves it set too, which blocks further taps until the next opening.
  StopAllRoutines();
  busy_ = false;
  ClearCards();
  // The reroll is offered for exactly three perks; a shorter offer hides the button, and
  // OnClick_Reroll checks that state again.
  SetActive(rerollButton, perks.size() == 3);
  BuildCards(perks);
  BuildGroupSlots();
  if (GameManager* gm = GameManager::Instance()) ProxyAnalytics::CoreLevelUp(gm->ReadProgress());
  UpdateRerollButton();
}

void PerkChangeUI::ClearCards() {
  // Emptying the list also restarts the card names, since CreatePerkIcon takes the number from its
  // size.
  cards_.clear();
  DestroyChildren(holder.get());
}

// Perks that yield no card leave no gap: an offer of A, null, B becomes Card0 and Card1.
// CreatePerkIcon does not add to cards_ itself; the append here is what moves the next name on.
void PerkChangeUI::BuildCards(const std::vector<std::shared_ptr<APerk>>& perks) {
  for (const std::shared_ptr<APerk>& perk : perks)
    if (PerkIcon* card = CreatePerkIcon(perk)) cards_.emplace_back(card);
}

PerkIcon* PerkChangeUI::CreatePerkIcon(const std::shared_ptr<APerk>& perk) {
  if (!perk || !iconTemplate || !holder) return nullptr;
  PerkIcon* card = engine::Instantiate<PerkIcon>(*iconTemplate, holder.get());
  if (card == nullptr) {
    engine::LogError("PerkChangeUI: the card template {} has no PerkIcon", iconTemplate->path);
    return nullptr;
  }
  // Named by place, so each card has a path of its own.
  card->gameObject()->SetName("Card" + std::to_string(cards_.size()));
  card->gameObject()->SetActive(true);
  card->perk = perk;
  if (engine::Image* image = card->icon.get()) image->sprite = perk->Icon();
  if (engine::Text* text = card->title.get()) text->SetText(perk->Title());
  if (engine::Text* text = card->info.get()) text->SetText(perk->Info());

  const std::shared_ptr<const GameSettings> settings = GameManager::Settings();
  const PerkGroupInfo* battle = settings ? settings->BattleGroup() : nullptr;
  const PerkGroupInfo* economy = settings ? settings->EconomyGroup() : nullptr;
  // An ultimate perk shows its own mark in place of its group's, so the marks for battle and
  // economy are both off for it.
  const bool ultimate = perk->IsUltimate();
  SetActive(card->imgBattle, battle != nullptr && perk->Group() == battle->id && !ultimate);
  SetActive(card->imgEcon, economy != nullptr && perk->Group() == economy->id && !ultimate);
  SetActive(card->imgUltimate, ultimate);

  if (engine::Button* b = card->button.get()) {
    // The listener keeps the perk alive by shared pointer but holds the card weakly by reference;
    // OnClickCard ignores a card that has gone.
    const engine::Ref<PerkIcon> ref(card);
    card->Track(b->onClick.AddListener([this, perk, ref] { OnClickCard(perk, ref.get()); }));
  }

  // Removes the stars the template itself carries, so the row holds just those added below.
  DestroyChildren(card->starHolder.get());
  if (iconStarTemplate && card->starHolder) {
    auto addStar = [&](PerkStar::Look look) {
      PerkStar* star = engine::Instantiate<PerkStar>(*iconStarTemplate, card->starHolder.get());
      if (star == nullptr) return;
      star->gameObject()->SetActive(true);
      star->Show(look);
    };
    if (ultimate) {
      addStar(PerkStar::Look::Ultimate);
    } else {
      // One star per level of the line, in level order.
      std::vector<const APerk*> line;
      if (settings)
        for (const std::shared_ptr<APerk>& p : settings->Perks)
          if (p && p->FirstInLine() == perk->FirstInLine()) line.push_back(p.get());
      std::stable_sort(line.begin(), line.end(), [](const APerk* a, const APerk* b) { return a->Level() < b->Level(); });
      const int level = perk->Level();
      for (const APerk* p : line) {
        const int starLevel = p->Level();
        // For a level 2 perk in a line of three, star 1 is Filled, star 2 is Select and star 3 is
        // Empty.
        addStar(level < starLevel ? PerkStar::Look::Empty
                                  : level == starLevel ? PerkStar::Look::Select : PerkStar::Look::Filled);
      }
    }
  }
  return card;
}

// Taken perks are reduced to one entry per line, then laid out over a fixed number of slots. It
// runs on Show and not on a reroll, because a reroll leaves the taken perks as they are.
void PerkChangeUI::BuildGroupSlots() {
  DestroyChildren(iconGroupHolderBattle.get());
  DestroyChildren(iconGroupHolderEconomic.get());
  const std::shared_ptr<const GameSettings> settings = GameManager::Settings();
  GameManager* gm = GameManager::Instance();
  if (!settings || gm == nullptr || !gm->Session || !iconGroupTemplate) return;
  const std::vector<std::shared_ptr<APerk>>& taken = gm->Session->GetPerks();
  // Holders pair with perkGroupInfo by index, so the settings must list the battle group first and
  // the economic group second.
  const std::array<engine::Transform*, 2> holders = {iconGroupHolderBattle.get(), iconGroupHolderEconomic.get()};
  for (size_t g = 0; g < holders.size() && g < settings->perkGroupInfo.size(); ++g) {
    engine::Transform* groupHolder = holders[g];
    if (groupHolder == nullptr) continue;
    const PerkGroupInfo& group = settings->perkGroupInfo[g];
    // Lines in the order they were started; each shows the last level taken.
    std::vector<const APerk*> firsts;
    // Runs parallel to firsts: the same index means the same line. Taking A1, B1, A2 gives firsts
    // A1, B1 and lasts A2, B1, so line A keeps its place and shows its newer level.
    std::vector<const APerk*> lasts;
    for (const std::shared_ptr<APerk>& perk : taken) {
      if (!perk || !(perk->Group() == group.id)) continue;
      const APerk* first = perk->FirstInLine();
      const auto at = std::find(firsts.begin(), firsts.end(), first);
      if (at == firsts.end()) {
        firsts.push_back(first);
        lasts.push_back(perk.get());
      } else {
        lasts[static_cast<size_t>(at - firsts.begin())] = perk.get();
      }
    }
    std::vector<engine::GameObject*> slots;
    for (int i = 0; i < group.maxCount; ++i) {
      PerkGroupIcon* slot = engine::Instantiate<PerkGroupIcon>(*iconGroupTemplate, groupHolder);
      if (slot == nullptr) break;
      slot->gameObject()->SetActive(true);
      if (engine::Image* image = slot->icon.get()) {
        if (static_cast<size_t>(i) < lasts.size()) {
          image->sprite = lasts[static_cast<size_t>(i)]->Icon();
          image->color.a = 1;
        } else {
          // A slot without a line turns transparent instead of being switched off, so it still
          // takes up its room in the row.
          image->color.a = 0;
        }
      }
      slots.push_back(slot->gameObject());
    }
    // The economic slots fill from the other end.
    if (g == 1)
      for (engine::GameObject* slot : slots) slot->transform()->SetAsFirstSibling();
  }
}

void PerkChangeUI::UpdateRerollButton() {
  // Restarts the one-second wait in Update, whoever called.
  timer = 0;
  const BattleSessionState* state = SessionState();
  const int freeLeft = state ? state->FreePerkRerollLeft : 0;
  SetActive(rerollIconAD, freeLeft == 0);
  // With no free reroll left the button depends on an advert being ready. That can change at any
  // moment, which is why Update repeats this check about once a second.
  if (engine::Button* b = ButtonOf(rerollButton)) b->interactable = freeLeft > 0 || AdsController::IsRewardedVideoReady();
}

void PerkChangeUI::Update() {
  // Unscaled time, so the refresh goes on while the battle is paused.
  timer += engine::Time::unscaledDeltaTime();
  if (timer > 1) UpdateRerollButton();
}

void PerkChangeUI::OnClick_Reroll() {
  // An offer of fewer than three perks has no reroll, and a playing reroll or choice takes
  // no second one.
  if (busy_ || !IsVisible() || !rerollButton || !rerollButton->activeSelf()) return;
  BattleSessionState* state = SessionState();
  if (state == nullptr) return;
  if (state->FreePerkRerollLeft > 0) {
    // The free reroll is spent before the animation starts, so closing the popup midway does not
    // give it back.
    --state->FreePerkRerollLeft;
    StartRoutine(RerollCrt());
    return;
  }
  const engine::Ref<PerkChangeUI> self(this);
  // Visibility alone is not enough: if the advert began in opening 4 and the popup is now showing
  // opening 5, the numbers differ and the reward is dropped.
  const int opening = showCount_;
  AdsController::ActivateWithRewardedVideo(
      [self, opening] {
        PerkChangeUI* ui = self.get();
        // The reward of an advert watched for an offer that is gone rerolls nothing.
        if (ui == nullptr || !ui->IsVisible() || ui->showCount_ != opening || ui->busy_) return;
        ui->StartRoutine(ui->RerollCrt());
      },
      "Reroll perk", "", "", 0);
}

void PerkChangeUI::SetCardScale(float scale) {
  for (PerkIcon* card : Cards()) card->transform()->SetLocalScale({scale, scale, scale});
}

// Shrinks the old cards, replaces them while they are at zero size, and grows the new ones. The
// button stays off and busy_ stays set throughout, so neither a card nor the button reacts in
// between.
engine::Routine PerkChangeUI::RerollCrt() {
  busy_ = true;
  SetActive(rerollButton, false);
  co_await Helper::CrtRT(rerollTimeOut, [this](float p) { SetCardScale(1 - std::clamp(p, 0.0f, 1.0f)); });
  ClearCards();
  GameManager* gm = GameManager::Instance();
  // Without a manager the new offer is empty.
  BuildCards(gm ? gm->GetPerksForLevelUp() : std::vector<std::shared_ptr<APerk>>{});
  // New cards are built at the template's scale; without this they could show at full size before
  // the first growing step.
  SetCardScale(0);
  co_await Helper::CrtRT(rerollTimeIn,
                         [this](float p) { SetCardScale(Easing::Bounce::Out(std::clamp(p, 0.0f, 1.0f))); });
  co_await engine::WaitForFrame();
  UpdateRerollButton();
  SetActive(rerollButton, true);
  busy_ = false;
}

void PerkChangeUI::OnClickCard(const std::shared_ptr<APerk>& perk, PerkIcon* card) {
  if (busy_ || card == nullptr || !IsVisible()) return;
  busy_ = true;
  StartRoutine(OnClickPerkCrt(perk, engine::Ref<PerkIcon>(card)));
}

// The perk and the card reference are taken by value because the routine outlives the click that
// started it; reference parameters could dangle after the first wait.
engine::Routine PerkChangeUI::OnClickPerkCrt(std::shared_ptr<APerk> perk, engine::Ref<PerkIcon> card) {
  // An ultimate card carries a single Ultimate star and no Select star, so there is nothing to
  // highlight.
  if (!perk->IsUltimate()) {
    if (engine::Transform* stars = card->starHolder.get()) {
      for (PerkStar* star : stars->gameObject()->GetComponentsInChildren<PerkStar>(false)) {
        if (star->Current() != PerkStar::Look::Select) continue;
        star->Show(PerkStar::Look::Highlight);
        break;
      }
    }
  }
  for (PerkIcon* other : Cards())
    if (other != card.get()) other->OnSelectOther(kSelectTime);
  card->OnSelect(kSelectTime);
  // Waits on the chosen card alone, and a card destroyed meanwhile also ends the wait, so the
  // choice still goes through.
  co_await engine::WaitWhile([card] { return card && card->IsAnimated; });
  if (GameManager* gm = GameManager::Instance()) {
    gm->AddPerk(perk);
    Hide();
    ProxyAnalytics::CorePerkPick(gm->ReadProgress());
  } else {
    Hide();
  }
}

}  // namespace varnok
