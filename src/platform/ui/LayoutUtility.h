#pragma once
// The size an element asks for, in canvas units: its enabled layout group's preferred size,
// else its enabled text's, else its current rectangle's.
namespace platform {

class RectTransform;

class LayoutUtility {
public:
    static float GetPreferredWidth(const RectTransform& rt);
    static float GetPreferredHeight(const RectTransform& rt);
};

}  // namespace platform
