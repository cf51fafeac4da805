#pragma once
// Overrides a node's layout sizes for its parent's layout group (a negative value leaves
// that size to the node's other elements), or takes the node out of the group's layout
// altogether with `ignoreLayout`. It outranks the sizes a label or a nested group reports.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  float minWidth() const override { return minWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredWidth() const override { return preferredWidth_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }
  bool IgnoresLayout() const override { return ignoreLayout_; }

  void SetIgnoreLayout(bool value);
  void SetMinWidth(float value);
  void SetMinHeight(float value);
  void SetPreferredWidth(float value);
  void SetPreferredHeight(float value);
  void SetFlexibleWidth(float value);
  void SetFlexibleHeight(float value);
  void SetLayoutPriority(int value);

 protected:
  void OnEnable() override { Changed(); }
  void OnDisable() override { Changed(); }

 private:
  friend void RegisterUITypes();
  void Changed();

  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine
