/*
 * Describes the shell's UI types to the engine's type description system: a text name for each
 * type, its base where it has one, and its fields as pairs of a text name and a member pointer.
 * Limits on the values are stated beside the fields, as a Min for a single number or as a Check
 * for rules that need more than that. RegisterUIShellTypes is the way in and runs the four
 * helpers, which group the types by their use and share no state of their own.
 */
#include "game/ui/UIShellTypes.h"

#include <fmt/format.h>

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/render/Look.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/SpriteAtlas.h"
#include "engine/ui/text/Text.h"
#include "game/ui/flytext/FlyText.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/ui/shell/ActivateView.h"
#include "game/ui/shell/DialogYN.h"
#include "game/ui/shell/UIComponent.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/widgets/AnimBackground.h"
#include "game/ui/widgets/BouncingObject.h"
#include "game/ui/widgets/BouncingObject2.h"
#include "game/ui/widgets/ButtonViewAction.h"
#include "game/ui/widgets/CurrencyHolderUI.h"
#include "game/ui/widgets/CurrencyIcon.h"
#include "game/ui/widgets/CustomButton.h"
#include "game/ui/widgets/ExtendedScaleUpObject.h"
#include "game/ui/widgets/FollowVisibility.h"
#include "game/ui/widgets/LayoutFixer.h"
#include "game/ui/widgets/RandomChild.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/widgets/ScrollRectWithoutDragging.h"
#include "game/ui/widgets/Tower.h"
#include "game/ui/widgets/UICog.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// Describes the screen registry, the view and dialog types beside it, and UIComponent, the base
// that DialogYN names. The text names are separate from the C++ members: renaming a member breaks
// the pointer at compile time but leaves its string as it was, so the two have to be kept in step
// by hand.
void DescribeShell() {
  Describe<UIComponent>("UIComponent").Base<engine::Component>();
  Describe<UIMain>("UIMain")
      .Base<engine::Component>()
      .Field("animatePopup", &UIMain::animatePopup)
      .Field("animateScale", &UIMain::animateScale)
      .Field("animateAlpha", &UIMain::animateAlpha)
      .Field("animateTime", &UIMain::animateTime).Min(0)
      .Field("uiHolder", &UIMain::uiHolder)
      .Field("startUI", &UIMain::startUI)
      .Field("blackImage", &UIMain::blackImage)
      .Field("flyText", &UIMain::flyText)
      .Field("_tutorialBackground", &UIMain::_tutorialBackground)
      .Field("screens", &UIMain::screens)
      .Field("spriteAtlas", &UIMain::spriteAtlas)
      // An empty entry registers no screen, and the game waits for one that never comes
      // (a lobby that cannot be shown).
      .Check([](const UIMain& main, engine::CheckContext& ctx) {
        // Goes on after a null entry, so one pass reports them all, each under its own index: with
        // the first and third entries null the errors name "/screens/0" and "/screens/2". An empty
        // list reports nothing.
        for (size_t i = 0; i < main.screens.size(); ++i)
          if (!main.screens[i]) ctx.Error(fmt::format("/screens/{}", i), "a screen template", "null");
      });
  // Min belongs to the field named just before it, so the bound of 0 is for _hideTime and not for
  // _isShow. Keep the two together when fields are added or moved.
  Describe<ActivateView>("ActivateView")
      .Base<engine::Component>()
      .Field("_hideTime", &ActivateView::_hideTime).Min(0)
      .Field("_isShow", &ActivateView::_isShow);
  // The base here is UIComponent, not engine::Component as for the other types with a base in this
  // function. The fields listed are the dialog's own: title, text, the two buttons with their
  // captions, and two colors.
  Describe<DialogYN>("DialogYN")
      .Base<UIComponent>()
      .Field("title", &DialogYN::title)
      .Field("text", &DialogYN::text)
      .Field("button1Text", &DialogYN::button1Text)
      .Field("button2Text", &DialogYN::button2Text)
      .Field("button1", &DialogYN::button1)
      .Field("button2", &DialogYN::button2)
      .Field("invitingColor", &DialogYN::invitingColor)
      .Field("warningColor", &DialogYN::warningColor);
}

// Describes a single fly text and the component that holds the templates for them. The curves,
// colors and templates carry no limit here; the one bound is on _freeUpgradeTime, which may not be
// negative.
void DescribeFlyTexts() {
  Describe<FlyText>("FlyText")
      .Base<engine::Component>()
      .Field("canvasGroup", &FlyText::canvasGroup)
      .Field("text", &FlyText::text)
      .Field("image", &FlyText::image)
      .Field("look", &FlyText::look)
      .Field("sizeCurve", &FlyText::sizeCurve)
      .Field("colorCurve", &FlyText::colorCurve)
      .Field("defaultColor", &FlyText::defaultColor);
  Describe<UIFlyText>("UIFlyText")
      .Base<engine::Component>()
      .Field("canvasTemplate", &UIFlyText::canvasTemplate)
      .Field("worldTemplate", &UIFlyText::worldTemplate)
      .Field("canvas", &UIFlyText::canvas)
      .Field("lockedTabTemplate", &UIFlyText::lockedTabTemplate)
      .Field("freeUpgradeTemplate", &UIFlyText::freeUpgradeTemplate)
      .Field("_freeUpgradeTime", &UIFlyText::_freeUpgradeTime).Min(0);
}

// Describes the widgets that bounce or scale and the data types used for such animations.
// Durations held as one number are bounded with Min(0), while distances, scales and curves are
// left open.
void DescribeScaleWidgets() {
  Describe<BouncingObject>("BouncingObject")
      .Base<engine::Component>()
      .Field("_delta", &BouncingObject::_delta)
      .Field("_curve", &BouncingObject::_curve)
      .Field("_curve2", &BouncingObject::_curve2)
      .Field("_time", &BouncingObject::_time).Min(0)
      .Field("_repeatCount", &BouncingObject::_repeatCount);
  // _time and _delay are ranges with a min and a max here, where BouncingObject has a single
  // _time, so the bound of 0 is written as a Check over both ends.
  Describe<BouncingObject2>("BouncingObject2")
      .Base<engine::Component>()
      .Field("_delta", &BouncingObject2::_delta)
      .Field("_curve", &BouncingObject2::_curve)
      .Field("_time", &BouncingObject2::_time)
      .Field("_delay", &BouncingObject2::_delay)
      .Check([](const BouncingObject2& b, CheckContext& ctx) {
        // Either end below 0 is enough: a range from -0.5 to 1 is reported under "/_time", one
        // from 0 to 1 passes.
        if (b._time.min < 0 || b._time.max < 0) ctx.Error("/_time", "times of at least 0", "a negative time");
        // A separate test and not an else, so a component with both ranges wrong gets both errors
        // at once.
        if (b._delay.min < 0 || b._delay.max < 0) ctx.Error("/_delay", "delays of at least 0", "a negative delay");
      });
  Describe<ScaleUpObject>("ScaleUpObject")
      .Base<engine::Component>()
      .Field("playOnAwake", &ScaleUpObject::playOnAwake)
      .Field("loop", &ScaleUpObject::loop)
      .Field("_from", &ScaleUpObject::_from)
      .Field("_to", &ScaleUpObject::_to)
      .Field("_curve", &ScaleUpObject::_curve)
      .Field("_time", &ScaleUpObject::_time).Min(0);
  // Described without a base, unlike the widgets around it, which derive from engine::Component.
  // Its field names also differ from those of ScaleUpObject: the duration is TimeScaleUp here and
  // _time there.
  Describe<ScaleUpObjectData>("ScaleUpObjectData")
      .Field("TimeScaleUp", &ScaleUpObjectData::TimeScaleUp).Min(0)
      .Field("FromScaleUp", &ScaleUpObjectData::FromScaleUp)
      .Field("ToScaleUp", &ScaleUpObjectData::ToScaleUp)
      .Field("AnimationCurve", &ScaleUpObjectData::AnimationCurve);
  Describe<ExtendedScaleUpObject>("ExtendedScaleUpObject")
      .Base<engine::Component>()
      .Field("_customData", &ExtendedScaleUpObject::_customData);
  // Has no fields of its own to list; it is described so that ScaleUpData can name it as its base.
  Describe<ButtonViewActionData>("ButtonViewActionData");
  // Further kinds of button action can follow this pattern: name ButtonViewActionData as the base
  // and list just the fields the new type adds.
  Describe<ScaleUpData>("ScaleUpData")
      .Base<ButtonViewActionData>()
      .Field("object", &ScaleUpData::object)
      .Field("To", &ScaleUpData::To)
      .Field("Curve", &ScaleUpData::Curve)
      .Field("Time", &ScaleUpData::Time).Min(0)
      .Field("IsLoop", &ScaleUpData::IsLoop);
  Describe<CustomButton>("CustomButton")
      .Base<engine::Component>()
      .Field("_button", &CustomButton::_button)
      .Field("ActionDatas", &CustomButton::ActionDatas);
}

// Describes the remaining widgets, several of which have nothing to set: for those the entry gives
// a name and a base and no fields.
void DescribeOtherWidgets() {
  // The speed has no lower bound here, so this description does not refuse a negative one.
  Describe<AnimBackground>("AnimBackground")
      .Base<engine::Component>()
      .Field("animBackground", &AnimBackground::animBackground)
      .Field("speed", &AnimBackground::speed);
  Describe<FollowVisibility>("FollowVisibility")
      .Base<engine::Component>()
      .Field("m_Follows", &FollowVisibility::m_Follows);
  Describe<LayoutFixer>("LayoutFixer").Base<engine::Component>();
  Describe<CurrencyIcon>("CurrencyIcon")
      .Base<engine::Component>()
      .Field("icon", &CurrencyIcon::icon)
      .Field("text", &CurrencyIcon::text);
  Describe<CurrencyHolderUI>("CurrencyHolderUI")
      .Base<engine::Component>()
      .Field("iconHolder", &CurrencyHolderUI::iconHolder)
      .Field("iconTemplate", &CurrencyHolderUI::iconTemplate)
      .Field("currency", &CurrencyHolderUI::currency)
      .Field("metaCurrencyIcon", &CurrencyHolderUI::metaCurrencyIcon)
      .Field("hardCurrencyIcon", &CurrencyHolderUI::hardCurrencyIcon);
  Describe<RandomChild>("RandomChild").Base<engine::Component>();
  // Its base is engine::ScrollRect where the neighbouring entries use engine::Component, and it
  // adds no fields to that base.
  Describe<ScrollRectWithoutDragging>("ScrollRectWithoutDragging").Base<engine::ScrollRect>();
  Describe<Tower>("Tower").Base<engine::Component>();
  Describe<UICog>("UICog").Base<engine::Component>();
}

}  // namespace

// The helpers have internal linkage, so these calls are what brings their types in. A type added
// to one of them needs no change here, but a new helper does nothing until it is called from this
// function.
void RegisterUIShellTypes() {
  DescribeShell();
  DescribeFlyTexts();
  DescribeScaleWidgets();
  DescribeOtherWidgets();
}

}  // namespace varnok
