#include "engine/render/mesh.h"

#include <gmock/gmock.h>

namespace brisquel {
namespace {

/// Two faces of a box that meet at an edge, each with its own normal, so the edge's two positions are each held by two
/// vertices; a third face of a different colour repeats a corner again.
MeshData CreasedCorner() {
    const Vec3 up{0, 1, 0};
    const Vec3 front{0, 0, -1};
    MeshData data{.vertices = {{{0, 1, 0}, up},
                               {{1, 1, 0}, up},
                               {{1, 1, 1}, up},
                               {{0, 1, 0}, front},
                               {{1, 0, 0}, front},
                               {{1, 1, 0}, front},
                               {{1, 1, 1}, up, {}, Color{1, 0, 0}},
                               {{2, 1, 1}, up},
                               {{2, 1, 2}, up}},
                  .indices = {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    return data;
}

TEST(MeshShapeTest, KeepsEachPositionOnceAndEveryTriangleAsItWas) {
    const MeshData data = CreasedCorner();
    const MeshShape shape = MeshShape::Of(data);

    EXPECT_EQ(shape.positions.size(), 6);
    ASSERT_EQ(shape.indices.size(), data.indices.size());
    for (std::size_t i = 0; i < data.indices.size(); ++i) {
        EXPECT_EQ(shape.positions.at(shape.indices[i]), data.vertices[data.indices[i]].position) << "corner " << i;
    }
    EXPECT_TRUE(MeshShape::Of({}).positions.empty());
}

}  // namespace
}  // namespace brisquel
