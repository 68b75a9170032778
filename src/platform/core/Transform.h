#pragma once
// Position, rotation and scale of an object, local to its parent, and the hierarchy view
// (parent, children, sibling order). The children themselves are owned by the GameObject.
// World values are cached and recomputed lazily after any change above them.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class Space { Self, World };

class Transform : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    Vector3 lossyScale() const;

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;  // rotation and scale

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = {0, 1, 0});
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);

    Transform* parent() const;
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void Describe(nlohmann::json& out) const override;

    // The change mark, for a subsystem that keeps its own copy of where things are (the physics
    // world): once a transform is watched, every change that may move it in the world (its own
    // setters, an ancestor's, a new parent) and every switch of its object's or an ancestor's
    // active flag calls the one hook with it. A change may be reported more than once; a hook
    // must be cheap and must not change transforms. A transform stays watched for its life.
    using ChangeHook = void (*)(Transform&);
    static void SetChangeHook(ChangeHook hook) { s_changeHook = hook; }
    void Watch() { _watched = true; }
    // Reports this transform and every watched one below it (an active switch here).
    void ReportSubtree();

protected:
    // A subclass (the UI's rect transform) hears of every change to this transform or above it.
    virtual void OnTransformChanged() {}
    void MarkDirty();

private:
    friend class GameObject;
    Vector3 _localPosition{0.f};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1.f};
    mutable Matrix4 _world{1.f};
    mutable bool _worldDirty = true;
    bool _watched = false;
    static inline ChangeHook s_changeHook = nullptr;
    void Report() {
        if (_watched && s_changeHook) s_changeHook(*this);
    }
};

}  // namespace platform
