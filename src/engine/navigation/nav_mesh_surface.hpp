// Source geometry and the surfaces baked from it. A NavMeshSource marks a box or a plane as part of the floor (or
// as an area that is not walkable); solid boxes standing on the floor block it. A NavMeshSurface bakes every active
// source on the layers of its mask for one agent type, when asked, and may be baked again at run time.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace engine {

struct SurfaceData;

class NavMeshSource : public Component {
public:
    enum class Shape { Box, Plane };
    Shape shape = Shape::Box;
    // In the object's own units; a plane lies across x and z at the centre's height.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    int area = 0;
};

class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    int agentTypeID = 0;
    // Objects on these layers give their sources to the bake.
    std::uint32_t layerMask = 0xffffffffu;

    // Bakes now; agents on the surface snap onto the new mesh and keep their destinations.
    void BuildNavMesh();
    void RemoveData();
    bool hasData() const;

    void OnEnable() override;
    void OnDisable() override;

    SurfaceData* data() const { return data_.get(); }

private:
    friend class NavWorld;
    std::unique_ptr<SurfaceData> data_;
};

}  // namespace engine
