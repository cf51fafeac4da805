/*
 * Registers the UI's enums, value structs and components with the type description system, tying a
 * text name to each enum value and member. Enums and plain structs come first, then the components
 * that use them, with a base described ahead of the classes here that derive from it. Inherited
 * fields are reached through Base rather than listed again. Run-time state such as a press or a
 * scroll velocity is not described.
 */
#include "engine/ui/UITypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RegisterUITypes() {
  // Each text name is paired with its enumerator by hand. Renaming the enumerator in C++ leaves
  // the registered name as it was, and a new enumerator has no name until it is added here.
  DescribeEnum<ImageType>("ImageType",
                          {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
  DescribeEnum<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                          {"Horizontal", FillMethod::Horizontal},
                                          {"Vertical", FillMethod::Vertical},
                                          {"Radial360", FillMethod::Radial360}});
  DescribeEnum<SelectableTransition>(
      "SelectableTransition", {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
  // The names give the row first and the column second, covering three rows by three columns.
  DescribeEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                          {"UpperCenter", TextAnchor::UpperCenter},
                                          {"UpperRight", TextAnchor::UpperRight},
                                          {"MiddleLeft", TextAnchor::MiddleLeft},
                                          {"MiddleCenter", TextAnchor::MiddleCenter},
                                          {"MiddleRight", TextAnchor::MiddleRight},
                                          {"LowerLeft", TextAnchor::LowerLeft},
                                          {"LowerCenter", TextAnchor::LowerCenter},
                                          {"LowerRight", TextAnchor::LowerRight}});
  DescribeEnum<ContentSizeFitter::FitMode>("FitMode", {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                       {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                                       {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
  // Registered type names are plain strings that don't carry the owning class, so the nested
  // Corner, Axis and Constraint get a Grid prefix to keep such general words apart from other
  // types.
  DescribeEnum<GridLayoutGroup::Corner>("GridCorner", {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                       {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                       {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                       {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
  DescribeEnum<GridLayoutGroup::Axis>(
      "GridAxis", {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}});
  DescribeEnum<GridLayoutGroup::Constraint>("GridConstraint",
                                            {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  DescribeEnum<ScrollRect::MovementType>("MovementType",
                                         {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                          {"Elastic", ScrollRect::MovementType::Elastic},
                                          {"Clamped", ScrollRect::MovementType::Clamped}});

  // The registered name differs from the C++ type here: DrawRect is known as "Rect".
  Describe<DrawRect>("Rect")
      .Field("x", &DrawRect::x)
      .Field("y", &DrawRect::y)
      .Field("width", &DrawRect::width)
      .Field("height", &DrawRect::height);
  // The sides go left, right, top, bottom, which is not the x, y, width, height order of the rect
  // above.
  Describe<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
  // Min(0) belongs to colorMultiplier alone. Selectable multiplies the chosen state colour by it,
  // so a negative value would give a negative tint. There is no upper limit: 0.784 with a
  // multiplier of 1.25 becomes 0.98.
  Describe<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier).Min(0);

  // The base is Transform, not Component, because a RectTransform serves as its node's transform.
  // The pointers name the stored members, so a write through them bypasses any setter; the
  // registered names drop the trailing underscore.
  Describe<RectTransform>("RectTransform")
      .Base<Transform>()
      .Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_)
      .Field("pivot", &RectTransform::pivot_);

  // sortingOrder decides how layers stack, but a nested canvas gets a layer only when
  // overrideSorting is on. A nested canvas with order 5 and no override stays in its parent's
  // layer, and the 5 has no effect on the stacking.
  Describe<Canvas>("Canvas")
      .Base<Component>()
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
  // These settings are used in different places: alpha goes to the drawing context, blocksRaycasts
  // decides whether graphics below can be hit, and interactable is what Selectable asks for.
  Describe<CanvasGroup>("CanvasGroup")
      .Base<Component>()
      .Field("alpha", &CanvasGroup::alpha).Range(0, 1)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  // No fields of its own: the clip is the node's own rect, so having the component enabled is the
  // whole setting.
  Describe<RectMask2D>("RectMask2D").Base<Component>();

  // Image and RawImage take color and raycastTarget from here. With raycastTarget off, a graphic
  // is still drawn but the pointer passes through to what lies below.
  Describe<Graphic>("Graphic")
      .Base<Component>()
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  // A limit applies to the field just before it. A new field placed between fillAmount and its
  // Range would take over that limit and leave fillAmount without one.
  Describe<Image>("Image")
      .Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount).Range(0, 1)
      .Field("fillOrigin", &Image::fillOrigin).Range(0, 3)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
  Describe<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);

  // targetGraphic may stay empty, in which case the tint goes to the Graphic on the same node.
  Describe<Selectable>("Selectable")
      .Base<Component>()
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic);
  // Adds no fields; a button's settings are the Selectable ones.
  Describe<Button>("Button").Base<Selectable>();

  // Shared by the row, column and grid groups. Its two fields use RectOffset and TextAnchor, both
  // described above.
  Describe<LayoutGroup>("LayoutGroup")
      .Base<Component>()
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
  // The settings sit on this shared base, so a field added here reaches both the horizontal and
  // the vertical group, which add none of their own.
  Describe<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
      .Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth)
      .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
  Describe<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  Describe<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  // The grid derives from LayoutGroup directly, so it describes its own spacing rather than
  // inheriting the one above. constraintCount starts at 1 because a fixed count of zero columns or
  // rows could hold no cells.
  Describe<GridLayoutGroup>("GridLayoutGroup")
      .Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount).Min(1);
  // As with RectTransform, these point at the stored members and bypass any setter, while the
  // registered names leave out the underscore.
  Describe<LayoutElement>("LayoutElement")
      .Base<Component>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout_)
      .Field("minWidth", &LayoutElement::minWidth_)
      .Field("minHeight", &LayoutElement::minHeight_)
      .Field("preferredWidth", &LayoutElement::preferredWidth_)
      .Field("preferredHeight", &LayoutElement::preferredHeight_)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
      .Field("layoutPriority", &LayoutElement::layoutPriority_);
  // The two axes are set independently, both with the FitMode enum described above.
  Describe<ContentSizeFitter>("ContentSizeFitter")
      .Base<Component>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);

  // decelerationRate is the share of velocity left after one second, hence the range 0 to 1: at
  // 0.135, a coasting speed of 200 units per second falls to 27. A value above 1 would speed the
  // content up. elasticity is a time in seconds, so it can't go below 0.
  Describe<ScrollRect>("ScrollRect")
      .Base<Component>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity).Min(0)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate).Range(0, 1);
  // A page view takes content, viewport, axes and motion settings from ScrollRect through Base, so
  // only the paging values are listed. A new ScrollRect field becomes available here without a
  // change.
  Describe<PageView>("PageView")
      .Base<ScrollRect>()
      .Field("startingPage", &PageView::startingPage).Min(0)
      .Field("snapSpeed", &PageView::snapSpeed).Min(0)
      .Field("swipeThreshold", &PageView::swipeThreshold).Min(0);
}

}  // namespace engine
