/*
 * Turns local position, rotation and scale into world values and keeps them right as the hierarchy
 * changes. The local setters store a value and call MarkDirty, which flags the subtree;
 * localToWorldMatrix rebuilds the cached matrix on the next read, asking the parent for its own
 * first. The world setters convert their argument through the parent and end in the local ones.
 * World rotation and lossy scale are not cached: each call multiplies up the parent chain.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

// The hook runs before the dirty flag is set, so it should only note the transform; a matrix read
// from inside it could still be the old one.
void Transform::MarkDirty() {
    // Invariant: below a dirty transform every transform is dirty, so the walk can stop early.
    // A watcher heard of those below when they became dirty, and keeps them until it has read
    // them (which cleans them), so it misses nothing.
    Report();
    if (_worldDirty) {
        // The subclass still hears of this change, but those below are not told again until a read
        // has cleaned this transform.
        OnTransformChanged();
        return;
    }
    _worldDirty = true;
    OnTransformChanged();
    if (auto* go = gameObject())
        for (auto& child : go->_children) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // The matrix and the inverses below expect a unit quaternion; another length would distort the
    // result.
    _localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkDirty();
}

void Transform::ReportSubtree() {
    Report();
    if (auto* go = gameObject())
        for (auto& child : go->_children) child->transform().ReportSubtree();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (_worldDirty) {
        // Scale applies first, then rotation, then translation: unrotated, with scale 2 and
        // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
        Matrix4 local = glm::translate(Matrix4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                        glm::scale(Matrix4(1.f), _localScale);
        Transform* p = parent();
        // This read cleans the ancestors first, so no clean transform sits below a dirty one,
        // which is what lets MarkDirty stop early.
        _world = p ? p->localToWorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

// Needs an invertible matrix: a zero scale on an axis, here or in an ancestor, leaves no usable
// inverse.
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? glm::normalize(p->rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse must multiply from the left.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

// Multiplies axis by axis and ignores rotation, so it is inexact under a turned, unevenly scaled
// chain: below a parent scaled (2, 1, 1), a child turned 90 degrees about y reports (2, 1, 1)
// though its own z axis is the stretched one.
Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * _localScale : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 d = worldPosition - position();
    // Points this close give no usable direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(math::LookRotation(d, worldUp));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion r = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * r);
    else
        SetRotation(r * rotation());
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->_parent : nullptr;
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->_parent) return;
    for (GameObject* a = target; a; a = a->_parent)
        assert(a != self && "SetParent: an object cannot become its own descendant");
    assert((!target || &target->scene() == &self->scene()) && "SetParent: parent is in another scene");

    // Read before the move, because afterwards the same calls would go through the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    Scene& scene = self->scene();
    scene.Reposition(self, target, static_cast<std::size_t>(-1));  // last among its new siblings

    if (worldPositionStays) {
        Transform* p = parent();
        _localPosition = p ? p->InverseTransformPoint(worldPos) : worldPos;
        _localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * worldRot) : worldRot;
        const Vector3 ps = p ? p->lossyScale() : Vector3(1.f);
        // Divides out the new parent's scale: world 6 under a parent of 2 becomes local 3. An axis
        // where the parent's scale is 0 takes the world value instead of dividing by zero.
        _localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                              ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
    _worldDirty = false;  // force the walk below: every descendant's parent chain changed
    MarkDirty();
    if (self->activeInHierarchy()) scene.ObjectActivated(*self);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->_children.size()); }

Transform* Transform::GetChild(int index) const {
    auto& c = gameObject()->_children;
    assert(index >= 0 && index < static_cast<int>(c.size()) && "GetChild: index out of range");
    return &c[static_cast<std::size_t>(index)]->transform();
}

// An empty path returns this transform. Each step takes the first child with that name and never
// backtracks, so "a/b" fails if the first "a" has no "b", even when a second "a" does.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->_children)
            if (child->name == head) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    auto& sib = self->scene().SiblingsOf(self->_parent);
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    auto& sib = self->scene().SiblingsOf(self->_parent);
    const int from = GetSiblingIndex();
    // Out-of-range indices go to the nearest end: with 3 siblings, 10 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == index) return;
    self->scene().Reposition(self, self->_parent, static_cast<std::size_t>(index));
    // Sibling order does not affect world values, so only the subclass hook is called and the
    // cached matrix stays valid.
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    GameObject* self = gameObject();
    SetSiblingIndex(static_cast<int>(self->scene().SiblingsOf(self->_parent).size()) - 1);
}

void Transform::Describe(nlohmann::json& out) const {
    auto v3 = [](const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    out["localPosition"] = v3(_localPosition);
    out["localEulerAngles"] = v3(localEulerAngles());
    out["localScale"] = v3(_localScale);
}

}  // namespace platform
