// Surfaces baked at run time, sampling, paths, carving and agents that walk, wait for paths and avoid each other.
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {
// Each test lays out sources, bakes a surface over them and then queries the mesh or lets agents
// walk on it. The order matters: sources come before Bake, which reads them, and agents after it,
// so that they find a mesh to stand on when they wake. Waking is flushed by hand in the helpers,
// so a test can look at the state before the first frame has run. Time passes only through Frames,
// Run and Walk, which makes the limits simulated seconds.
class Navigation : public testing_support::EngineTest {
protected:
    // The position is the centre of the shape, so a box 2 high is placed at y = 1 to stand on the
    // floor.
    NavMeshSource& Source(glm::vec3 at, glm::vec3 size, NavMeshSource::Shape shape = NavMeshSource::Shape::Box) {
        Object& object = scene().Create("source");
        object.transform().SetPosition(at);
        auto& source = object.AddComponent<NavMeshSource>();
        source.shape = shape;
        source.size = size;
        return source;
    }
    void Floor(glm::vec3 size = {20, 0, 20}) { Source({0, 0, 0}, size, NavMeshSource::Shape::Plane); }
    NavMeshSurface& Bake(int agent_type = 0) {
        auto& surface = scene().Create("surface").AddComponent<NavMeshSurface>();
        surface.agentTypeID = agent_type;
        // Wakes the surface and the sources added just before, without running a frame, so that
        // they are ready when the build starts.
        engine().FlushWakes();
        surface.BuildNavMesh();
        EXPECT_TRUE(surface.hasData());
        return surface;
    }
    NavMeshAgent& Agent(glm::vec3 at, const std::string& name = "agent") {
        Object& object = scene().Create(name);
        object.transform().SetPosition(at);
        auto& agent = object.AddComponent<NavMeshAgent>();
        // With these numbers full speed is reached, or lost again, in 3 / 20 = 0.15 seconds.
        agent.speed = 3;
        agent.acceleration = 20;
        agent.stoppingDistance = 0.1f;
        // The agent wakes here, at the position set above, and is already snapped onto the mesh
        // when the helper returns.
        engine().FlushWakes();
        return agent;
    }
    // Runs until the agent is within its stopping distance, for at most `limit` seconds.
    bool Walk(NavMeshAgent& agent, float limit, const std::function<void()>& each_frame = {}) {
        for (double t = 0; t < limit; t += kFrame) {
            Frames(1);
            // Called before the arrival check, so the frame of arrival is watched too.
            if (each_frame) each_frame();
            // A pending path is ruled out first, since the remaining distance says nothing about
            // arrival until the path is known.
            if (!agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance) return true;
        }
        return false;
    }
};
}  // namespace

TEST_F(Navigation, SamplingAPointAboveTheMeshKeepsItsXAndZ) {
    Floor();
    Bake();
    struct Case {
        glm::vec3 point;
        float reach;
        bool found;
    };
    // The first three points hover less than their reach above the floor. The fourth is 6 up with
    // a reach of 1, and the fifth is 20 past the edge at x = 10 with a reach of 2.
    const Case cases[] = {
        {{1.37f, 0.3f, -2.21f}, 1.0f, true}, {{-6.5f, 0.0f, 4.125f}, 0.5f, true}, {{3.0f, 0.9f, 7.77f}, 1.0f, true},
        {{3.0f, 6.0f, 0.0f}, 1.0f, false},   {{30.0f, 0.0f, 0.0f}, 2.0f, false},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.reach, NavMesh::kAllAreas), c.found) << c.point.x;
        if (!c.found) {
            // A miss leaves the position at zero, which the fresh hit of each round makes visible.
            EXPECT_EQ(hit.position, glm::vec3(0.0f));
            continue;
        }
        // Compared exactly: sampling may change only the height of a point that lies over the
        // mesh.
        EXPECT_EQ(hit.position.x, c.point.x);
        EXPECT_EQ(hit.position.z, c.point.z);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    }
    NavMeshHit edge;
    // The point is 0.6 past the floor's edge at x = 10. The mesh ends a radius further in, and the
    // reach of 2 covers both.
    ASSERT_TRUE(NavMesh::SamplePosition({10.6f, 0, 0}, edge, 2.0f, NavMesh::kAllAreas));
    EXPECT_LT(edge.position.x, 10.0f) << "points off the mesh come to its edge, inside the agent's radius";
}

TEST_F(Navigation, AgentSnapsOntoTheMeshAndWalksRoundAWall) {
    Floor();
    // The wall covers z from -4 to 4, so an agent at z = 0.5 has to go beyond z = 4 to get past
    // it.
    Source({0, 1, 0}, {1, 2, 8});
    Bake();
    NavMeshAgent& agent = Agent({-4, 0.7f, 0.5f});
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.1f) << "snapped onto the floor";
    EXPECT_NEAR(agent.transform().position().x, -4.0f, 1e-4f);

    // The request is only queued here; the path is found during the next frame, so the checks
    // below see the state in between.
    ASSERT_TRUE(agent.SetDestination({4, 0, 0.5f}));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_GT(agent.remainingDistance(), 0.0f) << "never 0 while the path is pending";
    EXPECT_FALSE(agent.hasPath());
    Frames(1);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    // The straight line is 8 long. Going by the wall's end at z = 4 takes two legs of about 5.3,
    // so 10.6 or more.
    EXPECT_GT(agent.remainingDistance(), 9.0f) << "the way round is longer than the straight line";
    float widest = 0;
    float fastest = 0;
    ASSERT_TRUE(Walk(agent, 10, [&] {
        widest = std::max(widest, std::abs(agent.transform().position().z));
        fastest = std::max(fastest, glm::length(agent.velocity()));
    }));
    EXPECT_GT(widest, 4.0f) << "went round the wall's end";
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(4, 0, 0.5f)), 0.0f, 0.4f);
    EXPECT_NEAR(fastest, agent.speed, 0.05f) << "the agent's velocity reaches its speed and no more";
}

TEST_F(Navigation, CarvingBlocksAPathUntilTheObstacleGoes) {
    // The floor is only 4 deep, so the obstacle of depth 6 below closes it from side to side and
    // leaves no way round.
    Floor({20, 0, 4});
    Bake();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    Object& wall = scene().Create("wall");
    auto& obstacle = wall.AddComponent<NavMeshObstacle>();
    obstacle.size = {1, 2, 6};
    engine().FlushWakes();
    // No frame has run since the obstacle woke: the cut is already in the mesh for this query.
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::kAllAreas, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // A partial path ends at the nearest point it could reach, which is still on the starting side
    // of the wall.
    EXPECT_LT(path.corners.back().x, 0.0f);
    NavMeshHit hit;
    // The obstacle is 1 thick, so the remaining mesh is at least 0.5 away from its middle and a
    // reach of 0.3 finds none.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::kAllAreas)) << "cut out of the mesh";
    // Disabling fills the hole again before the next query, also without a frame.
    obstacle.SetEnabled(false);
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::kAllAreas, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Moving a carving obstacle cuts it again where it stands now.
    obstacle.SetEnabled(true);
    wall.transform().SetPosition({5, 0, 0});
    // The new place is picked up during a frame, so one has to pass before the queries.
    Frames(1);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::kAllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, hit, 0.3f, NavMesh::kAllAreas));
}

TEST_F(Navigation, TwoAgentsPassEachOtherInACorridor) {
    Floor({20, 0, 4});
    Bake();
    NavMeshAgent& left = Agent({-5, 0, 0}, "left");
    NavMeshAgent& right = Agent({5, 0, 0}, "right");
    ASSERT_TRUE(left.SetDestination({5, 0, 0}));
    ASSERT_TRUE(right.SetDestination({-5, 0, 0}));
    // Starts above the 10 units that separate the agents, so the first frame replaces it.
    float closest = 100;
    bool both = false;
    // The way of 10 units takes a little over 3 seconds at speed 3; the rest of the 12 is room for
    // stepping aside.
    for (double t = 0; t < 12 && !both; t += kFrame) {
        Frames(1);
        closest = std::min(closest, glm::distance(left.transform().position(), right.transform().position()));
        both = left.remainingDistance() <= left.stoppingDistance &&
               right.remainingDistance() <= right.stoppingDistance && !left.pathPending() && !right.pathPending();
    }
    EXPECT_TRUE(both);
    // Agents that ignored each other would meet head on along z = 0 and bring this close to 0.
    EXPECT_GT(closest, 0.8f) << "they stepped aside instead of walking through each other";
}

TEST_F(Navigation, SurfacesPerAgentTypeAndRebuildingAtRunTime) {
    // The id used from here on is the one in the returned settings, not the -1 passed in.
    NavMeshBuildSettings wide = NavMesh::CreateSettings({.agentTypeID = -1, .agentRadius = 1.5f});
    EXPECT_EQ(NavMesh::GetSettingsByID(wide.agentTypeID).agentRadius, 1.5f);
    Floor({20, 0, 12});
    // A wall with a gap of 2 between two blocks: wide enough for a small agent only.
    Source({0, 1, -3.5f}, {1, 2, 5}).object().SetName("block");
    // The blocks cover z from -6 to -1 and from 1 to 6, right out to the floor's edges. The gap of
    // 2 is too narrow for a radius of 1.5, which needs 3.
    Source({0, 1, 3.5f}, {1, 2, 5});
    Bake(0);
    NavMeshSurface& wide_surface = Bake(wide.agentTypeID);
    NavMeshPath path;
    // Both surfaces cover the same floor; the agent type in the filter selects which of them
    // answers.
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMeshQueryFilter{0, NavMesh::kAllAreas}, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMeshQueryFilter{wide.agentTypeID, NavMesh::kAllAreas}, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);

    NavMeshAgent& big = Agent({-6, 0, 0});
    big.agentTypeID = wide.agentTypeID;
    big.radius = 1.5f;
    // The agent woke with the default type. Warping it after the change puts it on the wide mesh
    // before it gets a destination.
    ASSERT_TRUE(big.Warp({-6, 0, 0}));
    ASSERT_TRUE(big.SetDestination({6, 0, 0}));
    // Pending with a distance of 0 would look like an arrival to a caller that checks only the
    // distance.
    EXPECT_FALSE(big.pathPending() && big.remainingDistance() == 0.0f);
    // Half a second at speed 3 is at most 1.5 units, so the agent is still on its starting side
    // when the way opens.
    Run(0.5);
    // Taking one block away and baking again opens the way while the agent keeps its destination.
    scene().Find("block")->SetActive(false);
    wide_surface.BuildNavMesh();
    EXPECT_EQ(big.destination().x, 6.0f);
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMeshQueryFilter{wide.agentTypeID, NavMesh::kAllAreas}, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_TRUE(Walk(big, 10));
}

TEST_F(Navigation, StoppedAgentsHoldAndObstaclesThatDoNotCarveAreSteeredRound) {
    Floor({20, 0, 6});
    Bake();
    Object& post = scene().Create("post");
    auto& obstacle = post.AddComponent<NavMeshObstacle>();
    // The mesh stays whole under the post, so the path leads straight through it and only steering
    // keeps the agent clear.
    obstacle.carving = false;
    NavMeshAgent& agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    float nearest = 100;
    auto watch = [&] {
        // Measured on the ground plane, as the height of the agent does not matter here.
        glm::vec3 p = agent.transform().position();
        nearest = std::min(nearest, glm::length(glm::vec2(p.x, p.z)));
    };
    Run(0.5);
    agent.isStopped = true;
    // Time to brake before the position is noted; the next half second then has to show no
    // movement.
    Run(1.0);
    glm::vec3 held = agent.transform().position();
    Run(0.5);
    EXPECT_LT(glm::distance(held, agent.transform().position()), 0.01f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 5.0f - held.x, 0.5f) << "a stopped agent still knows how far it has to go";
    // Stopped short of the post at x = 0, so the passing still lies ahead and is seen by the
    // watch.
    EXPECT_LT(held.x, 0.0f);
    agent.isStopped = false;
    EXPECT_TRUE(Walk(agent, 10, watch));
    EXPECT_GT(nearest, 0.8f) << "kept clear of the post";
}

TEST_F(Navigation, CopiesOfAnAgentStandOnTheMeshOnTheirOwn) {
    Floor();
    Bake();
    NavMeshAgent& original = Agent({-2, 0, 0});
    Object& copy = Instantiate(original.object());
    // Moved before its wake is flushed, so the copy joins the mesh at x = 2 and not where the
    // original stands.
    copy.transform().SetPosition({2, 0, 0});
    engine().FlushWakes();
    auto& twin = *copy.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(original.SetDestination({-2, 0, 5}));
    ASSERT_TRUE(twin.SetDestination({2, 0, -5}));
    EXPECT_TRUE(Walk(original, 5));
    // The twin also moved during the first walk, because every frame advances the whole scene;
    // this may need few further frames or none.
    EXPECT_TRUE(Walk(twin, 5));
    EXPECT_NEAR(original.transform().position().z, 5.0f, 0.2f);
    EXPECT_NEAR(twin.transform().position().z, -5.0f, 0.2f);
}
