// The particle graphic.
#include "engine/ui/particle_graphic.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::engine::ui {

// Turns the live particles of a system on the same object into quads of a canvas graphic. The
// system is looked up on each call and may be absent, but Awake switches off camera drawing only
// for one that is already there.
render::ParticleSystem* UiParticleRenderer::System() const {
    return GetGameObject().GetComponent<render::ParticleSystem>();
}

void UiParticleRenderer::Awake() {
    SetRaycastTarget(false);
    if (render::ParticleSystem* system = System()) system->SetDrawnByCameras(false);
    Graphic::Awake();
}

bool UiParticleRenderer::MeshOutdated() const {
    // Without this test the quads of the last particles would stay in the mesh after those
    // particles are gone.
    if (mesh_.QuadCount() > 0) return true;
    const render::ParticleSystem* system = System();
    return system && system->ParticleCount() > 0;
}

void UiParticleRenderer::OnPopulateMesh(VertexHelper& mesh) {
    const render::ParticleSystem* system = System();
    if (!system || !system->IsActiveAndEnabled()) return;
    // the mesh is in the object's own units around its pivot; particles are in world units
    const scene::Vector2 pivot = GetRectTransform().WorldPivot();
    const Canvas* canvas = GetCanvas();
    const scene::Vector3 origin = canvas ? canvas->GetTransform().Position() : scene::Vector3{};
    const render::Color tint = GetColor();
    for (const render::Particle& p : system->Particles()) {
        if (p.size <= 0.0f) continue;
        const float half = p.size / 2;
        // Taking off the canvas's position and then the pivot leads from world units to the
        // object's own: x 530 with the canvas at 500 and the pivot at 20 becomes 10.
        const float x = p.position.x - origin.x - pivot.x;
        const float y = p.position.y - origin.y - pivot.y;
        mesh.AddQuad({x - half, y - half, p.size, p.size}, render::Multiply(p.color, tint));
    }
}

}  // namespace terrarch::engine::ui
