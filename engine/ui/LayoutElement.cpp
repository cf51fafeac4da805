/*
 * Stores the size overrides and asks for a layout rebuild on every set, even when the value stays
 * the same.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The rebuilder doesn't use the node it is given; the request goes to the UI tree as a whole, so
// the parent group gets to read the new values too.
void LayoutElement::Changed() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(transform())); }

void LayoutElement::SetIgnoreLayout(bool value) { ignoreLayout_ = value; Changed(); }
void LayoutElement::SetMinWidth(float value) { minWidth_ = value; Changed(); }
void LayoutElement::SetMinHeight(float value) { minHeight_ = value; Changed(); }
void LayoutElement::SetPreferredWidth(float value) { preferredWidth_ = value; Changed(); }
void LayoutElement::SetPreferredHeight(float value) { preferredHeight_ = value; Changed(); }
void LayoutElement::SetFlexibleWidth(float value) { flexibleWidth_ = value; Changed(); }
void LayoutElement::SetFlexibleHeight(float value) { flexibleHeight_ = value; Changed(); }
void LayoutElement::SetLayoutPriority(int value) { layoutPriority_ = value; Changed(); }

}  // namespace engine
