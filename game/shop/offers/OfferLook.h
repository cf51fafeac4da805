#pragma once
// How an offer looks wherever it is shown whole (its window, its shop tile): its picture,
// its title and its description. Any of the three may be absent.
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

struct OfferData;

void ShowOfferLook(const OfferData& data, engine::Image* icon, engine::Text* title, engine::Text* description);

}  // namespace varnok
