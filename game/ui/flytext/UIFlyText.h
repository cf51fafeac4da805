#pragma once
// The spawner of floating labels: damage numbers and rewards over units in the battle
// scene, currency gains rising from the battle screen's counters, notices flying to a tab.
// Each label is built from a template, moved by its own routine and destroyed at the end.
//
// Canvas labels that rise run on real time, so wave gains still rise while a popup holds
// the battle at time scale 0; labels that fly to a target and labels in the battle scene
// run on game time and stand still while the battle is paused.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace varnok {

class FlyText;

class UIFlyText : public engine::Component {
 public:
  static constexpr float kRise = 100;        // canvas units a rising canvas label climbs
  static constexpr float kFlyTime = 1;       // seconds of game time to a target
  static constexpr float kWorldRise = 1;     // world units a battle-scene label climbs
  static constexpr float kWorldTime = 1.5f;  // seconds of game time it climbs for

  engine::TemplateRef canvasTemplate;  // the default canvas label
  engine::TemplateRef worldTemplate;   // the label placed in the battle scene
  // Its size converts battle-scene points to canvas positions.
  engine::Ref<engine::Canvas> canvas;
  engine::TemplateRef lockedTabTemplate;
  engine::TemplateRef freeUpgradeTemplate;
  float _freeUpgradeTime = 1;

  float FreeUpgradeTime() const { return _freeUpgradeTime; }

  // A canvas label rising from a battle-scene point for `time` seconds of real time, from
  // the default template or the given one. Null while the spawner is off.
  FlyText* AddTextCanvas(engine::Vector3 posFrom, const std::string& str, engine::Color color,
                         engine::Vector3 scale, float time);
  FlyText* AddTextCanvas(const engine::TemplateRef& tmpl, engine::Vector3 posFrom, const std::string& str,
                         engine::Color color, engine::Vector3 scale, float time);
  // The same rising from a UI node (a screen's counter) instead of a battle-scene point.
  FlyText* AddTextCanvas(const engine::TemplateRef& tmpl, const engine::RectTransform& from, const std::string& str,
                         engine::Color color, engine::Vector3 scale, float time);

  // A canvas label flying from a battle-scene point to `target` over one second of game
  // time; without a colour the template's default colour.
  FlyText* AddTextCanvas(const engine::TemplateRef& tmpl, engine::Vector3 fromWorld, engine::RectTransform& target,
                         const std::string& str, std::optional<engine::Color> color = std::nullopt);
  FlyText* AddImageCanvas(engine::Vector3 fromWorld, engine::RectTransform& target,
                          std::shared_ptr<engine::Sprite> img);

  // A label in the battle scene, off until `delay` seconds of game time have passed, then
  // climbing for 1.5 s. Always made; returns its object.
  engine::GameObject* AddTextWorld(engine::Vector3 pos, const std::string& str, engine::Color color,
                                   engine::Vector3 scale, float delay);

  // Labels still moving, canvas and scene ones.
  size_t LiveCount() const;

 protected:
  // Labels whose routines end with the spawner go with it rather than stay frozen.
  void OnDisable() override;

 private:
  FlyText* MakeCanvasLabel(const engine::TemplateRef& tmpl);
  FlyText* Rise(FlyText* label, engine::Vector2 start, const std::string& str, engine::Color color,
                engine::Vector3 scale, float time);
  engine::Vector2 CanvasPosition(engine::Vector3 world) const;
  void Forget();

  std::vector<engine::Ref<engine::GameObject>> labels_;
  // The list is swept of finished labels once it has doubled since the last sweep: a
  // battle showing hundreds of numbers at once would otherwise sweep it at every number.
  size_t sweepAt_ = 16;
};

}  // namespace varnok
