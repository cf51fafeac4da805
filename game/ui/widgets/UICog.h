#pragma once
// The busy overlay shown while something slow runs (a purchase, an advert loading). Anyone
// may switch it; listeners of OnCogSet hear every switch, also while no overlay exists.
#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace varnok {

class UICog : public Singleton<UICog> {
 public:
  static engine::Event<bool>& OnCogSet();

  static void Set(bool enable);
  static void Remove() { Set(false); }

  void Show();
  void Hide();

 protected:
  // The overlay placed in a scene is the instance.
  void Awake() override;
};

}  // namespace varnok
