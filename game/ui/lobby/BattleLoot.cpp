/*
 * Reads the battle session through the game manager and writes its Meta into labels. State and
 * Meta both go through Session, so a missing manager or session ends there as null or 0.
 */
#include "game/ui/lobby/BattleLoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/GameConstants.h"
#include "game/core/HelperRoutines.h"
#include "game/core/Saturate.h"

namespace varnok::BattleLoot {

namespace {
const std::string kMeta(GameConstants::CurrencyMeta);
}  // namespace

BattleSession* Session() {
  GameManager* gm = GameManager::Instance();
  return gm != nullptr ? gm->Session.get() : nullptr;
}

// Points into the session and is not owned by the caller, so it must not be kept beyond that
// session's life.
BattleSessionState* State() {
  BattleSession* session = Session();
  return session != nullptr ? &session->State() : nullptr;
}

double Meta() {
  BattleSession* session = Session();
  return session != nullptr ? session->CurrencyHolder().GetValue(kMeta) : 0;
}

// The glyph is fixed: the end popups always show Meta, whatever its configured index.
std::string Text(int value) { return engine::FormatComposite("{0}<sprite index=1>", value); }

void Show(const engine::Ref<engine::Text>& label, int value) {
  if (engine::Text* t = label.get()) t->SetText(Text(value));
}

// The row is decided on the unrounded amount, before the conversion to int.
void ShowRow(const engine::Ref<engine::GameObject>& row, const engine::Ref<engine::Text>& label, double meta) {
  if (engine::GameObject* object = row.get()) object->SetActive(meta > 0);
  Show(label, SaturateToInt(meta));
}

// The label is held by value and looked up again at each step, so a label that is gone is skipped.
// The cast cuts towards zero: from 100 to 250, t = 0.25 adds 37.5 and shows 137.
engine::Routine CountCrt(engine::Ref<engine::Text> label, int from, int to, float seconds) {
  co_await Helper::CrtRT(seconds, [label, from, to](float t) {
    Show(label, from + static_cast<int>(static_cast<double>(t) * (to - from)));
  });
}

}  // namespace varnok::BattleLoot
