/*
 * Checks transform arithmetic, hierarchy edits, component lookup and handles directly on a world,
 * without asset files. Positions are worked out by hand from parents with a 90 degree yaw and a
 * scale of 2, so a wrong order of scaling, rotating and moving gives a visibly different point.
 * The later tests cover which objects a lookup visits and what a handle reads after its target is
 * destroyed or replaced. Destruction needs a step to take effect, so those tests step the world
 * before checking.
 */
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "tests/engine/math/math_test_util.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct TransformFixture : ::testing::Test {
    World world;
    Transform& make(const char* name, Transform* parent = nullptr) {
        return world.create_object(name, parent).transform();
    }
};

TEST_F(TransformFixture, WorldFromLocalThroughParents) {
    Transform& p = make("P");
    p.set_local_position({10, 0, 0});
    p.set_local_rotation(Quaternion::euler(0, 90, 0));
    p.set_local_scale({2, 2, 2});
    Transform& c = make("C", &p);
    c.set_local_position({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by
    // the parent's (10, 0, 0).
    EXPECT_VEC3_NEAR(c.position(), Vector3(12, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(c.forward(), Vector3::right(), 1e-5f);
    EXPECT_VEC3_NEAR(c.right(), Vector3::back(), 1e-5f);
    EXPECT_VEC3_NEAR(c.lossy_scale(), Vector3(2, 2, 2), 1e-6f);
    // Moving the parent moves the cached child.
    p.set_position({0, 5, 0});
    EXPECT_VEC3_NEAR(c.position(), Vector3(2, 5, 0), 1e-5f);
    c.set_position({0, 5, 4});
    // The offset from the parent is 4 along world z. The yaw maps local x to world -z, so that is
    // -4 in local x, halved by the scale to -2.
    EXPECT_VEC3_NEAR(c.local_position(), Vector3(-2, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(p.inverse_transform_point(p.transform_point({1, 2, 3})), Vector3(1, 2, 3), 1e-4f);
    EXPECT_VEC3_NEAR(p.transform_direction(Vector3::forward()), Vector3::right(), 1e-5f);
    // A direction is rotated but keeps its length of 1; a vector also takes the scale and comes
    // out with length 2.
    EXPECT_VEC3_NEAR(p.transform_vector(Vector3::forward()), Vector3(2, 0, 0), 1e-5f);
    EXPECT_VEC3_NEAR(p.inverse_transform_direction(Vector3::right()), Vector3::forward(), 1e-5f);
}

TEST_F(TransformFixture, ReparentKeepWorldOrLocal) {
    Transform& a = make("A");
    a.set_position({5, 0, 0});
    a.set_rotation(Quaternion::euler(0, 90, 0));
    a.set_local_scale({2, 2, 2});
    Transform& x = make("X");
    x.set_position({6, 1, 0});
    x.set_rotation(Quaternion::euler(0, 180, 0));

    ASSERT_TRUE(x.set_parent(&a, true));
    EXPECT_VEC3_NEAR(x.position(), Vector3(6, 1, 0), 1e-5f);
    EXPECT_TRUE(same_rotation(x.rotation(), Quaternion::euler(0, 180, 0)));
    EXPECT_VEC3_NEAR(x.lossy_scale(), Vector3::one(), 1e-5f);
    // Keeping the world scale of 1 under a parent scaled by 2 needs a local scale of 0.5.
    EXPECT_VEC3_NEAR(x.local_scale(), Vector3(0.5f, 0.5f, 0.5f), 1e-5f);

    Transform& y = make("Y");
    y.set_position({0, 0, 1});
    ASSERT_TRUE(y.set_parent(&a, false));
    EXPECT_VEC3_NEAR(y.local_position(), Vector3(0, 0, 1), 1e-6f);
    // Here the local values are kept and the world position moves: (0, 0, 1) doubled and turned is
    // (2, 0, 0), added to the parent's x of 5.
    EXPECT_VEC3_NEAR(y.position(), Vector3(7, 0, 0), 1e-5f);

    ASSERT_TRUE(x.set_parent(nullptr, true));
    EXPECT_VEC3_NEAR(x.position(), Vector3(6, 1, 0), 1e-5f);
    EXPECT_EQ(a.child_count(), 1u);
}

TEST_F(TransformFixture, RefusesCycles) {
    Transform& a = make("A");
    Transform& b = make("B", &a);
    Transform& c = make("C", &b);
    LogCapture cap;
    // a is above c through b, so this would close a loop. A refusal returns false and leaves the
    // old parent, here none.
    EXPECT_FALSE(a.set_parent(&c));
    EXPECT_TRUE(cap.contains("own descendant"));
    EXPECT_FALSE(a.set_parent(&a));
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(c.is_child_of(a));
    // A transform counts as a child of itself, so callers that want strict descendants must test
    // for equality separately.
    EXPECT_TRUE(a.is_child_of(a));
    EXPECT_FALSE(a.is_child_of(c));
}

TEST_F(TransformFixture, FindBySlashPathAndSiblings) {
    Transform& root = make("Root");
    Transform& body = make("Body", &root);
    Transform& gun = make("Gun", &body);
    // A second Gun under the same parent, left active, so that lookups by name have two
    // candidates.
    make("Gun", &body);
    Transform& arm = make("Arm", &root);
    gun.object().set_active(false);
    EXPECT_EQ(root.find("Body/Gun"), &gun) << "first of the name, inactive ones included";
    EXPECT_EQ(root.find(""), &root);
    EXPECT_EQ(root.find("Body/Nope"), nullptr);
    EXPECT_EQ(root.find("Body//Gun"), nullptr);
    EXPECT_EQ(world.find("Root/Body"), &body.object());
    // The other Gun is active, yet the answer is null: the path is not tried again with a later
    // sibling of the same name.
    EXPECT_EQ(world.find("Root/Body/Gun"), nullptr) << "world lookup skips inactive objects";
    // A bare name finds an object at any depth, since Arm sits under Root.
    EXPECT_EQ(world.find("Arm"), &arm.object());
    EXPECT_EQ(arm.sibling_index(), 1);
    arm.set_as_first_sibling();
    EXPECT_EQ(root.child(0).object().name(), "Arm");
    EXPECT_EQ(body.sibling_index(), 1);
}

TEST_F(TransformFixture, TranslateRotateLookAt) {
    Transform& t = make("T");
    t.set_rotation(Quaternion::euler(0, 90, 0));
    t.translate({0, 0, 2});  // own axes: forward is +X
    EXPECT_VEC3_NEAR(t.position(), Vector3(2, 0, 0), 1e-5f);
    t.translate({0, 0, 2}, Space::World);
    EXPECT_VEC3_NEAR(t.position(), Vector3(2, 0, 2), 1e-5f);
    // Adds to the yaw of 90 already there, giving 180, so forward is -Z.
    t.rotate({0, 90, 0});
    EXPECT_VEC3_NEAR(t.forward(), Vector3::back(), 1e-5f);
    t.look_at({2, 0, 10});
    EXPECT_VEC3_NEAR(t.forward(), Vector3::forward(), 1e-5f);
    t.look_at(t.position());
    EXPECT_VEC3_NEAR(t.forward(), Vector3::forward(), 1e-5f);  // looking at itself keeps the rotation
    t.set_position(Vector3::zero());
    t.set_rotation(Quaternion::identity());
    t.rotate_around({1, 0, 0}, Vector3::up(), 90);
    // The origin lies at (-1, 0, 0) from the pivot; a yaw of 90 takes that offset to (0, 0, 1).
    // The object's own rotation turns along with it.
    EXPECT_VEC3_NEAR(t.position(), Vector3(1, 0, 1), 1e-5f);
    EXPECT_VEC3_NEAR(t.euler_angles(), Vector3(0, 90, 0), 1e-3f);
}

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Extra final : Component {};

TEST(ComponentLookup, SelfChildrenParentsAndBaseClasses) {
    World world;
    Object& root = world.create_object("Root");
    Object& mid = world.create_object("Mid", &root.transform());
    Object& leaf = world.create_object("Leaf", &mid.transform());
    Derived& d = leaf.add_component<Derived>();
    Other& other = root.add_component<Other>();
    mid.add_component<Extra>();

    EXPECT_EQ(leaf.get_component<Base>(), &d);
    EXPECT_EQ(leaf.get_component<Derived>(), &d);
    EXPECT_EQ(leaf.get_component<Other>(), nullptr);
    EXPECT_EQ(leaf.get_component<Transform>(), &leaf.transform());
    EXPECT_EQ(root.get_component_in_children<Base>(), &d);
    EXPECT_EQ(leaf.get_component_in_parent<Other>(), &other);
    EXPECT_EQ(d.get_component_in_parent<Extra>(), mid.get_component<Extra>());
    // Three transforms plus Derived, Other and Extra: a Transform is a component too and is
    // counted.
    EXPECT_EQ(root.get_components_in_children<Component>().size(), 6u);

    // Makes leaf inactive as well through its parent, although leaf's own flag is untouched.
    mid.set_active(false);
    EXPECT_EQ(root.get_component_in_children<Base>(), nullptr) << "inactive skipped";
    EXPECT_EQ(root.get_component_in_children<Base>(true), &d);
    EXPECT_EQ(leaf.get_component_in_parent<Base>(), nullptr) << "the inactive leaf itself is skipped";
    EXPECT_EQ(leaf.get_component_in_parent<Base>(true), &d);
    EXPECT_EQ(leaf.get_component_in_parent<Other>(), &other) << "the active root still counts";

    EXPECT_EQ(&root.get_or_add_component<Other>(), &other);
    // Root holds no Base of its own, and the Derived on leaf does not count, so one is added. Root
    // then has its Transform, Other and Base.
    Base& added = root.get_or_add_component<Base>();
    EXPECT_EQ(root.component_count(), 3u);
    EXPECT_EQ(root.get_components<Component>().back(), &added);
    EXPECT_EQ(world.find_components<Other>().size(), 1u);
}

TEST(Handles, GoNullAtDestroyAndSurviveSlotReuse) {
    World world;
    Object& a = world.create_object("A");
    Handle<Object> ha = a;
    Handle<Transform> ht = a.transform();
    Handle<Component> hc = ht;  // upcast
    a.destroy();
    // destroy() just marks the object; it stays reachable until the step removes it.
    EXPECT_TRUE(ha);
    world.step(1.0f / 60);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(ht);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(ha.empty()) << "a dead handle is not an unset one";
    // New objects reuse freed slots; old handles still read null.
    for (int i = 0; i < 8; ++i) world.create_object("N");
    EXPECT_EQ(ha.get(), nullptr);
    EXPECT_TRUE(Handle<Object>().empty());
    Handle<Object> hn = world.find("N");
    EXPECT_TRUE(hn);
    EXPECT_TRUE(handle_cast<Transform>(Handle<Component>(hn->transform())));
}

struct Rect2 : Transform {
    float width = 0;
};

TEST(Handles, ReplacedTransformKeepsIdentityAndHierarchy) {
    World world;
    Object& parent = world.create_object("P");
    Object& o = world.create_object("O", &parent.transform());
    Object& child = world.create_object("C", &o.transform());
    o.transform().set_local_position({1, 2, 3});
    // Taken before the swap, the handle must lead to the new transform afterwards. A plain
    // reference to the old one would not follow.
    Handle<Transform> h = o.transform();
    Rect2& r = o.replace_transform<Rect2>();
    EXPECT_EQ(h.get(), &r);
    EXPECT_EQ(&o.transform(), &r);
    EXPECT_EQ(r.parent(), &parent.transform());
    EXPECT_EQ(parent.transform().child(0).object().name(), "O");
    EXPECT_EQ(child.transform().parent(), &r);
    // A tolerance of zero demands that the local position is carried over exactly.
    EXPECT_VEC3_NEAR(r.local_position(), Vector3(1, 2, 3), 0.0f);
    EXPECT_EQ(o.get_component<Rect2>(), &r);

    Object& ui = world.create_object_with_transform<Rect2>("UI");
    EXPECT_NE(ui.get_component<Rect2>(), nullptr);
}

}  // namespace
}  // namespace engine
