#pragma once
// Marks the scrolling landscape's root in a level scene; it has no behaviour of its own.
#include "platform/core/Component.h"

class DynamicBackground : public platform::Behaviour {};
