#pragma once
// Marks the object that holds a leaderboard screen; it has no behaviour of its own.
#include "platform/core/Component.h"

class LeaderboardController : public platform::Behaviour {};
