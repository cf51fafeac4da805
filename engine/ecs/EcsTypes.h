#pragma once
// The small vocabulary every part of the entity-component-system shares: entities are
// integer ids into a world, each with a generation that changes when the id is reused, so a
// packed (id, generation) pair kept across frames can tell its entity is gone.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine::ecs {

class EcsWorld;

// Misuse of the framework: a component added twice, read where it is missing, an entity
// that is not alive. Thrown, so the engine's callback boundary logs it with the object.
class EcsError : public std::logic_error {
 public:
  explicit EcsError(const std::string& what) : std::logic_error(what) {}
};

// An entity of a known world, as kept across frames.
struct EcsPackedEntity {
  int Id = 0;
  int Gen = 0;
  bool operator==(const EcsPackedEntity&) const = default;
};

// An entity together with its world. It unpacks only while the world is alive, the id is
// one the world has handed out and the generation is still the entity's.
struct EcsPackedEntityWithWorld {
  int Id = 0;
  int Gen = 0;
  EcsWorld* World = nullptr;
  uint32_t WorldSerial = 0;  // tells a destroyed world from a new one at the same address

  // The live world, or null when it was destroyed (or never set).
  EcsWorld* LiveWorld() const;
  // True with the entity in `entity` while the entity is alive with this generation.
  bool Unpack(int& entity) const;
  bool operator==(const EcsPackedEntityWithWorld& o) const {
    return Id == o.Id && Gen == o.Gen && WorldSerial == o.WorldSerial;
  }
};

// A process-wide small integer per component type: the index of its pool in every world.
namespace detail {
int NextComponentTypeId();
}  // namespace detail
template <class T>
int ComponentTypeId() {
  static const int id = detail::NextComponentTypeId();
  return id;
}

}  // namespace engine::ecs
