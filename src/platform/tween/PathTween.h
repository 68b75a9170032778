#pragma once
// A move along a path of points in straight segments. The path begins where the target stands when
// the tween starts and runs through the given points in order (a point equal to the one before it
// adds nothing). With SetRelative the points are offsets from that start. Incremental loops move the
// whole path on by (last point - start) each loop.
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"

namespace platform {

enum class PathMode {
    ConstantSpeed,    // progress is shared out by length: the target moves at one speed throughout
    EqualSegmentTime  // every segment takes the same time, whatever its length
};

class PathTween final : public TweenCore {
public:
    using Getter = InlineFunction<Vector3()>;
    using Setter = InlineFunction<void(const Vector3&)>;

    PathTween(Getter getter, Setter setter, std::vector<Vector3> points, float duration, PathMode mode);

    double Duration() const override { return _duration; }
    void Release() override;

protected:
    void Startup() override;
    void Apply(int loop, float easedT, bool fireCallbacks) override;

private:
    Vector3 PointAt(float t) const;

    Getter _get;
    Setter _set;
    std::vector<Vector3> _given;
    std::vector<Vector3> _points;      // from the start position on
    std::vector<float> _distanceTo;    // path length up to each point
    double _duration;
    PathMode _mode;
};

}  // namespace platform
