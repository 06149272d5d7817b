// The room's navigation services: the controller that rebuilds the surfaces at scene start and finds the nearest
// floor point, and the simple walker that leaves its obstacle before it walks, turns by its velocity no faster than
// its clock allows, loosens itself when stuck and reports its arrival once.
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/navmesh_movable.hpp"
#include "support/engine_test.hpp"

#include <cmath>

namespace {

// Tests NavMeshController and NavmeshMovable on small floors baked on the spot. Surface lays a
// floor with a surface for its layer, Room bakes one of 20 by 20, and Mover puts a walker on it
// that counts its arrivals. A test starts a walk with MoveToTarget, lets frames or seconds pass
// and reads the walker's flags, agent and obstacle. Room comes before Mover throughout, so the
// floor exists by the time an agent wakes on it.
struct Walker : NavmeshMovable {
    int arrivals = 0;

protected:
    void TargetReachedActions() override { ++arrivals; }
};

class NavigationServices : public testing_support::EngineTest {
protected:
    // A floor on its own layer and the surface that bakes that layer.
    engine::NavMeshSurface& Surface(glm::vec3 floorAt, glm::vec3 floorSize, int agentType, int layer = 0) {
        engine::Object& floor = scene().Create("floor");
        floor.SetLayer(layer);
        floor.transform().SetPosition(floorAt);
        auto& source = floor.AddComponent<engine::NavMeshSource>();
        source.shape = engine::NavMeshSource::Shape::Plane;
        source.size = floorSize;
        auto& surface = scene().Create("surface").AddComponent<engine::NavMeshSurface>();
        surface.agentTypeID = agentType;
        // One bit per layer, so layer 1 gives mask 2 and a surface does not bake the floor meant
        // for the other.
        surface.layerMask = 1u << layer;
        return surface;
    }
    // The floor of a room, 20 by 20 around the origin, baked at once.
    NavMeshController& Room() {
        auto& controller = scene().Create("navigation").AddComponent<NavMeshController>();
        controller.defaultSurface = Surface({0, 0, 0}, {20, 0, 20}, 0);
        // The surface and the controller have to be awake before the rebuild is asked for.
        engine().FlushWakes();
        controller.RebakeSurfaces();
        return controller;
    }
    Walker& Mover(glm::vec3 at, bool withObstacle) {
        engine::Object& object = scene().Create("mouse");
        object.transform().SetPosition(at);
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.acceleration = 40;
        // A mover with an obstacle starts out as it stands at rest, obstacle on and agent off,
        // which is also how it must end up after an arrival.
        if (withObstacle) {
            object.AddComponent<engine::NavMeshObstacle>();
            agent.SetEnabled(false);
        }
        auto& walker = object.AddComponent<Walker>();
        engine().FlushWakes();
        return walker;
    }
    // Right is a turn of 180 degrees about y, give or take one. The angle is compared as it is
    // read, so -180 would not count.
    static bool FacesRight(const Walker& walker) {
        return std::abs(walker.transform().localEulerAngles().y - 180.0f) < 1.0f;
    }
};

TEST_F(NavigationServices, TheSceneStartRebuildsBothSurfacesAndSamplesOnlyTheFloor) {
    // The id asked for is -1 and the one handed back is used, so the test does not depend on which
    // number the new agent type gets.
    int bedsAgent = engine::NavMesh::CreateSettings({.agentTypeID = -1, .agentRadius = 0.3f}).agentTypeID;
    auto& controller = scene().Create("navigation").AddComponent<NavMeshController>();
    controller.defaultSurface = Surface({0, 0, 0}, {20, 0, 20}, 0);
    controller.customSurface = Surface({40, 0, 0}, {10, 0, 10}, bedsAgent, 1);
    scene().Create("rebake").AddComponent<NavMeshAutoRebake>();
    engine().FlushWakes();
    EXPECT_EQ(controller.GetDefaultAgentID(), 0);
    EXPECT_EQ(controller.GetCustomAgentID(), bedsAgent);
    // Waking alone must not bake anything; the rebuild comes with the first frame.
    EXPECT_FALSE(controller.defaultSurface->hasData());
    Frames(1);
    EXPECT_TRUE(controller.defaultSurface->hasData());
    EXPECT_TRUE(controller.customSurface->hasData());

    std::optional<glm::vec3> inside = controller.FindPositionWithinNavmesh({3.25f, 0.5f, -2.5f}, 1);
    ASSERT_TRUE(inside);
    EXPECT_FLOAT_EQ(inside->x, 3.25f);
    EXPECT_FLOAT_EQ(inside->z, -2.5f);
    // The point lies 1 outside the floor's edge at 10, within the reach of 2. The answer is below
    // 10 because baking keeps the walkable area an agent's radius away from the edge.
    std::optional<glm::vec3> edge = controller.FindPositionWithinNavmesh({11, 0, 0}, 2);
    ASSERT_TRUE(edge);
    EXPECT_LT(edge->x, 10.0f);
    // Four from the edge with a reach of 2.
    EXPECT_FALSE(controller.FindPositionWithinNavmesh({14, 0, 0}, 2)) << "too far from the floor";
    // The middle of the second floor, baked by now, is still refused: the search goes by the
    // default surface's agent.
    EXPECT_FALSE(controller.FindPositionWithinNavmesh({40, 0, 0}, 2)) << "the second surface is not the floor";
}

TEST_F(NavigationServices, ARoomWithoutNavigationLogsTheRebuildItCannotDo) {
    int errors = 0;
    std::uint64_t listener = engine::log::Listen([&](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) ++errors;
    });
    scene().Create("rebake").AddComponent<NavMeshAutoRebake>();
    Frames(1);
    // The listener holds a reference to the local counter, so it has to go before the test
    // returns.
    engine::log::Unlisten(listener);
    EXPECT_EQ(errors, 1);
}

TEST_F(NavigationServices, AMoverWithAnObstacleSetsOffAtTheEndOfTheFrameOneWithoutAtOnce) {
    Room();
    Walker& free = Mover({-5, 0, 0}, false);
    free.MoveToTarget({-2, 0, 0});
    EXPECT_TRUE(free.isMoving);

    Walker& blocker = Mover({5, 0, 0}, true);
    blocker.MoveToTarget({2, 0, 0});
    // For the rest of this frame the mover is neither obstacle nor agent: the one is switched off
    // at once, the other comes on when the walk begins.
    EXPECT_FALSE(blocker.isMoving);
    EXPECT_FALSE(blocker.obstacle->enabled()) << "the obstacle goes at once";
    EXPECT_FALSE(blocker.agent->enabled());
    Frames(1);
    EXPECT_TRUE(blocker.isMoving);
    EXPECT_TRUE(blocker.agent->enabled());

    Walker& again = Mover({5, 0, 5}, true);
    again.MoveToTarget({2, 0, 5});
    // Switches the obstacle back on before the frame ends. The waiting walk must notice, switch it
    // off again and wait anew, so the start comes one frame later than the blocker's.
    again.obstacle->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(again.isMoving) << "its obstacle came back meanwhile: it waits another frame";
    EXPECT_FALSE(again.obstacle->enabled());
    Frames(1);
    EXPECT_TRUE(again.isMoving);
}

TEST_F(NavigationServices, AMoverArrivesOnceAndStandsAsItsObstacleAgain) {
    Room();
    Walker& walker = Mover({-4, 0, 1}, true);
    walker.MoveToTarget({3, 0, 1}, 0.2f);
    Run(0.5);
    EXPECT_TRUE(FacesRight(walker)) << "walking right";
    Run(6);
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_FALSE(walker.isMoving);
    // The tolerance is a little wider than the 0.2 given to MoveToTarget, as the walker may stop
    // that far short.
    EXPECT_NEAR(walker.transform().position().x, 3.0f, 0.25f);
    EXPECT_TRUE(walker.obstacle->enabled());
    EXPECT_FALSE(walker.agent->enabled());

    walker.MoveToTarget({-6, 0, 1});
    Run(0.8);
    EXPECT_FALSE(FacesRight(walker)) << "walking left";
    walker.StopMovement(true);
    EXPECT_FALSE(walker.agent->enabled());
    // Leaves time for a late arrival to show itself after the stop.
    Run(1);
    EXPECT_EQ(walker.arrivals, 1) << "a stop is no arrival";
    // Called directly, it counts as an arrival even though no walk is going on.
    walker.TargetReached();
    EXPECT_EQ(walker.arrivals, 2);
}

TEST_F(NavigationServices, AMoverDoesNotArriveBeforeItsPathIsWorkedOut) {
    Room();
    Walker& walker = Mover({1, 0, 1}, false);
    Frames(1);
    // The target is the walker's own place, so the distance is met from the start and only the
    // pending path can hold the arrival back.
    walker.MoveToTarget({1, 0, 1});
    Frames(1);
    EXPECT_EQ(walker.arrivals, 0) << "already there, but the path was still pending";
    Frames(2);
    EXPECT_EQ(walker.arrivals, 1);
}

TEST_F(NavigationServices, WalkingInDepthItFacesItsTargetsSideAtMostOnceEveryThreeTenths) {
    Room();
    Walker& walker = Mover({0, 0, -6}, false);
    walker.SetDirection(NavmeshMovable::Direction::Left);
    // Twelve in depth and 0.01 across: the velocity says next to nothing about left or right, so
    // the side has to come from the target. The walker was turned left first, so facing right
    // proves a turn.
    walker.MoveToTarget({0.01f, 0, 6});
    Run(0.5);
    EXPECT_TRUE(FacesRight(walker)) << "the target lies a hair to the right";

    // A target that jumps from side to side every frame turns it no faster than its clock allows.
    double lastTurn = -1;
    NavmeshMovable::Direction facing = walker.currentDirection;
    int turns = 0;
    for (int frame = 0; frame < 90; ++frame) {
        float x = walker.transform().position().x;
        // Writes the target straight into the walker, right of it on odd frames and left on even
        // ones, so no new walk is started.
        walker.walkTarget.x = frame % 2 ? x + 1 : x - 1;
        Frames(1);
        if (walker.currentDirection == facing) continue;
        double now = frame * kFrame;
        // The first turn seen has no earlier one to be measured against; -1 marks that.
        if (lastTurn >= 0) {
            EXPECT_GE(now - lastTurn, NavmeshMovable::FLIP_MIN_TIME - 1e-6) << frame;
        }
        lastTurn = now;
        facing = walker.currentDirection;
        ++turns;
    }
    // Guards the check above, which would pass unused if the walker hardly turned at all.
    EXPECT_GE(turns, 3);
    walker.SetDirection(NavmeshMovable::Direction::NotSet);
    EXPECT_EQ(walker.currentDirection, facing) << "no rotation is given for NotSet";
}

TEST_F(NavigationServices, AStuckMoverThinsDownAndAtLastStopsAvoidingOthers) {
    Room();
    Walker& walker = Mover({0, 0, 0}, false);
    // Held where it stands, as by pets crowding round it.
    walker.moveSpeed = 0;
    walker.MoveToTarget({6, 0, 0});
    // Being stuck shows only by comparing two samples of the position, so half a second in there
    // is no verdict, and 0.2 later there is.
    Run(0.5);
    EXPECT_FALSE(walker.isStuck) << "the first sample has nothing to compare with";
    Run(0.2);
    EXPECT_TRUE(walker.isStuck);
    EXPECT_EQ(walker.stuckCount, 1);
    EXPECT_LT(walker.agent->radius, 0.5f);
    EXPECT_NE(walker.agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::None);
    // Now 3.2 seconds in. The walker was not yet stuck at 0.5, so it has been stuck for 2.7 at
    // most and has not given up, while the count has passed 3, avoidance is off and the radius is
    // down to 0.02.
    Run(2.5);
    EXPECT_GT(walker.stuckCount, 3);
    EXPECT_EQ(walker.agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::None);
    EXPECT_FLOAT_EQ(walker.agent->radius, 0.02f);
    EXPECT_EQ(walker.arrivals, 0);
    // Boxed in for three seconds, it gives the walk up where it stands, so what waits for its arrival still comes.
    Run(1.0);
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_FALSE(walker.isMoving);
    // Another second shows that giving up ends the walk and does not report again.
    Run(1.0);
    EXPECT_EQ(walker.arrivals, 1) << "once";
}

}  // namespace
