/*
 * Renders a template's meshes into a bitmap of their own. PaintThumbnail builds the model under an
 * inactive object and collects its drawable renderers; Photograph then frames, lights and draws
 * them at twice the size, and Reduce averages the result down. The GL state is saved before the
 * render target is made and put back after it is gone, so that the caller's drawing can go on.
 */
#include "engine/render/thumbnail.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline.h"

namespace brisquel {
namespace {

/// Pixels drawn along each side of one pixel of the result.
constexpr int Oversampling = 2;

/// Puts back what the pipeline changes, since a thumbnail is painted in the middle of someone else's drawing.
class BorrowedContext {
public:
    BorrowedContext() {
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
        for (const GLenum name :
             {GL_FRAMEBUFFER_BINDING, GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING, GL_ARRAY_BUFFER_BINDING,
              GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA}) {
            glGetIntegerv(name, &_values[name]);
        }
        for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
            if (glIsEnabled(feature)) _features.push_back(feature);
        }
    }

    BorrowedContext(const BorrowedContext&) = delete;

    ~BorrowedContext() {
        glBindFramebuffer(GL_FRAMEBUFFER, _values[GL_FRAMEBUFFER_BINDING]);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glUseProgram(_values[GL_CURRENT_PROGRAM]);
        glBindVertexArray(_values[GL_VERTEX_ARRAY_BINDING]);
        glBindBuffer(GL_ARRAY_BUFFER, _values[GL_ARRAY_BUFFER_BINDING]);
        glBlendFuncSeparate(_values[GL_BLEND_SRC_RGB], _values[GL_BLEND_DST_RGB], _values[GL_BLEND_SRC_ALPHA],
                            _values[GL_BLEND_DST_ALPHA]);
        for (const GLenum feature : _features) glEnable(feature);
    }

private:
    std::array<GLint, 4> _viewport{};
    std::map<GLenum, GLint> _values;
    std::vector<GLenum> _features;
};

/// The box around the meshes, along the axes that `toView` leads to.
Bounds Outline(const std::vector<MeshRenderer*>& renderers, const Mat4& toView) {
    Bounds outline;
    for (const MeshRenderer* renderer : renderers) {
        const Mat4 matrix = toView * renderer->GetObject().WorldMatrix();
        // Measures every vertex instead of turning a ready-made box, which could come out larger
        // than the mesh and leave it small in the picture.
        for (const Vertex& vertex : renderer->GetMesh()->Data().vertices)
            outline.Include(Vec3(matrix * Vec4(vertex.position, 1)));
    }
    return outline;
}

Viewpoint Frame(const std::vector<MeshRenderer*>& renderers, const ThumbnailDef& def) {
    const Quat rotation = Euler(def.viewAngles);
    const Mat4 toView = glm::mat4_cast(glm::conjugate(rotation));
    const Bounds whole = Outline(renderers, toView);
    const Bounds subject = def.subject ? def.subject->Transformed(toView) : whole;

    // With 256 pixels and a margin of 0.05, 230.4 pixels are left for the subject. One 2 units
    // wide and 1 high needs 2 / 230.4 = 0.0087 units per pixel across; that larger ratio wins, so
    // the picture spans 2.22 units both ways. The margin must stay below 0.5, where no pixels
    // would be left.
    const Vec2 unitsPerPixel = Vec2(subject.Size()) / (Vec2(def.size) * (1 - 2 * def.margin));
    const Vec2 half = Vec2(def.size) * std::max(unitsPerPixel.x, unitsPerPixel.y) * 0.5f;
    // Depth comes from the whole model even when a subject is given, so parts in front of or
    // behind the subject are not clipped. With a diagonal of d the camera stands 2d before the
    // middle and sees 4d deep.
    const float distance = 2 * glm::length(whole.Size());
    return {rotation * WithZ(subject.Center(), whole.Center().z - distance), rotation,
            glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, 2 * distance)};
}

/// Daylight from over the viewer's left shoulder, and no fog.
SkyDef StudioFor(const ThumbnailDef& def) {
    constexpr float Far = 1e6f;
    const Vec3 direction = Euler({0, def.viewAngles.y, 0}) * Vec3(-0.45f, 0.65f, -0.6f);
    return {.lighting = {.direction = direction}, .fogStart = Far, .fogEnd = 2 * Far};
}

/// Averages the oversampled pixels, and undoes their premultiplication.
Bitmap Reduce(const Bitmap& large) {
    Bitmap small(large.size / Oversampling);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            Color sum{0, 0, 0, 0};
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                sum =
                    sum + large.At(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling).ToColor();
            }
            if (sum.a == 0) continue;
            // One opaque red pixel among three clear ones sums to red 1 and alpha 1: dividing by
            // the alpha keeps the red full, and the alpha becomes 1 / 4.
            small.At(x, y) = Bitmap::Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / (Oversampling * Oversampling)));
        }
    }
    return small;
}

Bitmap Photograph(const std::vector<MeshRenderer*>& renderers, const ThumbnailDef& def) {
    const Viewpoint viewpoint = Frame(renderers, def);
    Picture picture{DrawList(viewpoint), DrawList(viewpoint), StudioFor(def), nullptr, Color{0, 0, 0, 0}};
    for (const MeshRenderer* renderer : renderers) picture.visible.Add(*renderer);

    const BorrowedContext borrowed;
    const RenderTexture target(def.size * Oversampling);
    Pipeline::Shared().DrawToTexture(picture, target);
    return Reduce(target.Read());
}

}  // namespace

Bitmap PaintThumbnail(const Template& model, const ThumbnailDef& def) {
    Object& studio = Object::Create("Thumbnail");
    // Must come before Instantiate: Component::Refresh does not wake components whose object is
    // inactive in the hierarchy.
    studio.SetActive(false);
    const Object& root = Instantiate(model, {.parent = &studio});
    std::vector<MeshRenderer*> renderers = root.GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers, [](MeshRenderer* renderer) { return !renderer->IsEnabled() || !renderer->GetMesh(); });
    // The renderers are still read below, so this counts on the objects outliving the call.
    studio.Destroy();
    return renderers.empty() ? Bitmap(def.size) : Photograph(renderers, def);
}

}  // namespace brisquel
