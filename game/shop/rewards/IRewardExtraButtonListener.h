#pragma once
// What an opener of the reward popup supplies to get buttons of its own under the
// rewards once they are revealed (a chest's "open the next one").
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class RewardUI;

class IRewardExtraButtonListener {
 public:
  virtual ~IRewardExtraButtonListener() = default;

  virtual int ExtraButtons_Count() = 0;
  // Fills in button `id` (from 0) and binds its click; `text` is the button's first label,
  // null when it has none.
  virtual void ExtraButton_Setup(int id, engine::Button& button, engine::Text* text, RewardUI& ui) = 0;
};

}  // namespace varnok
