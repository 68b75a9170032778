#pragma once
// The two kinds of pointer gesture a tutorial step shows: a tap on one place, or a drag between
// two. No field of the game stores it; it names the gesture where code needs to speak of it.
enum class TutorialActionType { CLICK = 0, DRAG = 1 };
