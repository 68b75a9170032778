#pragma once
// The instruments the two music loops are played on. Each renders one note, dry and mono, with
// soft edges; the loops cache notes by pitch, so a loop costs a handful of renders however many
// notes it has. All are deterministic (fixed seeds).
#include "platform/audio/Synth.h"

namespace music {

using platform::synth::Signal;

// A warm plucked string (the menu's melody).
Signal PluckNote(int midi, float seconds);
// A soft bell an octave or two above a melody, for sparkle.
Signal Bell(int midi, float seconds);
// One note of a soft pad: two saws detuned against each other (the beating is its movement),
// low-passed. A chord is its notes placed together.
Signal PadNote(int midi, float seconds);
// A round bass: sine with a touch of its octave and a soft attack.
Signal SoftBass(int midi, float seconds);
// A driving bass: band-limited saw, low-passed with a plucky filter envelope.
Signal DriveBass(int midi, float seconds);
// A short square-wave arpeggio note.
Signal ArpNote(int midi, float seconds);
// A singing lead: triangle and narrow square with a delayed vibrato.
Signal Lead(int midi, float seconds);

// Drums. `soft` kit for the menu, full kit for the match.
Signal Kick(bool soft);
Signal Snare(bool soft);
Signal Hat(bool open);
Signal Shaker();

}  // namespace music
