#pragma once
// A collider's setting that shapes its place in the world (radius, size, centre, category): read
// it as the value itself, assign it as the value. An assignment that changes the value tells the
// physics world, which re-places that collider at the next step or query instead of comparing
// every collider's settings on every query.
namespace platform {

class Collider;
void MarkColliderChanged(Collider& collider);

template <class T>
class OutlineSetting {
public:
    OutlineSetting(Collider* owner, const T& value) : _value(value), _owner(owner) {}
    OutlineSetting(const OutlineSetting&) = delete;

    operator const T&() const { return _value; }
    const T& value() const { return _value; }
    OutlineSetting& operator=(const T& value) {
        if (!(_value == value)) {
            _value = value;
            MarkColliderChanged(*_owner);
        }
        return *this;
    }

private:
    T _value;
    Collider* _owner;
};

}  // namespace platform
