// Transforms: rotations, local and world placement, re-parenting and sibling order.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/scene/matrix.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::scene {
namespace {

// Checks how scene placement is composed: Euler angles into quaternions, translation, rotation and
// scale into matrices, and local values through the parent chain into world values. Expected
// results are worked out by hand, mostly with quarter turns about z, so a wrong order of scale,
// rotation and translation shows up as a wrong coordinate. Vectors are compared through one
// tolerance helper, in the units of the values passed, while the matrix test compares raw bits.
// Each Transform test builds its own Scene, so root counts and sibling indices start afresh.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_TRUE(ApproxEqual(a, b, eps))
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(Quaternion, EulerRoundTripsAndRotatesLikeTheAxesSay) {
    struct Case {
        Vector3 euler;
        Vector3 in, out;
        bool gimbal = false;  // x at 90: y and z turn about one axis, so other angles name the same rotation
    };
    // Angles are degrees about x, y, z. For {30, 0, 20} the z turn takes (1, 0, 0) to (0.9397,
    // 0.3420, 0), then the x turn splits 0.3420 into y = 0.3420 * cos 30 = 0.2962 and z = 0.3420 *
    // sin 30 = 0.1710; the other order would leave z at 0. The {30, 45, 60} row rotates a zero
    // vector, so only its round trip tells anything.
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 180}, {1, 2, 0}, {-1, -2, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{30, 45, 60}, {0, 0, 0}, {0, 0, 0}},
        {{30, 0, 20}, {1, 0, 0}, {0.9397f, 0.2962f, 0.1710f}},  // z first, then x
        {{90, 0, 20}, {1, 0, 0}, {0.9397f, 0, 0.3420f}, true},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(q.Rotate(c.in), c.out);
        if (!c.gimbal) ExpectNear(q.EulerAngles(), c.euler, 1e-2f);
        // Compares rotations rather than angle triples, so it holds at gimbal lock too.
        EXPECT_NEAR(Angle(Quaternion::Euler(q.EulerAngles()), q), 0, 0.05f);
    }
    EXPECT_NEAR(Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 180)), 180, 1e-3f);
    // A half turn is equally far both ways round, so this also fixes the direction: 90, not 270.
    const Quaternion half = Slerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 180), 0.5f);
    ExpectNear(half.EulerAngles(), {0, 0, 90}, 1e-2f);
    EXPECT_EQ(Slerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 180), 1.0f),
              Quaternion::Euler(0, 0, 180));
}

// An unturned object's matrix is written without the rotation arithmetic; it must keep that arithmetic's
// every bit (-0 under a negative scale, NaN from a zero times an infinite one), as pictures and saved
// positions depend on it.
TEST(Matrix4x4, AnUnturnedMatrixHasTheBitsOfTheRotationArithmetic) {
    // Scale multiplies the columns and translation fills the fourth. Keep the order of operations,
    // since regrouping float products can change the last bit.
    const auto general = [](Vector3 t, Quaternion q, Vector3 s) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return Matrix4x4{{{(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z, t.x},
                          {2 * (xy + wz) * s.x, (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z, t.y},
                          {2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y, (1 - 2 * (xx + yy)) * s.z, t.z}}};
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 scales[] = {{1, 1, 1}, {2, -3, 0.5f}, {-0.0f, 0, -1}, {inf, -inf, 1}, {std::nanf(""), 1, 1}};
    // -0.0f compares equal to 0, yet the second turn needs other bits than the identity: in
    // m[0][1], xy - wz is -0 - 0 = -0 there, but 0 - 0 = +0 for the identity.
    const Quaternion turns[] = {Quaternion::Identity(), {-0.0f, 0, 0, 1}, Quaternion::Euler(0, 0, 30)};
    for (const Vector3 s : scales) {
        for (const Quaternion q : turns) {
            const Vector3 t{1.5f, -2, 0.25f};
            const Matrix4x4 got = Matrix4x4::TRS(t, q, s), want = general(t, q, s);
            // Float equality would accept +0 for -0 and reject NaN against itself, hence the
            // comparison of bit patterns.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(got.m[i][j]), std::bit_cast<std::uint32_t>(want.m[i][j]))
                        << "m[" << i << "][" << j << "] scale (" << s.x << ", " << s.y << ", " << s.z
                        << ") turn (" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
        }
    }
}

TEST(Transform, WorldPlacementFollowsParents) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").GetTransform();
    Transform& child = scene.CreateObject("child", &parent).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0)
    // and moves to (10, 2, 0).
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.EulerAngles(), {0, 0, 90}, 1e-3f);
    ExpectNear(child.LossyScale(), {2, 2, 1});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, 4, 5})), {3, 4, 5});

    child.SetPosition({10, 0, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 0});
    child.SetRotation(Quaternion::Identity());
    // Under a parent turned by 90, a world rotation of zero needs -90 locally, which reads back as
    // 270.
    ExpectNear(child.LocalEulerAngles(), {0, 0, 270}, 1e-2f);

    // own axes turn with the rotation but ignore scale
    child.SetLocalRotation(Quaternion::Identity());
    // The child's x axis points along world y here, so y grows by 1, not by the 2 that the
    // parent's scale would give.
    child.Translate({1, 0, 0});
    ExpectNear(child.Position(), {10, 1, 0});
    child.Translate({1, 0, 0}, Space::World);
    ExpectNear(child.Position(), {11, 1, 0});
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
    for (const bool stays : {true, false}) {
        Scene scene;
        Transform& parent = scene.CreateObject("parent").GetTransform();
        parent.SetLocalPosition({5, 5, 0});
        parent.SetLocalEulerAngles({0, 0, 90});
        parent.SetLocalScale({2, 2, 2});
        Transform& t = scene.CreateObject("t").GetTransform();
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalScale({4, 4, 4});
        t.SetParent(&parent, stays);
        if (stays) {
            ExpectNear(t.Position(), {1, 2, 3});
            ExpectNear(t.EulerAngles(), {0, 0, 0}, 1e-3f);
            ExpectNear(t.LossyScale(), {4, 4, 4});
        } else {
            ExpectNear(t.LocalPosition(), {1, 2, 3});
            ExpectNear(t.LocalScale(), {4, 4, 4});
            // (1, 2, 3) doubles to (2, 4, 6), turns to (-4, 2, 6) and shifts by (5, 5, 0) to (1,
            // 7, 6).
            ExpectNear(t.Position(), {1, 7, 6});
        }
        EXPECT_EQ(t.Parent(), &parent);
        EXPECT_EQ(scene.RootCount(), 1u);

        t.SetParent(nullptr);  // back to the top level, keeping where it is
        EXPECT_EQ(scene.RootCount(), 2u);
        EXPECT_EQ(t.SiblingIndex(), 1u);
        EXPECT_EQ(parent.ChildCount(), 0u);
    }
}

TEST(Transform, RefusesCyclesAndOtherScenes) {
    std::vector<std::string> errors;
    auto sink = app::Log::AddSink([&](app::LogLevel level, std::string_view m) {
        if (level == app::LogLevel::Error) errors.emplace_back(m);
    });
    Scene scene, other("other");
    Transform& a = scene.CreateObject("a").GetTransform();
    Transform& b = scene.CreateObject("b", &a).GetTransform();
    Transform& c = other.CreateObject("c").GetTransform();
    // b is already under a, so this would close a loop. This call and the next two must each log
    // one error and leave the parents as they were, without throwing.
    a.SetParent(&b);
    a.SetParent(&a);
    b.SetParent(&c);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("[Transform] Cannot make a a child", 0), 0u) << errors[0];
    EXPECT_THROW(a.GetChild(1), std::out_of_range);
}

TEST(Transform, SiblingOrder) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").GetTransform();
    // Filled in creation order and not reordered afterwards: kids[0] is a wherever it stands among
    // its siblings.
    std::vector<Transform*> kids;
    for (const char* n : {"a", "b", "c"})
        kids.push_back(&scene.CreateObject(n, &parent).GetTransform());
    auto names = [&] {
        std::string s;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            s += parent.GetChild(i).GetGameObject().Name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    // "order from the top": index = count - 1 - order
    kids[0]->SetSiblingIndex(parent.ChildCount() - 1 - 0);
    EXPECT_EQ(names(), "bca");
    kids[0]->SetSiblingIndex(parent.ChildCount() - 1 - 2);
    EXPECT_EQ(names(), "abc");
    kids[1]->SetAsLastSibling();
    EXPECT_EQ(names(), "acb");
    // An index past the end is clamped to the last place, where b already stands.
    kids[1]->SetSiblingIndex(99);
    EXPECT_EQ(names(), "acb");
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    EXPECT_EQ(kids[1]->SiblingIndex(), 2u);
}

}  // namespace
}  // namespace terrarch::engine::scene
