#pragma once
// The shop's configuration asset: the table of crystal ("Meta") amounts that the crystals
// panel and the crystal packs hand out, indexed by the shop stage (which grows with the
// levels won), then by the day's claim stage (0 before the day's free claim, 1 after),
// then by the button (0 the crystals panel, the packs their own). Loading makes sure every
// stage has both claim stages and that every claim stage has the same buttons, so a lookup
// inside those bounds always finds its entry.
#include <vector>

namespace varnok {

struct ButtonData {
  int HardValue = 0;  // kept for the table; the game does not read it
  int MetaValue = 0;  // the crystals granted
};

struct ButtonStageData {
  std::vector<ButtonData> ButtonStages;  // by button index
};

struct GameStageData {
  std::vector<ButtonStageData> GameStages;  // by the day's claim stage
};

struct ShopMetaForHardData {
  std::vector<GameStageData> stages;  // by shop stage
};

class ShopConfig {
 public:
  // The claim stages a shop stage must have: before and after the day's free claim.
  static constexpr int kClaimStages = 2;

  ::varnok::ShopMetaForHardData ShopMetaForHardData;

  // min(levels won, stages − 1), never below 0.
  int ShopStage(int levelsWon) const;
  // The entry of `button` at that shop stage and claim stage (the claim stage is held to
  // the stages there are); null when the button index is past the table.
  const ButtonData* Button(int shopStage, int claimStage, int button) const;
  // The buttons every claim stage has.
  int ButtonCount() const;
};

}  // namespace varnok
