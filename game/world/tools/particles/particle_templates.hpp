// The view templates of the particle records ("particle_rain" and the like): each id names the view its
// strategy needs over a particle system of plain settings and a colour of its own. The game scene hands
// Find to BindParticlePools.
#pragma once

#include <map>
#include <string>

#include "engine/scene/template.hpp"

namespace terrarch::data {
class IParticleDatabase;
}
namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Scene;
}

namespace terrarch::world::tools {

class ParticleTemplates {
  public:
    ParticleTemplates();
    /// The template of the id, or nullptr for an id this table does not know.
    const engine::scene::Template* Find(const std::string& prefabId) const;

  private:
    std::map<std::string, engine::scene::Template> _templates;
};

/// Binds a pool per particle record (views from `templates`, which must outlive the container) and, for
/// each Simple record, the single shared view its rect strategy draws with.
void BindParticleViews(engine::di::Container& container, const data::IParticleDatabase& particles,
                         engine::scene::Scene& scene, const ParticleTemplates& templates);

}  // namespace terrarch::world::tools
