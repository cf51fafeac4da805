#pragma once
// Settings for a node and its subtree at once: an alpha multiplied into every graphic
// below, whether the buttons below respond, and whether the graphics below are hit
// targets at all. Groups combine down the hierarchy (alphas multiply, the flags AND) unless
// one ignores its parents' groups.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of the enabled groups on `node` and above it.
  static Effect Resolve(const GameObject* node);
  // Folds this group into the effect of the groups above it.
  void Apply(Effect& effect) const;
};

}  // namespace engine
