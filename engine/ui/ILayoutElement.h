#pragma once
// What the layout system asks of a node's components. A layout element reports minimum,
// preferred and flexible sizes (a negative value means "no opinion"); a controller sets
// sizes and positions. Every rebuild goes horizontal first (sizes bottom-up, then
// placement top-down) and then vertical, so a label can base its height on the width it
// was given.
//
// These are interfaces mixed into components (`class Text : public Graphic, public
// ILayoutElement`); the layout system finds them on a node's enabled components.
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  // Called children first, before any size of this node is read.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Among a node's elements, a value from a higher priority wins; equal priorities take
  // the largest value.
  virtual int layoutPriority() const { return 0; }
};

// Sets sizes and positions: of its children (a layout group) or of its own node (a
// content-size fitter, which derives from ILayoutSelfController and runs first).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

// A node whose parent's layout group leaves it where it is.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoresLayout() const = 0;
};

}  // namespace engine
